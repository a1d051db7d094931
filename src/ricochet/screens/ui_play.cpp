/*
 * Runs the display around a round: it fits the board to the screen, sells items, and shows score,
 * rating, ball counts and warnings. Between OnOpen and OnClose it hears the round's messages,
 * which take the control panel from None to Ready at StartPhase and to InProgress at
 * LaunchTheBall; the handlers of the volley's buttons check that state before acting. Purchases
 * are charged through Pay, and their effects go to the board, its launcher or its ship. OnUpdate
 * reads the ball counts from the launcher each frame.
 */
#include "ricochet/screens/ui_play.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/input/viewport.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/ascii_case.h"
#include "engine/support/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/core/log.h"
#include "framework/tables/enum_parse.h"
#include "framework/tables/text_table.h"
#include "framework/ui/group_alpha.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/widgets/button_cool_timer.h"
#include "framework/ui/widgets/button_icon.h"
#include "framework/ui/widgets/progressive_point.h"
#include "framework/ui/widgets/progressive_slider.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/number.h"
#include "hub_services/sound/sound_manager.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/launcher.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

using QIB::Table::TextTable;

// Takes null, so callers can pass the result of Get() straight in without a test of their own.
void SetUsable(engine::Button* button, bool usable) {
  if (button) QIB::UI::ButtonExt::SetInteractable(*button, usable);
}

// The object found by name is left as it is and its first child is switched on; with no such
// object, or one without children, nothing happens.
void ShowCoinNotEnough(engine::Engine& engine) {
  if (engine::Object* panel = engine.Find("CoinNotEnough"); panel && panel->ChildCount() > 0)
    panel->Child(0).SetActive(true);
}

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* live = text.Get()) live->SetText(value);
}
// Adds one ITEM_USE, with the word telling which item was used. Without a manager the use goes
// uncounted and the purchase still stands.
void CountUse(const char* word) {
  if (AchievementsManager::IsValidInstance())
    AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::ITEM_USE, 1, {word});
}
}  // namespace

void UIPlay::OnStart() {
  UILayer::OnStart();
  FitPlayBoard();
  if (auto* ads = hub_services::AdsController::instance()) ads->hideBanner();
}

// Turns the on-screen rectangle of m_playBoardRect into world units for the board: pixels to
// reference units, then the offset from the screen's centre, then scaled and added to the camera's
// position. It does nothing if the board, the area, the UI system or the main camera is absent.
void UIPlay::FitPlayBoard() {
  BrickPlayBoard* board = m_playBoard.Get();
  engine::Object* area = m_playBoardRect.Get();
  auto* ui = GetEngine().GetSystem<engine::UiSystem>();
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!board || !area || !ui || !camera) return;
  const engine::Viewport& viewport = GetEngine().GetViewport();
  platform::RectF pixels = ui->PixelRect(*area);
  engine::Vec2 a = viewport.PixelToReference({pixels.x, pixels.y});
  engine::Vec2 b = viewport.PixelToReference({pixels.x + pixels.w, pixels.y + pixels.h});
  // The HUD opens while the round's opening zoom still holds the camera close in; the board is fitted to
  // the view it plays under, at the camera's resting size.
  float perUnit = 2 * kPlayCameraSize / viewport.ReferenceHeight();
  // Offsets are taken from the centre because the camera's position is the world point in the
  // middle of the screen. With a camera size of 7 and a reference height of 1280, a corner 320
  // units from the centre lies 320 * 14 / 1280 = 3.5 world units from the camera.
  engine::Vec2 centre{engine::Viewport::kReferenceWidth / 2, viewport.ReferenceHeight() / 2};
  engine::Vec2 origin = camera->GetTransform().Position();
  // The corners are sorted on each axis, so width and height come out positive even if the
  // conversion turns the vertical axis over.
  engine::Vec2 low = origin + (engine::Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} - centre) * perUnit;
  engine::Vec2 high = origin + (engine::Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - centre) * perUnit;
  board->UpdateScaleAndPosition({low.x, low.y, high.x - low.x, high.y - low.y});
}

