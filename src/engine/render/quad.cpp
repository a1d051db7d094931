/*
 * Turns sprites and local rectangles into textured draws on the renderer. The sprite functions ask
 * the library for a texture sized to the pixels to be covered, then cut the picture into source
 * parts. Whole, filled and rotated sliced pictures go through DrawQuad, which works out size,
 * angle and mirroring from the map; upright slices and radial fans call the renderer themselves.
 * Local y points up while pixel and source rows run down, so vertical coordinates are reversed on
 * the way.
 */
#include "engine/render/quad.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace engine {

// Measures the mapped unit axes, so rotation does not change the result and the sign of a mirrored
// axis is lost.
Vec2 PixelScale(const Affine& toPixel) {
  return {toPixel.ApplyVector({1, 0}).Length(), toPixel.ApplyVector({0, 1}).Length()};
}

void DrawQuad(platform::Renderer& renderer, platform::TextureId texture, const std::optional<platform::RectF>& source,
              const Rect& local, const Affine& toPixel, Color colour, platform::Blend blend) {
  if (!texture || colour.a <= 0) return;
  Vec2 ax = toPixel.ApplyVector({1, 0});
  Vec2 ay = toPixel.ApplyVector({0, 1});
  // The renderer takes an unrotated rectangle plus an angle, so the size comes from the axis
  // lengths and the rotation from the x axis alone.
  float width = ax.Length() * local.w, height = ay.Length() * local.h;
  if (width < 0.01f || height < 0.01f) return;
  float angle = std::atan2(ax.y, ax.x) * kRadToDeg;
  // On the screen local +y points up, which is -y in pixels; the other way means the picture is mirrored.
  bool mirrored = Cross(ax, ay) > 0;
  // The rectangle is laid around the mapped centre and turned about its own middle. A picture
  // mirrored left to right has axes such as (-50, 0) and (0, -50): their cross product is 2500,
  // the angle is 180 degrees, and the vertical flip together with that half turn gives the
  // left-right mirror.
  Vec2 centre = toPixel.Apply(local.Centre());
  platform::RectF target{centre.x - width / 2, centre.y - height / 2, width, height};
  renderer.DrawTexture(texture, source, target, angle, {width / 2, height / 2}, colour.ToRgba(),
                       mirrored ? platform::Flip::Vertical : platform::Flip::None, blend);
}

