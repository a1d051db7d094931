/*
 * Runs the settings panel: sound, music and vibration switches, a carousel for the snake colour,
 * and links to share and rate. The switches are worked by a separate component, while this one
 * draws their faces when the panel opens. For the carousel, a press changes the chosen index and
 * stores it at once, and the per-frame update then slides the strip of pictures towards that
 * index. Share and rate are passed on to the home screen. The strip's geometry in the builder and
 * the sliding code must agree on picture width and count.
 */
#include "home/setting_manager.h"

#include <string>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "home/home_manager.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/meta/snake_colours.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace home {
namespace {

// Index of the last picture, counting from 0. The builder's loop of 7 and its strip width of 150 *
// 7 must change together with this.
constexpr int kLastSnake = 6;

}  // namespace

void SettingManager::OnEnable() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  platform::LogDebug("music value is::" + std::to_string(record.Music()));
  platform::LogDebug("Sound value is::" + std::to_string(record.SFX()));
  platform::LogDebug("vibration value is::" + std::to_string(GetEngine().Preferences().GetInt("Vibrate", 1)));
  ShowSwitches();
  DefaultSnakeSelection();
}

void SettingManager::ShowSwitches() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  // Exactly 1 counts as on for music and sound; with another stored value the off face shows.
  if (imageChnageMusic) imageChnageMusic->SetSprite(record.Music() == 1 ? musicOn : MusicOff);
  if (imageChnageSound) imageChnageSound->SetSprite(record.SFX() == 1 ? SoundOn : SoundOff);
  if (vibrationImage) vibrationImage->SetSprite(hub_services::VibrationOn(GetEngine()) ? vibrationOnn : vibrationOff);
}

// This handler and the two after it pass the press to the switches component, so the panel keeps
// no on or off state of its own. With no component set they do nothing.
void SettingManager::SetMusic() {
  if (switches) switches->SetMusic();
}

void SettingManager::SetSfx() {
  if (switches) switches->SetSfx();
}

void SettingManager::VibrationChange() {
  if (switches) switches->VibrationChange();
}

// A missing strip or rect reads as 0, and SetStripX ignores the same case, so the choice can still
// be changed and stored without a strip.
float SettingManager::StripX() const {
  return selectedsnakePanel && selectedsnakePanel->Rect() ? selectedsnakePanel->Rect()->AnchoredPosition().x : 0;
}

void SettingManager::SetStripX(float x) {
  if (!selectedsnakePanel || !selectedsnakePanel->Rect()) return;
  // Only x is replaced; the strip keeps the height it was given.
  engine::Vec2 at = selectedsnakePanel->Rect()->AnchoredPosition();
  selectedsnakePanel->Rect()->SetAnchoredPosition({x, at.y});
}

void SettingManager::DefaultSnakeSelection() {
  // Both buttons start enabled here; SetSnakePosition turns off the one at an end on the next
  // update.
  if (NextBtn) NextBtn->SetInteractable(true);
  if (BackBtn) BackBtn->SetInteractable(true);
  int stored = hub_services::PlayerDataManager::inter(GetEngine()).Colorcount();
  // A stored value outside 1 to 6 falls back to picture 0, so -1 or 7 can't move the strip past
  // its pictures. The fallback is not written back to the record.
  selectedsnake = stored >= 1 && stored <= kLastSnake ? stored : 0;
  isMoving = isMovingBack = false;
  // Opening places the strip directly instead of sliding it, which is why both moving flags are
  // cleared first. Choice 3 puts x at -450.
  SetStripX(-static_cast<float>(selectedsnake * imgSetSize));
}

void SettingManager::Next() {
  hub_services::ClickSound();
  // At the last picture the press still clicks but changes and stores nothing. The button's
  // disabled state is refreshed once a frame, so the limit is also kept here.
  if (selectedsnake >= kLastSnake) return;
  ++selectedsnake;
  // The two flags exclude each other: each press sets its own direction and clears the other, so a
  // press in mid-slide can't leave both moves running against each other.
  isMoving = true;
  isMovingBack = false;
  // Stored at the press, not when the slide ends, so closing the panel in mid-slide keeps the
  // choice.
  hub_services::PlayerDataManager::inter(GetEngine()).SetColorcount(selectedsnake);
}