void UIPlay::OnOpen() {
  UILayer::OnOpen();
  // Argument 0 is the level and argument 1 the mode's name. A missing argument keeps the value
  // from before, while a mode name that can't be parsed falls back to Stage.
  if (const auto* level = QIB::UI::ArgumentAt<std::int32_t>(Arguments(), 0)) m_level = *level;
  if (const auto* mode = QIB::UI::ArgumentAt<std::string>(Arguments(), 1))
    m_mode = QIB::Table::TryEnumParse<LevelData::Mode>(*mode).value_or(LevelData::Mode::Stage);
  Listen(true);
  // The index into m_modesRoot is the mode's enum value, so the roots must be listed in the enum's
  // order.
  for (size_t i = 0; i < m_modesRoot.size(); ++i)
    if (engine::Object* root = m_modesRoot[i].Get()) root->SetActive(static_cast<LevelData::Mode>(i) == m_mode);
  if (auto* cool = m_lineBombCoolTimer.Get()) cool->SetEnabled(m_mode != LevelData::Mode::Ball100);
  UpdateAssetInfo();
  if (m_mode == LevelData::Mode::Stage && ContentConfigure::IsValidInstance()) {
    const ContentConfigure& config = *ContentConfigure::Instance();
    float s3 = config.GetPlayRatingValue(PlayRating::Step3);
    engine::Object* bar = m_ratingProgressBar ? &m_ratingProgressBar->GetObject() : nullptr;
    float w = bar && bar->Rect() ? bar->Rect()->SizeDelta().x : 0;
    // Markers are placed from the bar's middle, with s3 as the full width. For a bar 400 wide and
    // s3 of 1000, a value of 250 lands at 400 * 250 / 1000 - 200 = -100, and 1000 lands at the
    // right end, 200. The test on s3 keeps the division from a zero.
    for (size_t i = 0; i < 3; ++i)
      if (engine::Object* marker = m_ratingIndicators[i].Get(); marker && marker->Rect() && s3 > 0) {
        float value = config.GetPlayRatingValue(static_cast<PlayRating>(i));
        marker->Rect()->SetAnchoredPosition({w * value / s3 - w / 2, marker->Rect()->AnchoredPosition().y});
      }
  }
  for (auto& fx : m_ratingIndicatorVfxs)
    if (fx) fx->SetActive(false);
  HideIndicators();
  // Both offer flags start afresh with each opening, so an item taken in an earlier round doesn't
  // block the next offer.
  m_adRewardShown = false;
  m_adRewardTaken = false;
  if (m_adRewardItemInfo) m_adRewardItemInfo->GetObject().SetActive(false);
  SetSpeedUp(false);
  m_isWarning = false;
  if (m_warningCanvas) m_warningCanvas->SetActive(false);
  if (m_guideHelper1) m_guideHelper1->SetActive(false);
  // None locks the ability buttons and the volley buttons alike until StartPhase brings Ready.
  SetControlPanelState(ControlPanelState::None);
  if (auto* score = m_progressiveScore.Get()) {
    score->InitValue(0);
    // The resting place is read once, on the first opening. Read later, it could be caught in the
    // middle of a jump from OnUpdateScore, and the score would settle there from then on.
    if (!m_scoreHomeKnown && score->GetObject().Rect()) {
      m_scoreHome = score->GetObject().Rect()->AnchoredPosition();
      m_scoreHomeKnown = true;
    }
  }
  ForceResetDefTweener();
}

void UIPlay::OnClose() {
  // Messages are dropped before the base class closes the layer, so none arrives at a half-closed
  // display.
  Listen(false);
  UILayer::OnClose();
}

// Joins or leaves all the messages in one go. A new handler needs its entry in this table to be
// called by message.
void UIPlay::Listen(bool on) {
  if (!on) {
    m_hearing.Leave();
    return;
  }
  m_hearing.Join({{Message::UpdateAssets, Ricochet::Bind(*this, &UIPlay::UpdateAssetInfo)},
                  {Message::PrepareToPlay, Ricochet::Bind(*this, &UIPlay::OnPrepareToPlay)},
                  {Message::StartPlay, Ricochet::Bind(*this, &UIPlay::OnStartPlay)},
                  {Message::LaunchCompleted, Ricochet::Bind(*this, &UIPlay::OnLaunchCompleted)},
                  {Message::ScrollDown, Ricochet::Bind(*this, &UIPlay::OnScrollDown)},
                  {Message::ReplayLevel, Ricochet::Bind(*this, &UIPlay::OnReplayLevel)},
                  {Message::StartPhase, Ricochet::Bind(*this, &UIPlay::OnStartPhase)},
                  {Message::EndPhase, Ricochet::Bind(*this, &UIPlay::OnEndPhase)},
                  {Message::StartAiming, Ricochet::Bind(*this, &UIPlay::OnStartAiming)},
                  {Message::LaunchTheBall, Ricochet::Bind(*this, &UIPlay::OnLaunchTheBall)},
                  {Message::SpeedUp, Ricochet::Bind(*this, &UIPlay::OnSpeedUp)}});
}

void UIPlay::UpdateAssetInfo() {
  SetText(m_gamePointsText, hub_services::look::Number(PlayerManager::GamePoints()));
}

void UIPlay::OnPrepareToPlay() {
  PlayDefaultTweener(true);
  if (m_guideHelper1) m_guideHelper1->SetActive(false);
}