void DrawSprite(platform::Renderer& renderer, SpriteLibrary& sprites, const Sprite& sprite, const Rect& local,
                const Affine& toPixel, Color colour, bool sliced, float unitsPerPicture, platform::Blend blend) {
  Vec2 scale = PixelScale(toPixel);
  // Without slicing the whole picture is stretched over the rectangle, and unitsPerPicture plays
  // no part.
  if (!sliced || !sprite.slice.Any()) {
    platform::TextureId texture = sprites.Texture(sprite, scale.x * local.w, scale.y * local.h);
    DrawQuad(renderer, texture, std::nullopt, local, toPixel, colour, blend);
    return;
  }
  // Rasterise at the pixels that one picture unit covers, so corners are drawn one to one.
  float pixelsPerPicture = std::max(scale.x, scale.y) * unitsPerPicture;
  // The size follows the picture, not the rectangle, so resizing a panel at the same scale asks
  // for the same texture. A picture 100 units wide, at 0.01 local units each and 80 pixels per
  // local unit, asks for 80 pixels.
  platform::TextureId texture =
      sprites.Texture(sprite, sprite.size.x * pixelsPerPicture, sprite.size.y * pixelsPerPicture);
  if (!texture) return;
  platform::SizeI pixels = renderer.TextureSize(texture);
  // The library may return a texture of another size than the one asked for, so the insets are
  // scaled by its real size: 96 pixels for an 80 unit picture makes kx 1.2, and a left inset of 10
  // becomes 12 source pixels.
  float kx = static_cast<float>(pixels.w) / sprite.size.x, ky = static_cast<float>(pixels.h) / sprite.size.y;
  const SpriteSlice& s = sprite.slice;
  // Corners shrink together when the rectangle is smaller than they are.
  float fit = std::min({1.0f, local.w / ((s.left + s.right) * unitsPerPicture + 1e-6f),
                        local.h / ((s.top + s.bottom) * unitsPerPicture + 1e-6f)});
  // Insets of 20 and 20 in a rectangle 20 wide, at one unit per picture unit, give a fit of 0.5
  // and corners 10 wide, leaving no middle. One factor serves both axes, so corners keep their
  // proportions. The source insets below are not shrunk.
  float l = s.left * unitsPerPicture * fit, r = s.right * unitsPerPicture * fit;
  float b = s.bottom * unitsPerPicture * fit, t = s.top * unitsPerPicture * fit;
  // Four cut lines on each axis bound three columns and three rows; index 0 is the left or bottom
  // edge. The vs values fall as ys rise, which keeps the two in step.
  float xs[4] = {local.x, local.x + l, local.x + local.w - r, local.x + local.w};
  float ys[4] = {local.y, local.y + b, local.y + local.h - t, local.y + local.h};
  float us[4] = {0, s.left * kx, static_cast<float>(pixels.w) - s.right * kx, static_cast<float>(pixels.w)};
  // Source rows run from the top of the picture.
  float vs[4] = {static_cast<float>(pixels.h), static_cast<float>(pixels.h) - s.bottom * ky, s.top * ky, 0};
  bool upright = std::fabs(toPixel.b) < 1e-6f && std::fabs(toPixel.c) < 1e-6f && toPixel.a > 0 && toPixel.d < 0;
  if (upright) {
    // Whole pixels on both sides, shared by neighbouring pieces, so no seam shows between them at any scale.
    float px[4], py[4];
    // Each cut line is rounded once and used by the pieces on both sides of it. Lines at 10.4 and
    // 20.6 become 10 and 21, and the next piece starts at 21 too.
    for (int i = 0; i < 4; ++i) {
      px[i] = std::round(toPixel.Apply({xs[i], 0}).x);
      py[i] = std::round(toPixel.Apply({0, ys[i]}).y);
      us[i] = std::round(us[i]);
      vs[i] = std::round(vs[i]);
    }
    platform::Rgba rgba = colour.ToRgba();
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Row 0 is the bottom one, and its upper edge has the smaller pixel y, so the top comes
        // from row + 1 and the height is the lower edge minus the upper.
        platform::RectF target{px[col], py[row + 1], px[col + 1] - px[col], py[row] - py[row + 1]};
        platform::RectF source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
        // An inset of zero, or a middle squeezed out by the corners, leaves an empty piece that is
        // skipped.
        if (target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0) continue;
        renderer.DrawTexture(texture, source, target, 0, {}, rgba, platform::Flip::None, blend);
      }
    }
    return;
  }
  // Rotated or mirrored maps cannot be snapped to whole pixels, so each piece goes through
  // DrawQuad, which turns it about its own centre.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      platform::RectF source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      if (piece.w <= 0 || piece.h <= 0 || source.w <= 0 || source.h <= 0) continue;
      // Overlap the pieces by a hair so no seam shows between them.
      Rect padded{piece.x - 0.01f / scale.x, piece.y - 0.01f / scale.y, piece.w + 0.02f / scale.x,
                  piece.h + 0.02f / scale.y};
      DrawQuad(renderer, texture, source, padded, toPixel, colour, blend);
    }
  }
}

