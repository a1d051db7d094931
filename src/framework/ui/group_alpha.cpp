#include "framework/ui/group_alpha.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace QIB::UI {
namespace {

// Held by a checked reference: the tween reads 0 and writes nothing once the component is gone.
template <class Faded>
engine::TweenTarget<float> AlphaOf(Faded& faded) {
  engine::Ref<Faded> ref(&faded);
  return {.object = engine::Ref<engine::Object>(&faded.GetObject()),
          .property = engine::Animated::Alpha,
          .get = [ref] { return ref ? ref->Alpha() : 0.0f; },
          .set =
              [ref](float alpha) {
                if (ref) ref->SetAlphaRaw(alpha);
              }};
}

}  // namespace

engine::TweenTarget<float> GroupAlphaOf(engine::CanvasGroup& group) {
  return AlphaOf(group);
}

engine::TweenTarget<float> GraphicAlphaOf(engine::Graphic& graphic) {
  return AlphaOf(graphic);
}

}  // namespace QIB::UI
