/*
 * Builds the interface tree under a canvas and hands its nodes to the manager added to that same
 * canvas. The layers are siblings under one root, created from bottom to top. The manager exists
 * before the layers do, so its layer fields are filled in only at the end, and the scene builder
 * gets references to the main parts.
 */
#include "framework/ui/ui_root.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/ui/fade_image.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

namespace QIB::UI {
namespace {

namespace look = hub_services::look;

// A full-screen image that takes the pointer, so nothing beneath can be tapped while it shows.
engine::Object& Blocker(engine::Object& parent, const char* name, engine::Color colour) {
  engine::Object& object = look::Node(parent, name, look::Fill());
  auto& image = object.Add<engine::Image>();
  image.SetColor(colour);
  image.SetCoversWindow(true);  // fades and dims reach a wide window's side bars too
  return object;
}

}  // namespace

UiRootParts BuildUiRoot(engine::Object& canvas, const UiRootSpec& spec) {
  auto& manager = canvas.Add<UiManag>();
  manager.SetInitializeOrder(spec.initializeOrder);
  manager.m_ratioConfigs = spec.ratios;
  manager.m_usingSafeCanvas = spec.usingSafeCanvas;

  // The order of the calls that follow is the stacking order: a layer moved up or down here
  // changes what it covers.
  engine::Object& root = look::Node(canvas, "RootLayer", look::Fill());
  engine::Object& hud = look::Node(root, "HudLayer", look::Fill());
  engine::Object& fade = Blocker(root, "Fade", look::palette::night.WithAlpha(0));
  manager.m_fadeController = &fade.Add<FadeImage>();
  engine::Object& popups = look::Node(root, "PopupLayer", look::Fill());
  engine::Object& blank = Blocker(root, "BlankProgress", engine::Color::Clear());
  engine::Object& system = Blocker(root, "SystemProgress", look::palette::dim);
  // A child of the overlay, so the label shows and hides with it.
  look::Label(system, {.name = "Loading", .text = "...", .size = 64});
  // Hangs on the canvas, outside the root layer, and is inactive, so whatever is parked beneath it
  // stays hidden whatever its own active flag says.
  engine::Object& storage = look::Node(canvas, "PopupStorage", look::Fill());
  storage.SetActive(false);

  manager.m_rootLayer = &root;
  manager.m_hudLayer = &hud;
  manager.m_popupLayer = &popups;
  manager.m_popupStorage = &storage;
  manager.m_blankProgressBar = &blank;
  manager.m_systemProgressBar = &system;
  return {manager, root, hud, popups};
}

}  // namespace QIB::UI