void SettingManager::Prev() {
  hub_services::ClickSound();
  if (selectedsnake <= 0) return;  // never before the first picture, wherever the strip is
  --selectedsnake;
  isMovingBack = true;
  isMoving = false;
  hub_services::PlayerDataManager::inter(GetEngine()).SetColorcount(selectedsnake);
}

void SettingManager::SetSnakePosition() {
  if (BackBtn) BackBtn->SetInteractable(selectedsnake != 0);
  if (NextBtn) NextBtn->SetInteractable(selectedsnake != kLastSnake);
  // The strip moves left as the index grows, so targets are negative: picture 4 rests at -600.
  float target = -static_cast<float>(selectedsnake * imgSetSize);
  // A step a frame of slideSpeed physics steps' worth: 150 units are 15 steps, so the strip comes to rest
  // on the picture itself.
  float step = slideSpeed * GetEngine().GetTime().fixedDeltaTime;
  if (isMoving) {
    if (StripX() > target) SetStripX(StripX() - step);
    // Nothing snaps the strip to the target; the flag just clears once it is reached or passed.
    // The step must therefore divide the picture width: a step of 20 from 0 would stop at -160
    // instead of -150.
    if (StripX() <= target) isMoving = false;
  }
  if (isMovingBack) {
    if (StripX() < target) SetStripX(StripX() + step);
    if (StripX() >= target) isMovingBack = false;
  }
}

void SettingManager::Share() {
  hub_services::ClickSound();
  // Without a home screen instance the press only clicks.
  if (HomeManager* screen = HomeManager::_instance()) screen->ShareUs();
}

void SettingManager::Rate() {
  hub_services::ClickSound();
  if (HomeManager* screen = HomeManager::_instance()) screen->RateUs();
}

void SettingManager::Achievement() {
  hub_services::ClickSound();
  if (HomeManager* screen = HomeManager::_instance()) screen->Achievement();
}

void SettingManager::Back() {
  hub_services::ClickSound();
  GetObject().SetActive(false);
}

