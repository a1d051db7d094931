#pragma once
#include "engine/animation/tween_target.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace QIB::UI {

// A canvas group's alpha as a tween target, set without ending the tween that drives it.
engine::TweenTarget<float> GroupAlphaOf(engine::CanvasGroup& group);
// The same for an image's or a text's own alpha.
engine::TweenTarget<float> GraphicAlphaOf(engine::Graphic& graphic);

}  // namespace QIB::UI
