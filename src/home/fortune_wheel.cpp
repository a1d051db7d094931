#include "home/fortune_wheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/close_in_row.h"
#include "home/home_manager.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/number.h"
#include "hub_services/look/pill.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/sound/sound_manager.h"

namespace home {
namespace {

hub_services::SoundManager* Sound() {
  return hub_services::SoundManager::_inter();
}

}  // namespace

int WheelPayout(int reducedAngle) {
  if (reducedAngle == 0) return kWheelCoins[11];
  if (reducedAngle < 0 && reducedAngle >= -330 && reducedAngle % 30 == 0)
    return kWheelCoins[static_cast<size_t>(-reducedAngle / 30 - 1)];
  return 300;
}

float WheelEase(float x) {
  return std::clamp(x * x * x * (x * (6 * x - 15) + 10), 0.0f, 1.0f);
}

void FortuneWheelManager::OnCreate() {
  PreviousCoinsAmount = hub_services::PlayerDataManager::inter(GetEngine()).Totalgold();
  if (CurrentCoinsText) CurrentCoinsText->SetText(hub_services::look::Number(PreviousCoinsAmount));
  ShowDelta(false);
  HomeManager* screen = HomeManager::_instance();
  bool ready = screen && screen->_isFreeTurnAvailable;
  if (TurnButton) {
    TurnButton->GetObject().SetActive(ready);
    TurnButton->SetInteractable(ready);
  }
  TintTurnButton(ready ? 1.0f : 0.5f);
  if (ready) {
    if (RemainingTimeText) RemainingTimeText->SetText("Claim Reward!");
  } else {
    ShowWaitText();
  }
}

void FortuneWheelManager::ShowWaitText() {
  HomeManager* screen = HomeManager::_instance();
  std::string countdown = screen && screen->RewardTime ? screen->RewardTime->String() : std::string();
  if (RemainingTimeText) RemainingTimeText->SetText("Come back in " + countdown + " for your next reward");
}

void FortuneWheelManager::TurnWheel() {
  HomeManager* screen = HomeManager::_instance();
  // One spin a free turn: a second press in the same frame, or a press once the turn is spent, does nothing.
  if (_isStarted || !screen || !screen->_isFreeTurnAvailable) return;
  _currentLerpRotationTime = 0;
  if (auto* sound = Sound()) sound->spinwheel();
  for (size_t i = 0; i < _sectorsAngles.size(); ++i)
    _sectorsAngles[i] = 30.0f * static_cast<float>(i + 1);
  int index = GetEngine().GetRandom().Range(0, 12);
  _finalAngle = -(_sectorsAngles[static_cast<size_t>(index)] + 1800);
  _isStarted = true;
  PreviousCoinsAmount = hub_services::PlayerDataManager::inter(GetEngine()).Totalgold();
  if (TurnButton) TurnButton->GetObject().SetActive(false);
  if (_closebutton) _closebutton->SetActive(false);
  StartRoutine(HideCoinsDelta());
  StartRoutine(UpdateCoinsAmount());
  screen->ResetReward();
}

void FortuneWheelManager::Back() {
  if (_isStarted) return;
  hub_services::ClickSound();
  GetObject().Destroy();
}

void FortuneWheelManager::OnUpdate() {
  HomeManager* screen = HomeManager::_instance();
  // The spin itself starts the next interval, so a turning wheel already counts down to the next turn.
  if (!screen || !screen->_isFreeTurnAvailable) {
    TintTurnButton(0.5f);
    ShowWaitText();
  }
  if (!_isStarted) return;
  _currentLerpRotationTime += GetEngine().GetTime().deltaTime;
  bool done =
      _currentLerpRotationTime > kSpinSeconds || (Circle && Circle->GetTransform().LocalRotation() == _finalAngle);
  if (done) {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    _startAngle = std::fmod(_finalAngle, 360.0f);  // keeps the sign: -330 to 0
    GiveAwardByAngle();
    StartRoutine(HideCoinsDelta());
  }
  // From where the window opened (0) to the final angle; at the end _startAngle is the reduced angle and the
  // ease is 1, so the wheel rests at the final angle.
  float eased = WheelEase(_currentLerpRotationTime / kSpinSeconds);
  TurnTo(_startAngle + (_finalAngle - _startAngle) * eased);
}

void FortuneWheelManager::TintTurnButton(float opacity) {
  // A white tint over the face leaves its own colour as it is; only the opacity changes.
  auto* face = TurnButton ? TurnButton->GetObject().Get<engine::Image>() : nullptr;
  if (face) face->SetColor(face->GetColor().WithAlpha(opacity));
}

void FortuneWheelManager::ShowDelta(bool shown) {
  if (coinsDelta) {
    coinsDelta->SetActive(shown);
  } else if (CoinsDeltaText) {
    CoinsDeltaText->GetObject().SetActive(shown);
  }
}

void FortuneWheelManager::TurnTo(float angle) {
  if (Circle) Circle->GetTransform().SetLocalRotation(angle);
  for (auto& label : sectorLabels)
    if (label) label->GetTransform().SetLocalRotation(-angle);
}

void FortuneWheelManager::GiveAwardByAngle() {
  RewardCoins(WheelPayout(static_cast<int>(_startAngle)));
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
  if (auto* sound = Sound()) sound->SpinStop();
  CurrentCoinsAmount += awardCoins;
  if (CoinsDeltaText) CoinsDeltaText->SetText("+" + hub_services::look::Number(awardCoins));
  ShowDelta(true);
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  record.SetTotalgold(record.Totalgold() + awardCoins);
  StartRoutine(UpdateCoinsAmount());
  if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
  if (_closebutton) _closebutton->SetActive(true);
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
  co_await engine::Seconds(1);
  ShowDelta(false);
}

engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
  CurrentCoinsAmount = hub_services::PlayerDataManager::inter(GetEngine()).Totalgold();
  float elapsed = 0;
  while (elapsed < 0.5f) {
    // Coins are whole: each step shows the whole part of the way counted, as the end shows the balance.
    std::int64_t shown = hub_services::CountStep(PreviousCoinsAmount, CurrentCoinsAmount, elapsed / 0.5f);
    if (CurrentCoinsText) CurrentCoinsText->SetText(hub_services::look::Number(shown));
    co_await engine::EndOfFrame();
    elapsed += GetEngine().GetTime().deltaTime;
  }
  PreviousCoinsAmount = CurrentCoinsAmount;
  if (CurrentCoinsText) CurrentCoinsText->SetText(hub_services::look::Number(CurrentCoinsAmount));
}