engine::Object& BuildSettingPanel(engine::Object& canvas) {
  namespace look = hub_services::look;
  namespace palette = hub_services::look::palette;
  look::DialogParts dialog =
      look::Dialog(canvas, {.name = "Setting", .title = "Settings", .size = {640, 820}, .actionsHeight = 96});
  // The button handlers below capture this component by reference. It sits on the root that also
  // holds the buttons, so it must not be removed while they remain.
  auto& settings = dialog.root.Add<SettingManager>();
  look::Button(dialog.panel, {.name = "Close",
                              .icon = "common/close",
                              .style = look::Style::Round,
                              .place = {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-16, -16}, .size = {88, 88}},
                              .onClick = [&settings] { settings.Back(); }});
  engine::Object& toggles =
      look::Node(dialog.body, "Switches", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {520, 150}});
  hub_services::SoundSwitches& switches = hub_services::BuildSoundSwitches(toggles, {.captions = true});
  settings.switches = &switches;
  switches.needsSoundService = false;
  // The panel borrows the images and buttons made for the switches, so ShowSwitches draws on the
  // same faces that a press changes.
  settings.imageChnageMusic = switches.musicFace;
  settings.imageChnageSound = switches.sfxFace;
  settings.vibrationImage = switches.vibrationFace;
  settings.musicbtn = switches.musicButton;
  settings.sfxbtn = switches.sfxButton;

  look::Label(dialog.body,
              {.name = "SnakeCaption",
               .text = "Snake colour",
               .size = look::type::kBody,
               .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -200}, .size = {400, 44}}});
  engine::Object& carousel = look::Node(
      dialog.body, "Carousel", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -248}, .size = {520, 160}});
  engine::Object& window = look::Node(carousel, "Window", {.size = {150, 150}});
  // The window is one picture wide and the mask cuts off the rest, so of the seven pictures in the
  // strip the one at the window's place shows.
  window.Add<engine::RectMask>();
  // Anchor and pivot are at the left edge, so x = 0 shows picture 0 and x = -150 * i shows picture
  // i. SetSnakePosition counts on this through imgSetSize.
  engine::Object& strip =
      look::Node(window, "Strip", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {150 * 7, 150}});
  for (int i = 0; i < 7; ++i) {
    engine::Object& picture = look::Node(
        strip, "Snake" + std::to_string(i),
        {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {150.0f * static_cast<float>(i), 0}, .size = {150, 150}});
    // A short snake of four parts in the colour, as the game draws them.
    for (int part = 0; part < 4; ++part) {
      // Centres lie at 45, 15, -15 and -45. With balls 44 high and 30 apart, neighbours overlap by
      // 14 and read as one body.
      engine::Object& ball = look::Node(picture, "Part" + std::to_string(part),
                                        {.position = {0, 45.0f - 30.0f * static_cast<float>(part)}, .size = {44, 44}});
      auto& image = ball.Add<engine::Image>();
      image.SetSprite("snake_blocks/ball");
      // The picture's place in the strip is also its colour index, and the same index is what Next
      // and Prev store.
      image.SetColor(hub_services::SnakeColour(i));
      image.SetRaycastTarget(false);
    }
  }
  settings.selectedsnakePanel = &strip;
  settings.BackBtn =
      &look::Button(carousel,
                    {.name = "PrevSnake",
                     .icon = "common/icon_back",
                     .style = look::Style::Round,
                     .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {40, 0}, .size = {96, 96}},
                     .onClick = [&settings] { settings.Prev(); }})
           .button;
  look::ButtonParts next = look::Button(
      carousel, {.name = "NextSnake",
                 .icon = "common/icon_back",
                 .style = look::Style::Round,
                 .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-40, 0}, .size = {96, 96}},
                 .onClick = [&settings] { settings.Next(); }});
  // The back arrow is mirrored to point forwards, so both buttons share one picture. The button
  // may come without an icon, hence the test.
  if (next.icon) next.icon->GetObject().GetTransform().SetLocalScale({-1, 1});
  settings.NextBtn = &next.button;

  engine::Object& links = look::Node(
      dialog.body, "Links", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {540, 110}});
  struct Link {
    const char* name;
    const char* icon;
    const char* caption;
    // A pointer to the handler lets one loop build every link; it is called on the panel's
    // component when the button is pressed.
    void (SettingManager::*action)();
  };
  // The achievements handler only clicks: a button bound to it would be one that does nothing, so the panel
  // shows none.
  const Link kLinks[] = {{"Share", "common/icon_share", "Share", &SettingManager::Share},
                         {"Rate", "common/icon_rate", "Rate", &SettingManager::Rate}};
  for (int i = 0; i < 2; ++i) {
    // Copied, and captured by value below, because the table is local to this function while the
    // handlers run long after it has returned.
    const Link link = kLinks[i];
    // Gives x = -110 for the first link and 110 for the second, even about the middle. Button and
    // caption share it.
    float x = -110.0f + 220.0f * static_cast<float>(i);
    look::Button(links, {.name = link.name,
                         .icon = link.icon,
                         .style = look::Style::Round,
                         .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, 0}, .size = {88, 88}},
                         .onClick = [&settings, link] { (settings.*link.action)(); }});
    look::Label(links, {.name = std::string(link.name) + "Caption",
                        .text = link.caption,
                        .size = look::type::kSmall,
                        .colour = palette::muted,
                        .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {x, -8}, .size = {160, 28}}});
  }
  look::Button(
      dialog.actions,
      {.name = "Done", .caption = "Done", .style = look::Style::Primary, .onClick = [&settings] { settings.Back(); }});
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace home
