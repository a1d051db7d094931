/*
 * Turns a Place into rect transform settings. Node creates a child and hands it to Apply, which
 * can run again on the same object to move it; SlicedGround puts a tinted picture on an object
 * that exists already.
 */
#include "hub_services/look/layout.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

namespace hub_services::look {

void Apply(engine::Object& object, const Place& place) {
  // An object without a rect gets one here, so callers need not prepare it.
  engine::RectTransform& rect = object.Rect() ? *object.Rect() : object.MakeRect();
  if (place.stretch) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.Fill(place.inset, place.inset, place.inset, place.inset);
    // A stretched place ends here: its anchor, pivot, position and size are ignored.
    return;
  }
  rect.SetAnchor(place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
}

engine::Object& Node(engine::Object& parent, std::string name, const Place& place) {
  engine::Object& object = parent.CreateChild(std::move(name));
  Apply(object, place);
  return object;
}

engine::Image& SlicedGround(engine::Object& object, std::string_view sprite, engine::Color colour, bool hit) {
  auto& image = object.Add<engine::Image>();
  image.SetSprite(sprite);
  image.SetType(engine::ImageType::Sliced);
  image.SetColor(colour);
  image.SetRaycastTarget(hit);
  return image;
}

}  // namespace hub_services::look