void UIPlay::OnStartPlay() {
  // The mode's name in lower case is the key under which the player's scores are looked up, so
  // Classic is read as "classic".
  const std::string mode = engine::AsciiLower(QIB::Table::EnumName(m_mode));
  auto showBar = [this](bool show) {
    if (m_ratingProgressBar) m_ratingProgressBar->GetObject().SetActive(show);
  };
  if (m_mode == LevelData::Mode::Ball100) {
    SetText(m_titleLabel, TextTable::FormattedLocalize("best_score_format", PlayerManager::GetBestScore(mode)));
    if (m_lineLabel) m_lineLabel->GetObject().SetActive(false);
    SetText(m_best100BallScoreLabel,
            TextTable::FormattedLocalize("cumulative_score_format", PlayerManager::GetCumulativeScore(mode)));
    showBar(false);
  } else if (m_mode == LevelData::Mode::Classic) {
    SetText(m_titleLabel, TextTable::FormattedLocalize("level_format", 1));
    if (m_lineLabel) m_lineLabel->GetObject().SetActive(false);
    SetText(m_bestClassicLevelLabel,
            TextTable::FormattedLocalize("best_level_format", PlayerManager::GetBestLevel(mode)));
    SetText(m_bestClassicScoreLabel,
            TextTable::FormattedLocalize("best_score_format", PlayerManager::GetBestScore(mode)));
    showBar(false);
  } else {
    BrickPlayBoard* board = m_playBoard.Get();
    // The level on the board goes first; m_level, from the opening arguments, serves only when the
    // board has no level data.
    std::int32_t number = board && board->GetLevelData() ? board->GetLevelData()->m_levelIndex : m_level;
    SetText(m_titleLabel, TextTable::FormattedLocalize("stage_formated", number));
    // Must come before UpdateRemainedRows, which skips a label that is switched off: here a boss
    // level hides the row count, and other stages show it again.
    if (m_lineLabel) m_lineLabel->GetObject().SetActive(!(board && board->HasBoss));
    UpdateRemainedRows();
    showBar(true);
    if (m_ratingProgressBar) m_ratingProgressBar->InitValue(0);
    // No rating is -1, so that a first rating of 0 counts as a change in OnUpdatePlayRating and
    // lights its effect.
    m_rating = -1;
  }
  if (m_warningCanvas) m_warningCanvas->SetActive(false);
  // The banner was switched off just before, so SetWarning only clears the flag and plays no fade
  // into the new round.
  SetWarning(false);
  SetSpeedUp(false);
}

void UIPlay::UpdateRemainedRows() {
  engine::Text* label = m_lineLabel.Get();
  BrickPlayBoard* board = m_playBoard.Get();
  // A label once hidden stays hidden until OnStartPlay shows it again. The same test keeps boss
  // levels and the modes without a row count out of here.
  if (!label || !label->GetObject().ActiveSelf() || !board) return;
  std::int32_t rows = board->GetRemainedRows();
  if (rows <= 0)
    label->GetObject().SetActive(false);
  else
    label->SetText(TextTable::FormattedLocalize("remaining_row", rows));
}

void UIPlay::OnScrollDown() {
  UpdateRemainedRows();
  // A classic level begins with the row that scrolls in, and the result counts the row that ends the game,
  // so the title follows the scroll rather than waiting for an aim that a lost game never reaches.
  ShowClassicLevel();
}

void UIPlay::ShowClassicLevel() {
  if (BrickPlayBoard* board = m_playBoard.Get(); board && m_mode == LevelData::Mode::Classic)
    SetText(m_titleLabel, TextTable::FormattedLocalize("level_format", board->Phase()));
}

void UIPlay::HideIndicators() {
  for (auto& indicator : m_itemIndicators)
    if (indicator) indicator->SetActive(false);
}

// When the widget's item is found in the table, PlayerManager decides; otherwise the coins are
// compared with the price. Without a player record nothing is affordable.
bool UIPlay::IsAffordable(const ItemInstanceInfo* widget, std::int32_t price) const {
  if (!PlayerManager::Record()) return false;
  const auto* items = Data::GetTable<Data::ItemTable>();
  const Data::Item* row = widget && items ? items->FindRow(widget->m_itemId) : nullptr;
  return row ? PlayerManager::IsConsumable(*row) : PlayerManager::GamePoints() >= price;
}

// With bricks near the bottom the line bomb is the hint; otherwise one affordable item, the ship's skill only
// before the level's first volley.
void UIPlay::ShowItemHint(bool warning) {
  engine::Object* chosen = nullptr;
  if (warning) {
    if (m_mode != LevelData::Mode::Ball100 && IsAffordable(m_lineBombItemInfo.Get(), kLineBombPrice))
      chosen = m_lineBombIndicator.Get();
  } else {
    BrickPlayBoard* board = m_playBoard.Get();
    std::vector<engine::Object*> choices;
    // Adds an indicator only if it is set and its item can be bought, so the draw below never
    // lands on an item out of reach.
    auto offer = [&](const engine::Ref<engine::Object>& indicator, const engine::Ref<ItemInstanceInfo>& widget,
                     std::int32_t price) {
      if (indicator && IsAffordable(widget.Get(), price)) choices.push_back(indicator.Get());
    };
    if (board && board->Phase() == 1) offer(m_bombIndicator, m_bombItemInfo, kSkillPrice);
    offer(m_addballIndicator, m_addballItemInfo, kAddBallPrice);
    offer(m_powerBallIndicator, m_powerBallItemInfo, kPowerBallPrice);
    offer(m_reflectBallIndicator, m_reflectBallItemInfo, kReflectBallPrice);
    if (!choices.empty())
      chosen = choices[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(choices.size())))];
  }
  if (chosen) chosen->SetActive(true);
}

