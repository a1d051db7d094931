#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Image;
struct Sprite;
class ToggleGroup;

// A switch that a tap turns on or off. It shows its state by a mark that is shown only when on, or by
// swapping the face of an image, or both.
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return m_isOn; }
  // Changes the state; the listeners hear of a change only.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // The mark shown while on.
  void SetMark(Object* mark);
  // Faces of an image for the two states.
  void SetFaces(Image* image, const Sprite* on, const Sprite* off);
  // Joins a group in which at most one toggle is on; null leaves it.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return m_group.Get(); }

  unsigned PointerEventsTaken() const override { return kPointerPress | kPointerClick; }
  void OnPointerClick(const PointerEvent& event) override;
  void OnCreate() override { ShowState(); }
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool m_isOn = false;
  Ref<Object> m_mark;
  Ref<Image> m_faceImage;
  const Sprite* m_onFace = nullptr;
  const Sprite* m_offFace = nullptr;
  Ref<ToggleGroup> m_group;
};

// Toggles of which at most one is on: turning one on turns the others off. Unless switching off is allowed,
// a tap on the one that is on leaves it on.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return m_allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
  bool AnyTogglesOn() const;
  // The toggles that are on (at most one, unless states were set without the group).
  std::vector<Toggle*> ActiveToggles() const;

  // Called by the toggles.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle);

 private:
  std::vector<Ref<Toggle>> m_toggles;
  bool m_allowSwitchOff = false;
};

}  // namespace engine
