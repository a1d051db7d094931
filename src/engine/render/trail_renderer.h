#pragma once
#include <deque>
#include <vector>

#include "engine/render/drawable.h"
#include "platform/renderer.h"

namespace engine {

// A fading ribbon behind a moving object: points older than Time() drop off the end.
class TrailRenderer : public Drawable {
 public:
  float Time() const { return m_time; }
  void SetTime(float seconds) { m_time = seconds; }
  void SetWidth(float start, float end) { m_startWidth = start, m_endWidth = end; }
  void SetColours(Color start, Color end) { m_startColour = start, m_endColour = end; }
  void SetColor(Color colour);
  // Points are added when the object has moved at least this far.
  void SetMinVertexDistance(float distance) { m_minDistance = distance; }
  void Clear() { m_points.clear(); }
  bool Emitting() const { return m_emitting; }
  void SetEmitting(bool emitting) { m_emitting = emitting; }
  int PointCount() const { return static_cast<int>(m_points.size()); }

  void OnEnable() override { m_points.clear(); }
  void OnLateUpdate() override;
  void Draw(const WorldView& view) override;

 private:
  struct Point {
    Vec2 position;
    double born = 0;
  };
  std::deque<Point> m_points;
  float m_time = 0.3f;
  float m_startWidth = 0.2f, m_endWidth = 0;
  Color m_startColour = Color::White(), m_endColour = Color::White().WithAlpha(0);
  float m_minDistance = 0.05f;
  bool m_emitting = true;
};

// A polyline of world points with a width: guides and rays.
class LineRenderer : public Drawable {
 public:
  void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetWidth(float width) { m_width = width; }
  void SetColor(Color colour) { m_colour = colour; }
  // Points are in the object's space when true, else in the world.
  void SetLocal(bool local) { m_local = local; }
  void Draw(const WorldView& view) override;

 private:
  std::vector<Vec2> m_points;
  float m_width = 0.05f;
  Color m_colour = Color::White();
  bool m_local = false;
};

// Builds the triangles of a ribbon through pixel points, with a width and colour at each.
void StripTriangles(const std::vector<Vec2>& pixels, const std::vector<float>& widths,
                    const std::vector<Color>& colours, std::vector<platform::Vertex>& out);

}  // namespace engine