void UIPlay::OnStartPhase() {
  SetUsable(m_addBallButton.Get(), true);
  SetControlPanelState(ControlPanelState::Ready);
  // Runs after the panel has become Ready: SetSpeedUp unlocks its button only in InProgress, so
  // here it clears the covers and the button stays locked.
  SetSpeedUp(false);
  // ShowItemHint only switches an indicator on, so the hint of the last volley has to be cleared
  // first.
  HideIndicators();
  BrickPlayBoard* board = m_playBoard.Get();
  SetWarning(board && board->IsWarning());
  ShowItemHint(board && board->IsWarning());
  if (m_guideHelper1) {
    // The stage being played: Next moves on from the stage the HUD was opened with.
    std::int32_t stage = board && board->GetLevelData() ? board->GetLevelData()->m_levelIndex : m_level;
    // Stage 5 still gets the guide and stage 6 doesn't. It returns with each phase and goes away
    // in OnStartAiming.
    bool hint = m_mode == LevelData::Mode::Stage && stage < 6;
    m_guideHelper1->SetActive(hint);
    if (hint) {
      // The tween names no starting scale, so the guide is set to 0 for it to grow from nothing.
      m_guideHelper1->GetTransform().SetLocalScale(0);
      engine::TweenScale(*m_guideHelper1, {.to = 1.0f, .seconds = 0.5f, .ease = engine::Ease::OutBounce});
    }
  }
  ShowClassicLevel();
}

void UIPlay::OnStartAiming() {
  ActivateAdReward(false);
  if (m_guideHelper1) m_guideHelper1->SetActive(false);
}
void UIPlay::OnLaunchTheBall() {
  SetControlPanelState(ControlPanelState::InProgress);
}
void UIPlay::OnLaunchCompleted() {
  // Only the reset is locked once the launch is complete; recovery and speed-up keep the state
  // they had.
  SetUsable(m_resetButton.Get(), false);
}
void UIPlay::OnEndPhase() {
  SetWarning(false);
}
void UIPlay::OnSpeedUp() {
  SetSpeedUp(true);
}
void UIPlay::OnReplayLevel() {
  SetWarning(false);
  SetSpeedUp(false);
  // A replay starts from an empty panel, not one left usable from the round that ended.
  SetControlPanelState(ControlPanelState::None);
}

// The button is usable only during a volley that is not yet sped up, while the covers follow the
// argument alone. As it reads m_controlPanelState, the result depends on the panel state set
// before the call.
void UIPlay::SetSpeedUp(bool on) {
  SetUsable(m_speedUpButton.Get(), !on && m_controlPanelState == ControlPanelState::InProgress);
  for (auto& cover : m_speedCovers)
    if (cover) cover->SetActive(on);
}

// Each volley that begins with bricks near the bottom sounds the warning again; it fades away once they are not.
void UIPlay::SetWarning(bool on) {
  engine::Object* banner = m_warningCanvas.Get();
  // Recorded before the test for a banner, so OnUpdateScore can rely on the flag even where no
  // banner is set.
  m_isWarning = on;
  if (!banner) return;
  auto* group = banner->Get<engine::CanvasGroup>();
  if (on) {
    if (m_warningSfxClip)
      if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(m_warningSfxClip);
    banner->SetActive(true);
    if (group) {
      group->SetAlpha(0);
      engine::Animate(QIB::UI::GroupAlphaOf(*group), engine::TweenSpec<float>{.to = 1.0f, .seconds = 0.3f});
    }
    // The banner lands from three times its size in half a second, and is fully visible after 0.3
    // seconds of it.
    banner->GetTransform().SetLocalScale(3);
    engine::TweenScale(*banner, {.to = 1.0f, .seconds = 0.5f});
  } else if (banner->ActiveSelf()) {
    // The fade ends half a second later, when the banner may be gone, so the closure holds a Ref
    // and tests it.
    engine::Ref<engine::Object> target(*banner);
    auto hide = [target] {
      if (target) target->SetActive(false);
    };
    engine::TweenScale(*banner, {.to = 1.0f, .seconds = 0.5f});
    // The end of the fade is what hides the banner; without a CanvasGroup there is no fade to wait
    // for, and it is hidden at once.
    if (group)
      engine::Animate(QIB::UI::GroupAlphaOf(*group), engine::TweenSpec<float>{.to = 0.0f, .seconds = 0.5f})
          .OnComplete(hide);
    else
      hide();
  }
}

