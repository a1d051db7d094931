/*
 * Adds a child object carrying one text, styled from the spec.
 */
#include "hub_services/look/label.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace hub_services::look {

engine::Text& Label(engine::Object& parent, const LabelSpec& spec) {
  engine::Object& object = Node(parent, spec.name, spec.place);
  auto& text = object.Add<engine::Text>();
  text.SetText(spec.text);
  text.SetFontSize(spec.size);
  text.SetColor(spec.colour);
  text.SetAlignment(spec.align);
  // Text too long for its place may shrink, but to no less than half: 40 stops at 20.
  text.SetBestFit(true, spec.size * 0.5f);
  text.SetRaycastTarget(spec.takesPointer);
  return text;
}

}  // namespace hub_services::look