void DrawSpriteFilled(platform::Renderer& renderer, SpriteLibrary& sprites, const Sprite& sprite, const Rect& local,
                      const Affine& toPixel, Color colour, float amount, FillOrigin origin) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  Vec2 scale = PixelScale(toPixel);
  // The texture is sized for the full rectangle, whatever the amount, so a moving bar does not ask
  // for a new size at each step.
  platform::TextureId texture = sprites.Texture(sprite, scale.x * local.w, scale.y * local.h);
  if (!texture) return;
  platform::SizeI pixels = renderer.TextureSize(texture);
  float pw = static_cast<float>(pixels.w), ph = static_cast<float>(pixels.h);
  Rect part = local;
  platform::RectF source{0, 0, pw, ph};
  // The rectangle and the source are cut by the same share, so the picture is uncovered rather
  // than squeezed. From the right, an amount of 0.25 on a width of 100 starts 75 along and is 25
  // wide, with the source starting at three quarters of the texture.
  switch (origin) {
    case FillOrigin::Left:
      part.w *= amount;
      source.w *= amount;
      break;
    case FillOrigin::Right:
      part.x += local.w * (1 - amount);
      part.w *= amount;
      source.x = pw * (1 - amount);
      source.w *= amount;
      break;
    case FillOrigin::Bottom:
      part.h *= amount;
      // The bottom of the picture is at the end of the source rows, so filling from the bottom
      // moves the source start, while filling from the top moves the rectangle instead.
      source.y = ph * (1 - amount);
      source.h *= amount;
      break;
    case FillOrigin::Top:
      part.y += local.h * (1 - amount);
      part.h *= amount;
      source.h *= amount;
      break;
  }
  DrawQuad(renderer, texture, source, part, toPixel, colour);
}

void DrawSpriteRadial(platform::Renderer& renderer, SpriteLibrary& sprites, const Sprite& sprite, const Rect& local,
                      const Affine& toPixel, Color colour, float amount, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  Vec2 scale = PixelScale(toPixel);
  platform::TextureId texture = sprites.Texture(sprite, scale.x * local.w, scale.y * local.h);
  if (!texture) return;
  // A fan from the centre: one triangle every few degrees of the swept angle.
  int steps = std::max(2, static_cast<int>(std::ceil(amount * 72)));
  // A full circle takes 72 triangles of 5 degrees each and a quarter takes 18; small amounts still
  // get two.
  std::vector<platform::Vertex> vertices;
  vertices.reserve(static_cast<size_t>(steps) * 3);
  platform::Rgba rgba = colour.ToRgba();
  Vec2 centre = local.Centre();
  // Fraction 0 points up. Clockwise, 0.25 gives an angle of -90 degrees and the direction (1, 0),
  // which is right.
  auto corner = [&](float fraction) {
    float angle = (clockwise ? -1.0f : 1.0f) * fraction * 2 * kPi;
    Vec2 dir{-std::sin(angle), std::cos(angle)};
    // Out to the rectangle's edge along dir.
    float reach = std::min(std::fabs(dir.x) > 1e-6f ? (local.w / 2) / std::fabs(dir.x) : 1e9f,
                           std::fabs(dir.y) > 1e-6f ? (local.h / 2) / std::fabs(dir.y) : 1e9f);
    return centre + dir * reach;
  };
  auto vertex = [&](Vec2 at) {
    Vec2 pixel = toPixel.Apply(at);
    // Texture coordinates run from 0 to 1 with v downwards, hence the reversed y.
    platform::Vec2 uv{(at.x - local.x) / local.w, 1 - (at.y - local.y) / local.h};
    return platform::Vertex{{pixel.x, pixel.y}, rgba, uv};
  };
  // Neighbouring triangles compute their shared edge from the same fraction, so the fan has no
  // gaps.
  for (int i = 0; i < steps; ++i) {
    float a0 = amount * static_cast<float>(i) / static_cast<float>(steps);
    float a1 = amount * static_cast<float>(i + 1) / static_cast<float>(steps);
    vertices.push_back(vertex(centre));
    vertices.push_back(vertex(corner(a0)));
    vertices.push_back(vertex(corner(a1)));
  }
  renderer.DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), platform::Blend::Alpha);
}

}  // namespace engine