// Sets the groups and all the buttons from the state alone, overriding locks made since the last
// change. An ability locked by a purchase is thus free again when the next volley brings Ready.
void UIPlay::SetControlPanelState(ControlPanelState state) {
  QIB::Log::Trace("Control panel state: " + std::string(state == ControlPanelState::None    ? "None"
                                                        : state == ControlPanelState::Ready ? "Ready"
                                                                                            : "InProgress"));
  m_controlPanelState = state;
  ShowGroup(m_readyGroup.Get(), state == ControlPanelState::Ready);
  ShowGroup(m_inProgressGroup.Get(), state == ControlPanelState::InProgress);
  bool ready = state == ControlPanelState::Ready;
  bool running = state == ControlPanelState::InProgress;
  for (auto* button : {m_skillButton.Get(), m_addBallButton.Get(), m_powerBallButton.Get(), m_reflectBallButton.Get()})
    SetUsable(button, ready);
  SetUsable(m_lineBombButton.Get(), ready && m_mode != LevelData::Mode::Ball100);
  for (auto* button : {m_recoveryButton.Get(), m_resetButton.Get(), m_speedUpButton.Get()})
    SetUsable(button, running);
}

void UIPlay::ShowGroup(engine::Object* group, bool show) {
  if (!group) return;
  if (show) {
    group->SetActive(true);
    // No starting scale is given, so a group called back while still folding up opens from the
    // height it has reached.
    engine::TweenScaleY(*group, {.to = 1.0f, .seconds = 0.25f, .ease = engine::Ease::OutQuad});
  } else if (group->ActiveSelf()) {
    engine::Ref<engine::Object> target(*group);
    engine::TweenScaleY(*group, {.to = 0.0f, .seconds = 0.25f, .ease = engine::Ease::InQuad}).OnComplete([target] {
      if (target) target->SetActive(false);
    });
  }
}

// Two locks count: the panel's state for the volley as a whole, and the button's own for an item
// already bought in it. If the button is not set, only the first applies.
bool UIPlay::ReadyFor(const engine::Ref<engine::Button>& button) const {
  // A handler reached while its button is locked (a second ability in one volley) buys nothing.
  return m_controlPanelState == ControlPanelState::Ready && (!button || button->Interactable());
}

bool UIPlay::Pay(std::int32_t price, ItemInstanceInfo* widget, bool sayShort) {
  // The tests run from left to right: the widget's Consume is reached only with enough coins, and
  // the coins are taken only after it has agreed. With 50 coins and a price of 100, neither is
  // touched and the notice appears.
  if (PlayerManager::GamePoints() < price || (widget && !widget->Consume()) ||
      !PlayerManager::ConsumeGamePoint(price)) {
    if (sayShort) QIB::Log::Trace("coin not enough");
    ShowCoinNotEnough(GetEngine());
    return false;
  }
  HideIndicators();
  return true;
}

void UIPlay::OnSkill() {
  BrickPlayBoard* board = m_playBoard.Get();
  // Whatever the skill needs is tested before Pay, so no coins go on a skill with no ship to run
  // it.
  if (!ReadyFor(m_skillButton) || !board || !board->SpaceShip) return;
  if (!Pay(kSkillPrice, m_bombItemInfo.Get())) return;
  board->SpaceShip->ActivateSkill();
  CountUse("bomb");
}

void UIPlay::OnAddBall() {
  BrickPlayBoard* board = m_playBoard.Get();
  if (!ReadyFor(m_addBallButton) || !board) return;
  // Here the ball is added first and charged after, the reverse of OnSkill, so the balance has to
  // be tested before the board is asked.
  if (PlayerManager::GamePoints() < kAddBallPrice) {
    QIB::Log::Trace("coin not enough");
    ShowCoinNotEnough(GetEngine());
    return;
  }
  // An add that gives no ball is neither charged nor counted.
  if (!board->AddAddTemporaryBall()) return;
  Pay(kAddBallPrice, m_addballItemInfo.Get());
  // Locked until the panel is next set to Ready, which limits the extra ball to one a volley.
  SetUsable(m_addBallButton.Get(), false);
  CountUse("addball");
}

void UIPlay::OnLineBomb() {
  BrickPlayBoard* board = m_playBoard.Get();
  // The mode is tested again because ReadyFor lets a call through when no button is set.
  if (!ReadyFor(m_lineBombButton) || m_mode == LevelData::Mode::Ball100 || !board) return;
  // As with the extra ball, the effect precedes the charge, so too few coins must stop the call
  // before any bricks go.
  if (PlayerManager::GamePoints() < kLineBombPrice) {
    QIB::Log::Trace("coin not enough");
    ShowCoinNotEnough(GetEngine());
    return;
  }
  // A refused line bomb (nothing to destroy, or one already under way) costs nothing.
  if (!board->DestroyLastLine()) return;
  Pay(kLineBombPrice, m_lineBombItemInfo.Get());
  SetUsable(m_lineBombButton.Get(), false);
  CountUse("linebomb");
}