namespace {

void BuildWheel(engine::Object& root) {
  namespace look = hub_services::look;
  namespace palette = hub_services::look::palette;
  look::Apply(root, look::Fill());
  auto& wheel = root.Add<FortuneWheelManager>();
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog",
                                                 .title = "Fortune wheel",
                                                 .size = {660, 1020},
                                                 .onClose = [&wheel] { wheel.Back(); },
                                                 .actionsHeight = 96});
  wheel._closebutton = &dialog.close->GetObject();
  look::PillParts coins =
      look::Pill(dialog.body, {.name = "Coins",
                               .icon = "common/coin",
                               .text = "0",
                               .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {240, 64}}});
  wheel.CurrentCoinsText = &coins.value;
  engine::Object& stage = look::Node(
      dialog.body, "Wheel", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -96}, .size = {520, 520}});
  engine::Object& base = look::Node(stage, "Base", {.size = {500, 500}});
  auto& lip = base.Add<engine::Image>();
  lip.SetSprite("home/wheel_base");
  lip.SetRaycastTarget(false);
  engine::Object& circle = look::Node(stage, "Circle", {.size = {500, 500}});
  auto& face = circle.Add<engine::Image>();
  face.SetSprite("home/wheel");
  face.SetRaycastTarget(false);
  // The coins of each sector; sector i lies 30 (i + 1) degrees counter-clockwise from the pointer, so the
  // sector under it after the spin is the one paid.
  for (size_t i = 0; i < kWheelCoins.size(); ++i) {
    float degrees = 30.0f * static_cast<float>(i + 1);
    float radians = degrees * 3.14159265f / 180.0f;
    engine::Object& label =
        look::Node(circle, "Sector" + std::to_string(i),
                   {.position = {-std::sin(radians) * 150, std::cos(radians) * 150}, .size = {120, 48}});
    wheel.sectorLabels.emplace_back(label);
    look::Label(label, {.name = "Coins",
                        .text = hub_services::look::Number(kWheelCoins[i]),
                        .size = look::type::kBody,
                        .colour = palette::ink});
  }
  wheel.Circle = &circle;
  engine::Object& pointer =
      look::Node(stage, "Pointer", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, 14}, .size = {72, 88}});
  pointer.Add<engine::Image>().SetSprite("home/wheel_pointer");
  // The win, on a dark pill over the hub: coin yellow reads on it, where it would not on the sectors.
  look::PillParts delta = look::Pill(stage, {.name = "CoinsDelta",
                                             .icon = "common/coin",
                                             .text = "+0",
                                             .ground = palette::dusk,
                                             .place = {.size = {250, 88}}});
  delta.value.SetFontSize(look::type::kHeading);
  delta.value.SetColor(palette::coin);
  wheel.CoinsDeltaText = &delta.value;
  wheel.coinsDelta = &delta.root;
  wheel.RemainingTimeText =
      &look::Label(dialog.body, {.name = "RemainingTime",
                                 .text = "",
                                 .size = look::type::kBody,
                                 .colour = palette::muted,
                                 .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {580, 80}}});
  // One line, a little smaller if need be: wrapped, the line left its last word alone beneath it.
  wheel.RemainingTimeText->SetWrap(false);
  look::ButtonParts spin = look::Button(
      dialog.actions,
      {.name = "Spin", .caption = "Spin", .style = look::Style::Primary, .onClick = [&wheel] { wheel.TurnWheel(); }});
  wheel.TurnButton = &spin.button;
  // Over the row of buttons rather than in it, so that Spin keeps the whole row to itself.
  look::ButtonParts done = look::Button(
      dialog.panel, {.name = "Done",
                     .caption = "Close",
                     .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 52}, .size = {300, 96}},
                     .onClick = [&wheel] { wheel.Back(); }});
  done.root.SetActive(false);
  auto& row = dialog.actions.Add<CloseInRow>();
  row.main = &spin.root;
  row.corner = wheel._closebutton;
  row.stand = &done.root;
}

}  // namespace

const engine::Template& FortuneWheelTemplate() {
  static const engine::Template recipe{"Fortune Wheel Window", BuildWheel};
  return recipe;
}

}  // namespace home
