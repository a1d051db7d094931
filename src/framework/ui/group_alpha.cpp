#include "framework/ui/group_alpha.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace QIB::UI {

engine::TweenTarget<float> GroupAlphaOf(engine::CanvasGroup& group) {
  engine::Ref<engine::CanvasGroup> ref(&group);
  return {.object = engine::Ref<engine::Object>(&group.GetObject()),
          .property = engine::Animated::Alpha,
          .get = [ref] { return ref ? ref->Alpha() : 0.0f; },
          .set =
              [ref](float alpha) {
                if (ref) ref->SetAlphaRaw(alpha);
              }};
}

}  // namespace QIB::UI
