/*
 * Takes a screen from being shown to handing over to what comes next. NextPanel, NextScene and
 * NextFunction take the isEnd latch, store their target in a member and call Start, which acts at
 * once or runs the Switch routine with its waits and out-animation. Act reads the stored target
 * only at the end, so it has to be in place before Start is called. Hiding the screen releases the
 * latch and forgets the routine ids.
 */
#include "ball_drop/screens/base_panel.h"

#include <string>

#include "ball_drop/data/init_script.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/loading_panel.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace ball_drop {

void PlayBtn() {
  AudioSystem::PlayOneShotEffect("btn");
}

void BasePanel::OnCreate() {
  // Tall screens keep the top clear of the notch.
  engine::RectTransform* rect = GetObject().Rect();
  const engine::Viewport& viewport = GetEngine().GetViewport();
  float inset = utils::OffsetIphoneX(engine::Viewport::kReferenceWidth, viewport.ReferenceHeight());
  if (rect && inset > 0) rect->Fill(0, 0, 0, inset);
}

void BasePanel::OnEnable() {
  isEnd = false;
  PlaySwitchAnim(PANEL_IN);
  LocalizationLabel();
  // With no animator there is no animation to report its end, so the call is made here; otherwise
  // a subclass would wait for it in vain.
  if (!switchAnim) OnAfterAnimIn();
}

void BasePanel::OnDisable() {
  isEnd = false;
  for (engine::RoutineId& running : m_switches)
    running = 0;  // hiding ended them
}

void BasePanel::LocalizationLabel() {
  for (engine::Text* text : GetObject().GetAllInChildren<engine::Text>()) {
    std::string wording = Localization::getLocalString(text->GetObject().Name(), text->String());
    // A backslash followed by an n, two characters in the table, becomes one line break. The
    // search goes on from the break just written, which cannot match again, so the loop ends.
    for (size_t at = wording.find("\\n"); at != std::string::npos; at = wording.find("\\n", at))
      wording.replace(at, 2, "\n");
    if (wording != text->String()) text->SetText(wording);
  }
}

void BasePanel::PlaySwitchAnim(int value) {
  if (engine::Animator* anim = switchAnim.Get()) anim->SetInteger(engine::kAnimState, value);
}

void BasePanel::NextPanel(engine::Object& target) {
  if (isEnd) return;
  isEnd = true;
  nextGO = engine::Ref<engine::Object>(target);
  if (UIManager* manager = UIManager::selfInstance()) manager->prePanel = engine::Ref<BasePanel>(*this);
  Start(SwitchKind::Panel);
}

void BasePanel::NextScene(const std::string& scene) {
  if (isEnd) return;
  isEnd = true;
  nextScene = scene;
  Start(SwitchKind::Scene);
}

void BasePanel::NextFunction(Function action) {
  if (isEnd) return;
  isEnd = true;
  nextFunction = std::move(action);
  Start(SwitchKind::Function);
}

void BasePanel::Start(SwitchKind kind) {
  if (!switchAnim) {
    Act(kind);
    return;
  }
  // One switch of a kind at a time: a new one starts its waits afresh.
  engine::RoutineId& running = m_switches[static_cast<int>(kind)];
  if (running) StopRoutine(running);
  running = StartRoutine(Switch(kind));
}

engine::Routine BasePanel::Switch(SwitchKind kind) {
  // Outside normal speed (a pause stops game time) the waits run in real time, so the switch still ends.
  if (GetEngine().TimeScale() == 1.0f)
    co_await engine::Seconds(outBtnWaitTime);
  else
    co_await engine::RealSeconds(outBtnWaitTime);
  PlaySwitchAnim(PANEL_OUT);
  if (GetEngine().TimeScale() == 1.0f) {
    // OutLength measures whatever state the animator is in when it is called, so it is read after
    // the frame's end and not right after the out state is requested.
    co_await engine::EndOfFrame();
    co_await engine::Seconds(OutLength());
  } else {
    co_await engine::RealSeconds(OutLength() + 0.03f);
  }
  // Cleared before Act, because Act may run code that starts another switch of this kind, and
  // Start would then stop the very routine it is called from.
  m_switches[static_cast<int>(kind)] = 0;
  Act(kind);
}

float BasePanel::OutLength() const {
  engine::Animator* anim = switchAnim.Get();
  return anim ? anim->CurrentStateLength() : 0;
}

void BasePanel::Act(SwitchKind kind) {
  switch (kind) {
    case SwitchKind::Panel:
      ActPanel(nextGO.Get());
      break;
    case SwitchKind::Scene:
      LoadingPanel::NextScene(GetEngine(), nextScene);
      break;
    case SwitchKind::Function: {
      // Moved to a local first, so a callback that calls NextFunction can store its successor
      // without replacing the function that is still running.
      Function run = std::move(nextFunction);
      nextFunction = nullptr;
      if (run) run();
      break;
    }
  }
}

void BasePanel::ActPanel(engine::Object* target) {
  if (!target) return;
  // Hiding runs OnDisable, which frees isEnd here. A target that is already active gets no
  // OnEnable from being activated, so OnBackPanel frees its buttons instead.
  GetObject().SetActive(false);
  auto* screen = target->Get<BasePanel>();
  if (target->ActiveSelf()) {
    if (screen) screen->OnBackPanel();
  } else {
    target->SetActive(true);
  }
  if (UIManager* manager = UIManager::selfInstance(); manager && screen)
    manager->curMainPanel = engine::Ref<BasePanel>(*screen);
}

void BasePanel::OpenPopup(engine::Object& popup) {
  isEnd = true;
  if (UIManager* manager = UIManager::selfInstance()) manager->prePanel = engine::Ref<BasePanel>(*this);
  popup.SetActive(true);
  popup.SetAsLastSibling();
}

}  // namespace ball_drop
