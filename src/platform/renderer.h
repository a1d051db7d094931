#pragma once
#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace platform {

// A texture living in the drawing device; 0 is none.
using TextureId = std::uint32_t;

// One corner of a triangle list, in output pixels.
struct Vertex {
  Vec2 position;
  Rgba colour;
  Vec2 uv;  // 0..1 over the texture; ignored when drawn without one
};

enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// How a draw blends with what lies beneath.
enum class Blend : std::uint8_t { Alpha, Additive };

// The drawing device: a window's renderer or an off-screen surface. All positions are output pixels,
// y down, as the device sees them; the engine's camera does the mapping.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual SizeI OutputSize() const = 0;
  virtual TextureId CreateTexture(const Image& image) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual SizeI TextureSize(TextureId texture) const = 0;
  virtual void Clear(Rgba colour) = 0;
  // Draws part of a texture (all of it when source is empty) into target, turned clockwise by angle
  // degrees about centre (relative to target's corner), tinted by colour.
  virtual void DrawTexture(TextureId texture, const std::optional<RectF>& source, const RectF& target, float angle,
                           Vec2 centre, Rgba colour, Flip flip, Blend blend) = 0;
  // Draws a triangle list; texture may be 0.
  virtual void DrawTriangles(TextureId texture, const Vertex* vertices, int count, Blend blend) = 0;
  virtual void FillRect(const RectF& rect, Rgba colour) = 0;
  // Limits drawing to a rectangle, or lifts the limit.
  virtual void SetClip(const std::optional<RectI>& clip) = 0;
  // Reads the whole output back, for screenshots.
  virtual Image ReadPixels() = 0;
  // Shows the frame.
  virtual void Present() = 0;
  // False for a device that takes every draw and keeps no pixels: what would only be drawn need not be made.
  virtual bool DrawsPixels() const { return true; }
};

}  // namespace platform
