/*
 * Derives canvas width, corner width and trail width from the screen's aspect, with the canvas
 * height fixed at 1280.
 */
#include "ball_drop/field/canvas_fit.h"

namespace ball_drop {
namespace {

constexpr float kGameAspect = 0.5625f;  // 9:16
constexpr float kGameLimitWidth = 720;
constexpr float kCornerRoom = 224;  // the play-video offer, 200 wide, and its margin of 24

float Aspect(platform::SizeI screen) {
  return screen.h > 0 ? static_cast<float>(screen.w) / static_cast<float>(screen.h) : kGameAspect;
}

}  // namespace

engine::Vec2 CanvasSizeFor(platform::SizeI screen) {
  float aspect = Aspect(screen);
  // A 1920 by 1080 screen gets a width of about 2276; 9:16 and narrower stay at 720.
  if (aspect > kGameAspect) return {aspect * kGameLimitWidth / kGameAspect, 1280};
  return {kGameLimitWidth, 1280};
}

float CornerWidth(float canvasWidth) {
  // Both corners must fit beside the game, so the full width counts from 1168 up.
  return canvasWidth - kGameLimitWidth >= 2 * kCornerRoom ? canvasWidth : kGameLimitWidth;
}

float TrailStartWidth(float trailWidth, platform::SizeI screen) {
  // The factor is 0.9 at 9:16 and wider, where aspect and canvas width cancel out; at 1:2 it is
  // 0.8.
  return trailWidth * (Aspect(screen) * 1.6f * (kGameLimitWidth / CanvasSizeFor(screen).x));
}

}  // namespace ball_drop