void UIPlay::OnPowerBall() {
  BuyAbility(true);
}

void UIPlay::OnReflectBall() {
  BuyAbility(false);
}

// A volley's balls carry one ability: once either is bought both are locked until the next volley, and the
// extra ball, which goes with either, is hinted at when the player can still afford it.
void UIPlay::BuyAbility(bool powerBall) {
  BrickPlayBoard* board = m_playBoard.Get();
  const engine::Ref<engine::Button>& button = powerBall ? m_powerBallButton : m_reflectBallButton;
  if (!ReadyFor(button) || !board || !board->m_launcher) return;
  ItemInstanceInfo* widget = powerBall ? m_powerBallItemInfo.Get() : m_reflectBallItemInfo.Get();
  // The last argument affects only the trace line; the notice about missing coins appears for
  // either ability.
  if (!Pay(powerBall ? kPowerBallPrice : kReflectBallPrice, widget, powerBall)) return;
  board->m_launcher->SetAbility(powerBall ? Ball::Ability::PowerUp : Ball::Ability::Reflect);
  SetUsable(m_powerBallButton.Get(), false);
  SetUsable(m_reflectBallButton.Get(), false);
  // Comes after Pay, which hides all the hints and would wipe this one out too.
  if (m_addballIndicator && IsAffordable(m_addballItemInfo.Get(), kAddBallPrice)) m_addballIndicator->SetActive(true);
  CountUse(powerBall ? "powerball" : "reflectball");
}

void UIPlay::OnRecovery() {
  BrickPlayBoard* board = m_playBoard.Get();
  if (m_controlPanelState != ControlPanelState::InProgress || !board || !board->m_launcher) return;
  // All three are locked together, since a volley being called back can be neither sped up nor
  // reset. OnReset reads the recovery button's lock as the sign of this.
  for (auto* button : {m_recoveryButton.Get(), m_resetButton.Get(), m_speedUpButton.Get()})
    SetUsable(button, false);
  board->m_launcher->ForceRecovery(false);
}

void UIPlay::OnActivateSpeedUp() {
  BrickPlayBoard* board = m_playBoard.Get();
  if (m_controlPanelState != ControlPanelState::InProgress || !board || !board->m_launcher) return;
  // Only the button changes here; the covers wait for the SpeedUp message, which OnSpeedUp
  // answers.
  SetUsable(m_speedUpButton.Get(), false);
  board->m_launcher->SpeedUp();
}

void UIPlay::OnReset() {
  BrickPlayBoard* board = m_playBoard.Get();
  if (m_controlPanelState != ControlPanelState::InProgress || !board) return;
  // A locked recovery button means that this volley is already being recovered or reset, so a
  // reset is refused before it is charged.
  if (m_recoveryButton && !m_recoveryButton->Interactable()) return;
  if (!Pay(kResetPrice, nullptr, false)) return;
  for (auto* button : {m_recoveryButton.Get(), m_resetButton.Get(), m_speedUpButton.Get()})
    SetUsable(button, false);
  board->ResetPhase();
  CountUse("reset");
  // Pay was given no widget for the reset, so the reset's own widget is brought up to date
  // separately.
  if (ItemInstanceInfo* widget = m_resetItemInfo.Get()) widget->UpdataData();
  PlayerManager::Save();
}

void UIPlay::OnUpdateScore(std::int32_t totalScore, std::int32_t additionalScore, std::int32_t) {
  if (auto* score = m_progressiveScore.Get()) {
    score->SetValue(totalScore, 0.5f);
    engine::Object& object = score->GetObject();
    if (m_scoreHomeKnown && object.Rect()) {
      // Scores can follow faster than the quarter-second jump. Ending the old jump and going back
      // to the resting place keeps them from adding up and carrying the label away. A gain then
      // hops with power 5, and a zero or negative change with -5.
      engine::KillTweens(object);
      object.Rect()->SetAnchoredPosition(m_scoreHome);
      engine::TweenJump(object,
                        {.to = m_scoreHome, .power = additionalScore > 0 ? 5.0f : -5.0f, .jumps = 1, .seconds = 0.25f});
    }
  }
  // Lets the warning end in the middle of a volley, as soon as the board no longer reports it. The
  // flag keeps later score changes from asking for the fade again.
  if (m_isWarning && m_playBoard && !m_playBoard->IsWarning()) SetWarning(false);
}

void UIPlay::InitPlayRating() {
  if (m_mode != LevelData::Mode::Stage) return;
  m_rating = -1;
  if (m_ratingProgressBar) m_ratingProgressBar->InitValue(0);
  for (auto& fx : m_ratingIndicatorVfxs)
    if (fx) fx->SetActive(false);
}

