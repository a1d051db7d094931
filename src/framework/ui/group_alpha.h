#pragma once
#include "engine/animation/tween_target.h"

namespace engine {
class CanvasGroup;
}

namespace QIB::UI {

// A canvas group's alpha as a tween target, set without ending the tween that drives it.
engine::TweenTarget<float> GroupAlphaOf(engine::CanvasGroup& group);

}  // namespace QIB::UI
