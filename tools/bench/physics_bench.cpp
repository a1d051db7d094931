// Volleys of balls among 99 flush bricks: the exact sweep against the same scene on solver bodies.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/world.h"

namespace {

using engine::physics::BodyKind;
using engine::physics::Shape;
using engine::physics::Vec2;

// Times one physics step of the same scene in two engines. Field and Launches give both benchmarks
// identical bricks, start points and velocities, and each benchmark builds its world before the
// timed loop. The balls keep flying from one iteration to the next, so the time is an average over
// a volley in motion, not over its first step.
constexpr float kWidth = 9;
constexpr float kHeight = 16;
constexpr float kRadius = 0.17f;
constexpr float kSpeed = 15;

// Extents are halves, as b2PolygonShape::SetAsBox takes them: half {0.5, 0.25} is a brick 1 wide
// and 0.5 high.
struct Brick {
  Vec2 centre;
  Vec2 half;
};

// Walls, then 11 rows of 9 flush bricks half a unit apart.
std::vector<Brick> Field() {
  // The inner faces lie on x = 0, x = 9, y = 0 and y = 16; the extra 2 in the long half extents
  // makes the walls overlap at the corners.
  std::vector<Brick> bricks{{{-1, kHeight / 2}, {1, kHeight / 2 + 2}},
                            {{kWidth + 1, kHeight / 2}, {1, kHeight / 2 + 2}},
                            {{kWidth / 2, -1}, {kWidth / 2 + 2, 1}},
                            {{kWidth / 2, kHeight + 1}, {kWidth / 2 + 2, 1}}};
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 9; ++column) {
      // Row 0 spans y 5.0 to 5.5 and row 1 starts at 6.0; nine unit-wide bricks fill the width, so
      // balls also meet the seams between neighbours.
      bricks.push_back({{0.5f + static_cast<float>(column), 5.25f + static_cast<float>(row)}, {0.5f, 0.25f}});
    }
  }
  return bricks;
}

// Start points in the open space below the bricks and in the gaps between rows, with directions.
std::vector<std::pair<Vec2, Vec2>> Launches(int count) {
  // The fixed seed repeats the same launches in both benchmarks.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(0.3f, kWidth - 0.3f);
  std::uniform_real_distribution<float> angle(0, 6.2831853f);
  std::uniform_int_distribution<int> lane(-1, 10);
  std::vector<std::pair<Vec2, Vec2>> launches;
  for (int i = 0; i < count; ++i) {
    const int row = lane(random);
    // Lane 0 starts at 5.75, the middle of the gap from 5.5 to 6.0, which leaves a ball of radius
    // 0.17 a clearance of 0.08 on either side; lane -1 is the open space.
    const float y = row < 0 ? 2.5f : 5.75f + static_cast<float>(row);
    const float a = angle(random);
    launches.push_back({{x(random), y}, {std::cos(a) * kSpeed, std::sin(a) * kSpeed}});
  }
  return launches;
}

void SweptBalls(benchmark::State& state) {
  engine::physics::World world({.gravity = {0, 0}});
  for (const Brick& brick : Field()) {
    const auto body = world.CreateBody({.kind = BodyKind::Static, .pose = {brick.centre, 0}});
    world.AddCollider(body, {.shape = Shape::Box(brick.half)});
  }
  for (const auto& [at, velocity] : Launches(static_cast<int>(state.range(0)))) {
    const auto ball = world.CreateBody({.kind = BodyKind::Swept, .pose = {at, 0}, .velocity = velocity});
    world.AddCollider(ball, {.shape = Shape::Circle(kRadius), .layer = 1});
  }
  engine::physics::Event event;
  for ([[maybe_unused]] auto _ : state) {
    world.Step();
    // Draining the events is part of the timed work; the solver benchmark installs no contact
    // listener and has no such loop.
    while (world.PopEvent(event))
      benchmark::DoNotOptimize(event);
  }
}

// The same scene as bodies of the solver: elastic, frictionless, without gravity, blind to each other.
void SolverBalls(benchmark::State& state) {
  b2World world({0, 0});
  for (const Brick& brick : Field()) {
    b2BodyDef def;
    def.position.Set(brick.centre.x, brick.centre.y);
    b2PolygonShape shape;
    shape.SetAsBox(brick.half.x, brick.half.y);
    world.CreateBody(&def)->CreateFixture(&shape, 0);
  }
  for (const auto& [at, velocity] : Launches(static_cast<int>(state.range(0)))) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(at.x, at.y);
    def.linearVelocity.Set(velocity.x, velocity.y);
    def.bullet = true;
    b2CircleShape shape;
    shape.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = 0;
    // Box2D takes the larger restitution of a pair, so 1 here wins over the bricks' default 0.
    fixture.restitution = 1;
    // The smaller threshold of a pair counts, so slow contacts bounce as well.
    fixture.restitutionThreshold = 0;
    // Bricks keep the default category 1, which the mask accepts; another ball's category 2 does
    // not pass it.
    fixture.filter.categoryBits = 2;
    fixture.filter.maskBits = 1;
    world.CreateBody(&def)->CreateFixture(&fixture);
  }
  // At speed 15 a step of 0.02 s moves a ball 0.3, a little less than its diameter of 0.34.
  for ([[maybe_unused]] auto _ : state)
    world.Step(0.02f, 8, 3);
}

BENCHMARK(SweptBalls)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SolverBalls)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
