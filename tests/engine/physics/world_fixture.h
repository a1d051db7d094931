/*
 * Gives physics tests a world without gravity and short calls that fill it with bodies, boxes,
 * triggers, balls and walls. Step moves that world on and drains its event queue, and Of then
 * narrows the events to one kind. gtest builds a new fixture for each test, so no body carries
 * over.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/world.h"

namespace engine::physics::testing {

inline float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}
inline Vec2 Direction(float degrees) {
  const float radians = degrees * 3.14159265358979f / 180.0f;
  return {std::cos(radians), std::sin(radians)};
}

// A world with helpers that read like the scene they build.
class PhysicsWorld : public ::testing::Test {
 protected:
  World world{WorldSettings{.gravity = {0, 0}}};

  BodyId Body(BodyKind kind, Vec2 at, float angle = 0) { return world.CreateBody({.kind = kind, .pose = {at, angle}}); }
  ColliderId Box(Vec2 centre, Vec2 half, float angle = 0, BodyKind kind = BodyKind::Static, int layer = 0) {
    return world.AddCollider(Body(kind, centre, angle), {.shape = Shape::Box(half), .layer = layer});
  }
  ColliderId Trigger(Vec2 centre, Vec2 half, BodyKind kind = BodyKind::Static) {
    return world.AddCollider(Body(kind, centre), {.shape = Shape::Box(half), .trigger = true});
  }
  // Returns the body, where Box and Trigger return the collider. Balls default to layer 1 and
  // boxes to layer 0.
  BodyId Ball(Vec2 at, Vec2 velocity, float radius = 0.17f, int layer = 1) {
    const BodyId body = world.CreateBody({.kind = BodyKind::Swept, .pose = {at, 0}, .velocity = velocity});
    world.AddCollider(body, {.shape = Shape::Circle(radius), .layer = layer});
    return body;
  }
  // Four walls around the rectangle from (0, 0) to size, each thick enough to stop any ball.
  void Walls(Vec2 size) {
    // The half width of 1, centred 1 outside the edge, puts the inner face on the edge itself:
    // this wall spans x from -2 to 0. The extra 2 in the long half makes neighbouring walls
    // overlap, which closes the corners.
    Box({-1, size.y / 2}, {1, size.y / 2 + 2});
    Box({size.x + 1, size.y / 2}, {1, size.y / 2 + 2});
    Box({size.x / 2, -1}, {size.x / 2 + 2, 1});
    Box({size.x / 2, size.y + 1}, {size.x / 2 + 2, 1});
  }
  // Steps once and returns every event that step produced.
  std::vector<Event> Step() {
    world.Step();
    std::vector<Event> events;
    Event event;
    while (world.PopEvent(event))
      events.push_back(event);
    return events;
  }
  // An empty self matches any collider. The kept events stay in the order they came.
  static std::vector<Event> Of(const std::vector<Event>& events, EventKind kind, ColliderId self = {}) {
    std::vector<Event> kept;
    for (const Event& e : events) {
      if (e.kind == kind && (!self || e.self == self)) kept.push_back(e);
    }
    return kept;
  }
};

}  // namespace engine::physics::testing
