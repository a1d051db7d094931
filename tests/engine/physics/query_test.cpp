/*
 * Checks the world's casts and overlap queries, first against placed shapes with known distances,
 * then against the simulation itself. The middle test casts a circle, launches a real ball along
 * the same line and steps the world until the ball's first contact, which must match the cast in
 * collider, point and normal. The last test changes pose, scale and enabled state and queries
 * again without a step in between, so queries must not depend on stepping.
 */
#include <cmath>
#include <random>

#include "world_fixture.h"

namespace engine::physics {
namespace {

using testing::Direction;

class Queries : public testing::PhysicsWorld {};

TEST_F(Queries, RayCastsFindTheNearestOrAllAlongTheRay) {
  const ColliderId near = Box({3, 0}, {0.5f, 0.5f});
  const ColliderId far = Box({6, 0}, {0.5f, 0.5f}, 0.785f);
  const ColliderId other = Box({9, 0}, {0.5f, 0.5f}, 0, BodyKind::Static, 5);
  const ColliderId pickup = Trigger({1, 0}, {0.1f, 0.1f});

  // The direction has length 2, yet the distance must come out in world units: the box's left side
  // is at 3 - 0.5 = 2.5. The trigger at x = 1 is nearer and has to be filtered out.
  const auto hit = world.RayCast({0, 0}, {2, 0}, kUnlimited, {.triggers = false});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_FLOAT_EQ(hit->distance, 2.5f);
  EXPECT_FLOAT_EQ(hit->normal.x, -1);
  EXPECT_FLOAT_EQ(hit->point.x, 2.5f);

  // Triggers take part by default, and hits come sorted by distance, not by the order of creation.
  const auto all = world.RayCastAll({0, 0}, {1, 0}, kUnlimited);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].collider, pickup);
  EXPECT_EQ(all[1].collider, near);
  EXPECT_EQ(all[2].collider, far);
  EXPECT_NEAR(all[2].distance, 6 - std::sqrt(0.5f), 1e-3f);  // the turned box's corner
  EXPECT_EQ(all[3].collider, other);

  EXPECT_EQ(world.RayCastAll({0, 0}, {1, 0}, kUnlimited, {.layerMask = 1u << 5}).size(), 1u);
  EXPECT_FALSE(world.RayCast({0, 0}, {1, 0}, 2.4f, {.triggers = false}));  // stops short of the first box
  EXPECT_FALSE(world.RayCast({0, 0}, {-1, 0}, kUnlimited));
  // A ray that starts inside a collider finds it at once.
  const auto inside = world.RayCast({3, 0}, {1, 0}, 10);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->collider, near);
  EXPECT_EQ(inside->distance, 0);
}

// The aim guide's cast and a real ball agree on where the ball first touches, wherever it aims.
TEST_F(Queries, ACircleCastForeseesWhereABallBounces) {
  Walls({9, 14});
  const Vec2 triangle[] = {{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.5f}};
  for (int i = 0; i < 8; ++i) {
    const float x = 1 + static_cast<float>(i);
    if (i % 2 == 0) {
      Box({x, 8}, {0.5f, 0.25f});  // a flush row with gaps
    } else {
      world.AddCollider(Body(BodyKind::Static, {x, 10}, 0.2f * static_cast<float>(i)),
                        {.shape = Shape::Polygon(triangle, 3)});
    }
  }
  std::mt19937 random(5);
  std::uniform_real_distribution<float> aim(15, 165);
  const Vec2 start{4.5f, 0.5f};
  const float r = 0.17f;
  for (int shot = 0; shot < 100; ++shot) {
    const Vec2 d = Direction(aim(random));
    // The cast comes before the ball is created, as the ball's own collider would otherwise sit at
    // the start of the cast.
    const auto cast = world.CircleCast(start, r, d, kUnlimited, {.triggers = false});
    ASSERT_TRUE(cast);
    const BodyId ball = Ball(start, {d.x * 15, d.y * 15}, r);
    Event begin;
    bool found = false;
    // At speed 15 and 0.02 a step, 200 steps cover 60 units, far more than the field's diagonal of
    // about 16.6, so each ball has time to touch something.
    for (int step = 0; step < 200 && !found; ++step) {
      world.Step();
      while (!found && world.PopEvent(begin))
        found = begin.kind == EventKind::ContactBegin && begin.selfBody == ball;
    }
    ASSERT_TRUE(found) << shot;
    EXPECT_EQ(begin.other, cast->collider) << shot;
    EXPECT_NEAR(begin.point.x, cast->point.x, 1e-4f) << shot;
    EXPECT_NEAR(begin.point.y, cast->point.y, 1e-4f) << shot;
    EXPECT_NEAR(begin.normal.x, cast->normal.x, 1e-4f) << shot;
    EXPECT_NEAR(begin.normal.y, cast->normal.y, 1e-4f) << shot;
    world.DestroyBody(ball);
  }
}

TEST_F(Queries, OverlapsSeePoseAndScaleChangesAtOnce) {
  const ColliderId box = Box({0, 0}, {0.5f, 0.5f}, 0, BodyKind::Dynamic);
  const ColliderId pickup = Trigger({3, 0}, {0.2f, 0.2f});
  EXPECT_EQ(world.OverlapPoint({0.4f, 0.4f}).size(), 1u);
  EXPECT_TRUE(world.OverlapPoint({0.6f, 0}).empty());
  // A box turned by 45 degrees reaches the corner region that an upright one would miss.
  EXPECT_TRUE(world.OverlapBox({0.9f, 0}, {0.3f, 0.3f}, 0).empty());
  // Upright, the query box starts at x = 0.9 - 0.3 = 0.6. Turned, its corner reaches 0.3 *
  // sqrt(2), about 0.424, to x = 0.476, inside the box's edge at 0.5.
  EXPECT_EQ(world.OverlapBox({0.9f, 0}, {0.3f, 0.3f}, 0.785f).size(), 1u);
  EXPECT_EQ(world.OverlapCircle({3, 0.3f}, 0.2f).size(), 1u);
  EXPECT_TRUE(world.OverlapCircle({3, 0.3f}, 0.2f, {.triggers = false}).empty());

  world.SetPose(world.BodyOf(box), {{10, 0}, 0});
  EXPECT_TRUE(world.OverlapPoint({0.4f, 0.4f}).empty());
  EXPECT_EQ(world.OverlapPoint({10.4f, 0.4f})[0].collider, box);
  // The half width grows from 0.5 to 1.5, so the box now reaches x = 11.5 and covers 11.4.
  world.SetScale(box, {3, 1});
  EXPECT_EQ(world.OverlapPoint({11.4f, 0}).size(), 1u);
  world.SetEnabled(pickup, false);
  EXPECT_TRUE(world.OverlapCircle({3, 0.3f}, 0.2f).empty());
}

}  // namespace
}  // namespace engine::physics