void UIPlay::OnUpdatePlayRating(float ratingProgress, std::int32_t rating) {
  if (m_mode != LevelData::Mode::Stage) return;
  if (m_ratingProgressBar) m_ratingProgressBar->SetValue(ratingProgress, 0.5f);
  if (ratingProgress <= 0) {
    for (auto& fx : m_ratingIndicatorVfxs)
      if (fx) fx->SetActive(false);
    return;
  }
  // Effects are switched only when the rating changes. A rating of 1 lights indexes 0 and 1 and
  // puts out 2; -1 puts out all three.
  if (rating == m_rating) return;
  for (std::int32_t i = 0; i < 3; ++i)
    if (engine::Object* fx = m_ratingIndicatorVfxs[static_cast<size_t>(i)].Get()) fx->SetActive(i <= rating);
  m_rating = rating;
}

void UIPlay::OnResultSuccess() {
  SetWarning(false);
  SetSpeedUp(false);
  PlayDefaultTweener(false);
  SetControlPanelState(ControlPanelState::None);
}

// A lost round clears the display in the same way as a won one: warning, speed-up and control
// panel all go.
void UIPlay::OnResultFailed() {
  OnResultSuccess();
}

void UIPlay::OnUpdate() {
  BrickPlayBoard* board = m_playBoard.Get();
  Launcher* launcher = board ? board->m_launcher.Get() : nullptr;
  if (!launcher) return;
  std::int32_t available = launcher->AvailableBallCount(), recovered = launcher->RecoveredBallCount();
  std::int32_t most = launcher->MaxBall();
  SetText(m_availableBallCount, "x" + std::to_string(available));
  SetText(m_recoveredBallCount, std::to_string(recovered));
  FollowLauncher(*launcher);
  // The counts are turned into floats first, as whole-number division would make 3 of 10 balls 0
  // and not 0.3. A launcher with no balls gives 0 instead of a division by zero.
  float share = most > 0 ? static_cast<float>(available) / static_cast<float>(most) : 0;
  float back = most > 0 ? static_cast<float>(recovered) / static_cast<float>(most) : 0;
  // A new target is set only when the last half-second run is over. Restarted each frame, the
  // slider would keep beginning again, so it may trail the number beside it for a moment.
  if (m_availableBallSlider && !m_availableBallSlider->IsProgressing()) m_availableBallSlider->SetValue(share, 0.5f);
  if (m_recoveredBallSlider && !m_recoveredBallSlider->IsProgressing()) m_recoveredBallSlider->SetValue(back, 0.5f);
}

// The ball count stays beside the ship, which moves to where each volley came down: on its left, or on
// its right when the ship stands near the left wall.
void UIPlay::FollowLauncher(const Launcher& launcher) {
  BrickPlayBoard* board = m_playBoard.Get();
  engine::Text* label = m_availableBallCount.Get();
  engine::RectTransform* rect = label ? label->GetObject().Rect() : nullptr;
  if (!board || !rect) return;
  constexpr float kGap = 96, kWallRoom = 60;  // units: clear of the ship's wings, near enough to read as its count
  float perUnit = 2 * kPlayCameraSize / GetEngine().GetViewport().ReferenceHeight();
  // The ship's distance from the board's middle, divided by the scale that FitPlayBoard also uses,
  // gives interface units for the label's position.
  float x = (launcher.GetTransform().Position().x - board->GetTransform().Position().x) / perUnit;
  // The walls stand 4.5 board units either side of the middle.
  float half = 4.5f * board->BaseTransform().GetTransform().LossyScale().x / perUnit;
  // With half at 300 the limit on the left is -240. A ship at -140 has its count at -236, still on
  // the left; at -150 it would be at -246, past the limit, so it goes to the right, at -54.
  float at = x - kGap < -half + kWallRoom ? x + kGap : x - kGap;
  rect->SetAnchoredPosition({at, rect->AnchoredPosition().y});
}

void UIPlay::OnPause() {
  auto* ui = QIB::UI::UiManag::IsValidInstance() ? QIB::UI::UiManag::Instance() : nullptr;
  // Tested before the broadcast, so a second press while the pause is open doesn't send Pause
  // again.
  if (!ui || ui->IsOpen("Pause")) return;
  EventMessenger::Broadcast(Message::Pause);
  // Whether the board is playing decides if the pause offers a retry.
  ui->Open("Pause", QIB::UI::MakeArguments(m_playBoard && m_playBoard->IsPlaying));
}

bool UIPlay::Back() {
  OnPause();
  return true;
}

void UIPlay::OnHome() {
  if (SubsceneManager::IsValidInstance()) SubsceneManager::Instance()->Activate("Lobby", 0.5f);
}

