#pragma once
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/template_library.h"
#include "framework/ui/localize.h"
#include "framework/ui/ui_layer.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "ricochet/screens/reading_edge.h"

// Small pieces shared by the builders of the game's screens.
namespace Ricochet::parts {

// A place hanging from the top centre, y units down and x across.
inline hub_services::look::Place Top(float y, engine::Vec2 size, float x = 0) {
  return {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, -y}, .size = size};
}
// A place standing on the bottom centre, y units up and x across.
inline hub_services::look::Place Bottom(float y, engine::Vec2 size, float x = 0) {
  return {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {x, y}, .size = size};
}

// A place in a corner of the 720-wide column that the board and the map are drawn in, not of the window: a
// wide window widens a layer's root past the column, and the window's corners would leave controls off the
// picture. corner is the pivot, (0, 1) for the top left; offset is measured from that corner of the column.
inline hub_services::look::Place Corner(engine::Vec2 corner, engine::Vec2 offset, engine::Vec2 size) {
  constexpr float kHalfColumn = 360;
  return {.anchor = {0.5f, corner.y},
          .pivot = corner,
          .position = {offset.x + (corner.x < 0.5f ? -kHalfColumn : kHalfColumn), offset.y},
          .size = size};
}

// Registers a layer's template under the name the UI manager opens it by. Its start-aligned texts follow
// the reading direction of the player's language.
inline void Register(const std::string& name, std::function<void(engine::Object&)> build) {
  QIB::TemplateLibrary::Register("UI/" + name, engine::Template{name, [build = std::move(build)](engine::Object& root) {
                                                                  build(root);
                                                                  ReadingEdge::Follow(root);
                                                                }});
}

// Makes the template's root a full-screen layer of type L.
template <class L>
L& LayerRoot(engine::Object& root, QIB::UI::UILayer::Type type, bool backKey) {
  root.MakeRect().Fill();
  root.Add<engine::CanvasGroup>();
  auto& layer = root.Add<L>();
  layer.m_layerType = type;
  layer.m_closeByBackkey = backKey;
  return layer;
}

// A handler that calls a method of a component for as long as it lives.
template <class L, class F>
std::function<void()> Call(L& component, F method) {
  engine::Ref<L> self(&component);
  return [self, method] {
    if (L* live = self.Get()) (live->*method)();
  };
}

// Makes a label whose text is a text id show that text in the player's language, now and after a change.
inline engine::Text* Localized(engine::Text* text) {
  if (text) text->GetObject().Add<QIB::UI::Helper::Localize>();
  return text;
}
inline engine::Text& Localized(engine::Text& text) {
  return *Localized(&text);
}
// A label, button or dialog whose text, caption or title is a text id.
inline engine::Text& TextLabel(engine::Object& parent, const hub_services::look::LabelSpec& spec) {
  return Localized(hub_services::look::Label(parent, spec));
}
inline hub_services::look::ButtonParts TextButton(engine::Object& parent, const hub_services::look::ButtonSpec& spec) {
  hub_services::look::ButtonParts parts = hub_services::look::Button(parent, spec);
  Localized(parts.caption);
  return parts;
}
inline hub_services::look::DialogParts TextDialog(engine::Object& canvas, const hub_services::look::DialogSpec& spec) {
  hub_services::look::DialogParts parts = hub_services::look::Dialog(canvas, spec);
  Localized(parts.title);
  return parts;
}

}  // namespace Ricochet::parts

// The names every screen builder reads unqualified; a builder brings them in with `using namespace builder;`
// inside its own unnamed namespace, so they reach no further than that file.
namespace Ricochet::builder {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;
using look::Place;
using look::Style;
using parts::Bottom;
using parts::Call;
using parts::Corner;
using parts::LayerRoot;
using parts::Localized;
using parts::Register;
using parts::TextButton;
using parts::TextDialog;
using parts::TextLabel;
using parts::Top;
}  // namespace Ricochet::builder
