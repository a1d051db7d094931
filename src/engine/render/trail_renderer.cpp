/*
 * Draws ribbons of coloured triangles with no texture, for trails that fade and for plain
 * polylines. Both renderers turn their points into pixels, widths and colours, and StripTriangles
 * turns those into vertices. A trail gathers its points in OnLateUpdate, after the frame's
 * movement in OnUpdate, while a line draws the points it was given.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/render/quad.h"
#include "engine/scene/engine.h"
#include "platform/renderer.h"

namespace engine {

void StripTriangles(const std::vector<Vec2>& pixels, const std::vector<float>& widths,
                    const std::vector<Color>& colours, std::vector<platform::Vertex>& out) {
  // The three input lists must be equally long, as they are read by the same index; fewer than two
  // points leave out empty.
  out.clear();
  if (pixels.size() < 2) return;
  std::vector<Vec2> left, right;
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, so a corner's edge
    // splits the turn: for (0,0), (10,0), (10,10) the middle one is (10,10). An end point stands
    // in for its missing neighbour.
    Vec2 along = (i + 1 < pixels.size() ? pixels[i + 1] : pixels[i]) - (i > 0 ? pixels[i - 1] : pixels[i]);
    Vec2 side = Vec2{-along.y, along.x}.Normalized() * (widths[i] / 2);
    left.push_back(pixels[i] + side);
    right.push_back(pixels[i] - side);
  }
  auto vertex = [&](Vec2 at, size_t i) { return platform::Vertex{{at.x, at.y}, colours[i].ToRgba(), {0, 0}}; };
  // Two triangles a segment: 3 points give 12 vertices.
  for (size_t i = 0; i + 1 < pixels.size(); ++i) {
    out.push_back(vertex(left[i], i));
    out.push_back(vertex(right[i], i));
    out.push_back(vertex(left[i + 1], i + 1));
    out.push_back(vertex(right[i], i));
    out.push_back(vertex(right[i + 1], i + 1));
    out.push_back(vertex(left[i + 1], i + 1));
  }
}

void TrailRenderer::SetColor(Color colour) {
  m_startColour = colour;
  m_endColour = colour.WithAlpha(0);
}

void TrailRenderer::OnLateUpdate() {
  double now = GetEngine().GetTime().time;
  // Points are added in time order, so the oldest is in front and the loop can stop at the first
  // young one. This runs even when not emitting, so the tail still fades out.
  while (!m_points.empty() && now - m_points.front().born > m_time)
    m_points.pop_front();
  if (!m_emitting) return;
  Vec2 here = GetTransform().Position();
  if (m_points.empty() || Distance(m_points.back().position, here) >= m_minDistance) m_points.push_back({here, now});
}

void TrailRenderer::Draw(const WorldView& view) {
  if (m_points.empty()) return;
  double now = GetEngine().GetTime().time;
  std::vector<Vec2> pixels;
  std::vector<float> widths;
  std::vector<Color> colours;
  auto add = [&](Vec2 world, double born) {
    // With a time of 0.3 s, a point born 0.15 s ago has age 0.5, and widths 0.2 to 0 give it 0.1.
    float age = m_time > 0 ? static_cast<float>((now - born) / m_time) : 1;  // 0 at the head, 1 at the tail
    pixels.push_back(view.worldToPixel.Apply(world));
    widths.push_back(Lerp(m_startWidth, m_endWidth, Clamp01(age)) * view.pixelsPerWorldUnit);
    colours.push_back(Lerp(m_startColour, m_endColour, Clamp01(age)));
  };
  for (const Point& point : m_points)
    add(point.position, point.born);
  // The ribbon is joined to where the object is now, which may be less than the minimum distance
  // from the last point.
  add(GetTransform().Position(), now);
  std::reverse(pixels.begin(), pixels.end());
  std::reverse(widths.begin(), widths.end());
  std::reverse(colours.begin(), colours.end());
  std::vector<platform::Vertex> vertices;
  StripTriangles(pixels, widths, colours, vertices);
  if (!vertices.empty())
    view.renderer.DrawTriangles(0, vertices.data(), static_cast<int>(vertices.size()), platform::Blend::Alpha);
}

void LineRenderer::Draw(const WorldView& view) {
  if (m_points.size() < 2) return;
  Affine toPixel = m_local ? view.worldToPixel * GetTransform().WorldMatrix() : view.worldToPixel;
  // A local line's width grows with the object's scale, taken from its x axis.
  float scale = m_local ? PixelScale(toPixel).x : view.pixelsPerWorldUnit;
  std::vector<Vec2> pixels;
  pixels.reserve(m_points.size());
  for (Vec2 point : m_points)
    pixels.push_back(toPixel.Apply(point));
  std::vector<float> widths(pixels.size(), m_width * scale);
  std::vector<Color> colours(pixels.size(), m_colour);
  std::vector<platform::Vertex> vertices;
  StripTriangles(pixels, widths, colours, vertices);
  view.renderer.DrawTriangles(0, vertices.data(), static_cast<int>(vertices.size()), platform::Blend::Alpha);
}

}  // namespace engine