void UIPlay::ActivateAdReward(bool show) {
  ItemInfo* offer = m_adRewardItemInfo.Get();
  if (!offer) return;
  engine::Object& object = offer->GetObject();
  if (show) {
    // An offer needs none already on show, a list to draw from, a player record and a last level
    // of at least 10.
    if (m_adRewardShown || m_rewardItems.empty() || !PlayerManager::Record() || PlayerManager::GetLastLevel() <= 9)
      return;
    auto* items = Data::GetTable<Data::ItemTable>();
    // Without a random service the first item in the list is offered.
    int pick =
        GetEngine().GetServices().random ? GetEngine().GetRandom().Range(0, static_cast<int>(m_rewardItems.size())) : 0;
    auto item = items ? items->FindShared(m_rewardItems[static_cast<size_t>(pick)]) : nullptr;
    // An id that the item table doesn't know gives no offer; the flags are still untouched, so a
    // later call can try again.
    if (!item) return;
    offer->SetItem(item);
    m_adRewardShown = true;
    m_adRewardTaken = false;
    object.SetActive(true);
    // An earlier withdrawal may still be shrinking the offer, and its ending would switch off the
    // one just shown.
    engine::KillTweens(object);
    engine::TweenScale(object, {.from = 0.0f, .to = 1.0f, .seconds = 0.5f, .ease = engine::Ease::OutBack});
    return;
  }
  if (!m_adRewardShown) return;
  // Cleared before the offer has shrunk away, so a press during that half second gives nothing in
  // OnAdsRewardItem.
  m_adRewardShown = false;
  engine::Ref<engine::Object> target(object);
  engine::KillTweens(object);
  engine::TweenScale(object, {.to = 0.0f, .seconds = 0.5f, .ease = engine::Ease::InBack}).OnComplete([target] {
    if (target) target->SetActive(false);
  });
}

void UIPlay::OnAdsRewardItem() {
  ItemInfo* offer = m_adRewardItemInfo.Get();
  // One item an offer: a second press while the reward shows gives nothing more.
  if (!offer || !m_adRewardShown || m_adRewardTaken || !offer->Item || !PlayerManager::Record()) return;
  m_adRewardTaken = true;
  // Copied as text because the closure may run long after this call, when the offer could hold
  // another item.
  std::string itemId = offer->Item->m_id;
  Data::Reward reward(Data::RewardType::Item, itemId, 1);
  PlayerManager::AddReward(reward);
  if (AchievementsManager::IsValidInstance())
    AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::AD_VIEW, 1);
  // The reward is given and saved before the message and the flight, which are only for show: if
  // either is cut short, the player still has the item.
  PlayerManager::Save();
  engine::Ref<UIPlay> self(this);
  auto fly = [self, itemId] {
    if (UIPlay* live = self.Get()) live->FlyRewardIcon(itemId);
  };
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("RewardMessage", QIB::UI::MakeArguments(reward), fly);
  else
    fly();
}

void UIPlay::FlyRewardIcon(const std::string& itemId) {
  if (m_adRewardClip)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(m_adRewardClip);
  ItemInstanceInfo* destination = nullptr;
  // Only these three widgets can receive the icon. For an item that matches none of them, the
  // destination stays null and the offer is withdrawn without a flight.
  for (ItemInstanceInfo* widget : {m_bombItemInfo.Get(), m_lineBombItemInfo.Get(), m_addballItemInfo.Get()})
    if (widget && widget->Item && widget->Item->m_id == itemId) destination = widget;
  engine::Object* icon = m_adRewardIcon.Get();
  engine::Ref<UIPlay> self(this);
  // Ends the offer with or without a flight. Both references are tested on arrival, since the
  // widget or the display may have gone in the meantime.
  auto arrive = [self, destination = engine::Ref<ItemInstanceInfo>(destination)] {
    if (ItemInstanceInfo* widget = destination.Get()) {
      widget->UpdataData();
      widget->Punch();
    }
    if (UIPlay* live = self.Get()) live->ActivateAdReward(false);
  };
  if (!icon || !destination) {
    arrive();
    return;
  }
  engine::Vec2 from = icon->GetTransform().Position();
  engine::Vec2 to = destination->GetObject().GetTransform().Position();
  // The flight's time grows with the distance in camera units: the 1280 interface units of the screen's
  // height span the camera's 14.
  float distance = (to - from).Length() * 14.0f / 1280.0f;
  engine::Ref<engine::Object> home(m_adRewardDefaultAnchor.Get());
  engine::Ref<engine::Object> flying(*icon);
  // A flight of 640 interface units is 7 in camera units and takes 0.1 + 0.2 * 7 = 1.5 seconds.
  engine::TweenMove(*icon, {.to = to, .seconds = 0.1f + 0.2f * distance, .ease = engine::Ease::InBack})
      .OnComplete([arrive, home, flying] {
        // The icon jumps back to its anchor before the offer closes, so the next flight starts
        // from the right place.
        if (flying && home) flying->GetTransform().SetPosition(home->GetTransform().Position());
        arrive();
      });
}

}  // namespace Ricochet
