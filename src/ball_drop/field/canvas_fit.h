#pragma once
#include "engine/support/math.h"
#include "platform/geometry.h"

namespace ball_drop {

// The canvas's reference resolution for a screen: 720 x 1280, widened on screens wider than 9:16 to
// 1280 x the screen's aspect, so that the design's height always fills the screen.
engine::Vec2 CanvasSizeFor(platform::SizeI screen);

// The width the play screen's corner controls stand in, for a canvas this wide: the field's, or the whole
// canvas once it leaves room beside the field for the widest of them, so that none straddles the field's edge.
float CornerWidth(float canvasWidth);

// A ball's trail start width for a skin's trail width: the same on every screen against the field,
// which fills the canvas's height.
float TrailStartWidth(float trailWidth, platform::SizeI screen);

}  // namespace ball_drop
