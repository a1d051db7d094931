/*
 * Runs powers whose effect is one static flag for each kind. Activate raises the flag and shows
 * the icon, and OnUpdate counts down and lowers both at zero. AdjustPower mirrors the same flags
 * in its bar, while Powers makes random pick-ups and is reached through one shared slot.
 */
#include "snake_blocks/row_climb/timed_powers.h"

#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/sound/sound_manager.h"
#include "snake_blocks/core/draws.h"

namespace snake_blocks {

namespace {
engine::Ref<Powers>& PowersSlot() {
  static engine::Ref<Powers> slot;
  return slot;
}
}  // namespace

void TimedPowerBase::OnCreate() {
  Register();
  Flag() = false;
  if (!img) img = GetObject().Get<engine::Image>();
  if (!time_text && GetObject().ChildCount() > 1) time_text = GetObject().Child(1).GetInChildren<engine::Text>();
  GetObject().SetActive(false);
}

void TimedPowerBase::Activate() {
  Flag() = true;
  GetObject().SetActive(true);
  time = kLength;
}

void TimedPowerBase::OnUpdate() {
  // Leaving before the countdown keeps the remaining time unchanged through a pause.
  if (hub_services::Pause::pause_is_active) return;
  if (img) img->SetFillAmount(time / kLength);
  time -= GetEngine().GetTime().deltaTime;
  // Rounding up shows 5 during the first second and 1 during the last; the max keeps a long final
  // frame from showing a negative number.
  if (time_text) time_text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(time, 0.0f)))));
  if (time > 0) return;
  Flag() = false;
  GetObject().SetActive(false);
}

void ClearTimedPowers() {
  Speed::active = MagnetPower::active = DoubleScore::active = Destroyer::active = false;
}

Powers* Powers::me() {
  return PowersSlot().Get();
}

void Powers::Forget() {
  PowersSlot() = nullptr;
}

void Powers::OnCreate() {
  if (!hub_services::SoundManager::_inter()) GetEngine().LoadScene("Init");
}

void Powers::OnStart() {
  PowersSlot() = this;
}

void Powers::OnDestroy() {
  // Another Powers may have taken the slot since, so only its present holder empties it.
  if (PowersSlot().Get() == this) PowersSlot() = nullptr;
}

engine::Object* Powers::GetPower() {
  if (powers.empty()) return nullptr;
  int pick = DrawInt(GetEngine().GetRandom(), 0, static_cast<int>(powers.size()) - 1);
  const engine::Template* recipe = powers[static_cast<size_t>(pick)];
  return recipe ? &GetEngine().Instantiate(*recipe) : nullptr;
}

void AdjustPower::OnUpdate() {
  engine::Object& bar = GetObject();
  const bool shown[4] = {MagnetPower::active, Destroyer::active, Speed::active, DoubleScore::active};
  for (int i = 0; i < 4; ++i) {
    if (bar.ChildCount() <= 3 + i) return;
    engine::Object& icon = bar.Child(3 + i);
    if (icon.ActiveSelf() != shown[i]) icon.SetActive(shown[i]);
  }
}

}  // namespace snake_blocks
