/*
 * Keeps a toggle's state, its mark and face, and the rule that a group has one toggle on at a
 * time. Changes of state pass through Set, which stores and shows the new state before it tells
 * the group and then the listeners, so both see the toggle as it now is.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (m_isOn == on) {
    ShowState();
    return;
  }
  m_isOn = on;
  ShowState();
  // The others in the group are turned off, and their listeners run, before this toggle's own
  // listeners hear of it.
  if (on)
    if (ToggleGroup* group = m_group.Get()) group->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(GetEngine(), on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  ToggleGroup* group = m_group.Get();
  if (m_isOn && group && !group->AllowSwitchOff()) return;
  SetIsOn(!m_isOn);
}

void Toggle::SetMark(Object* mark) {
  m_mark = mark;
  ShowState();
}

void Toggle::SetFaces(Image* image, const Sprite* on, const Sprite* off) {
  m_faceImage = image;
  m_onFace = on;
  m_offFace = off;
  ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = m_group.Get()) old->Unregister(*this);
  m_group = group;
  if (group) {
    group->Register(*this);
    // A toggle that joins while on wins over the member that was on before.
    if (m_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::ShowState() {
  if (Object* mark = m_mark.Get(); mark && mark->ActiveSelf() != m_isOn) mark->SetActive(m_isOn);
  if (Image* image = m_faceImage.Get()) image->SetSprite(m_isOn ? m_onFace : m_offFace);
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& toggle : m_toggles)
    if (Toggle* live = toggle.Get(); live && live->IsOn()) on.push_back(live);
  return on;
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end()) m_toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Entries whose toggle is gone are swept out as well.
  std::erase_if(m_toggles, [&](const Ref<Toggle>& entry) { return !entry || entry.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  std::vector<Ref<Toggle>> members = m_toggles;  // a listener may change the group
  // SetIsOn(false) does not call back into the group, so this cannot recurse; it does notify, even
  // when the first toggle was set without notifying.
  for (const Ref<Toggle>& other : members)
    if (Toggle* live = other.Get(); live && live != &toggle && live->IsOn()) live->SetIsOn(false);
}

}  // namespace engine
