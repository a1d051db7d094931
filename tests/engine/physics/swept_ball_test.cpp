#include <cmath>
#include <random>

#include "world_fixture.h"

namespace engine::physics {
namespace {

using testing::Direction;
using testing::Length;

constexpr QueryFilter kBricks{.layerMask = 1u << 0, .triggers = false};

class SweptBalls : public testing::PhysicsWorld {
 protected:
  // A ball is inside a brick when a circle a hair smaller than it still overlaps one.
  bool InsideBrick(BodyId ball, float radius) const {
    return !world.OverlapCircle(world.GetPose(ball).position, radius - 1e-4f, kBricks).empty();
  }
};

// A field like a round's: flush bricks, triangles, turned boxes and circles, a brick that slides on
// its own row, one moved by its pose and one that grows and shrinks. Balls of every direction must
// stay in the field, out of every brick and at their launch speed.
TEST_F(SweptBalls, StayInTheFieldOutOfBricksAndAtTheirSpeed) {
  const Vec2 field{9, 14};
  Walls(field);
  for (int i = 0; i < 7; ++i)
    Box({1.5f + static_cast<float>(i), 11.5f}, {0.5f, 0.25f});  // flush row
  const Vec2 triangle[] = {{-0.4f, -0.3f}, {0.4f, -0.3f}, {0, 0.4f}};
  for (float x : {1.5f, 3.5f, 5.5f, 7.5f}) {
    world.AddCollider(Body(BodyKind::Static, {x, 9}, 0.3f), {.shape = Shape::Polygon(triangle, 3)});
  }
  Box({2, 7}, {0.4f, 0.2f}, 0.52f);
  Box({4.5f, 7}, {0.4f, 0.4f}, 0.785f);
  Box({7, 7}, {0.5f, 0.2f}, 1.05f);
  for (float x : {3.25f, 5.75f})
    world.AddCollider(Body(BodyKind::Static, {x, 7.6f}), {.shape = Shape::Circle(0.3f)});
  const ColliderId slider = Box({4.5f, 5}, {0.6f, 0.25f}, 0, BodyKind::Kinematic);
  const BodyId sliderBody = world.BodyOf(slider);
  world.SetVelocity(sliderBody, {3, 0});
  const ColliderId grower = Box({2.5f, 3}, {0.4f, 0.4f});
  const ColliderId lifted = Box({6.5f, 3}, {0.5f, 0.25f});

  std::mt19937 random(7);
  std::uniform_real_distribution<float> angle(10, 170);
  std::vector<BodyId> balls;
  const float speed = 12;
  for (int i = 0; i < 200; ++i) {
    Vec2 d = Direction(angle(random));
    balls.push_back(Ball({4.5f, 0.4f}, {d.x * speed, d.y * speed}));
  }
  for (int step = 0; step < 1000; ++step) {
    const float t = static_cast<float>(step) * world.StepLength();
    const float x = world.GetPose(sliderBody).position.x;
    if (x > 7.2f) world.SetVelocity(sliderBody, {-3, 0});
    if (x < 1.8f) world.SetVelocity(sliderBody, {3, 0});
    const float grow = 1 + 0.5f * std::sin(t * 3);
    world.SetScale(grower, {grow, grow});
    world.SetPose(world.BodyOf(lifted), {{6.5f, 3 + 0.5f * std::sin(t * 2)}, 0});
    Step();
    for (BodyId ball : balls) {
      const Vec2 at = world.GetPose(ball).position;
      ASSERT_TRUE(at.x > 0 && at.x < field.x && at.y > 0 && at.y < field.y) << "escaped at step " << step;
      ASSERT_FALSE(InsideBrick(ball, 0.17f)) << "inside a brick at step " << step << " at " << at.x << "," << at.y;
      ASSERT_NEAR(Length(world.Velocity(ball)), speed, speed * 1e-6f) << "speed changed at step " << step;
    }
  }
}

// Each ball comes at the seam row from below at its own angle and place, some exactly on a seam;
// its bounce must be the mirror of its approach in the row's face.
TEST_F(SweptBalls, BounceOffASeamAsOffOneFace) {
  for (float turn : {0.0f, 0.4f}) {
    SCOPED_TRACE(turn);
    const Vec2 origin{0, turn * 100};  // each row far from the other
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 up{-along.y, along.x};
    const auto on = [&](float s, float lift) {
      return Vec2{origin.x + along.x * s + up.x * lift, origin.y + along.y * s + up.y * lift};
    };
    for (int i = -5; i <= 5; ++i)
      Box(on(static_cast<float>(i), 0), {0.5f, 0.25f}, turn);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-4, 4);
    std::uniform_real_distribution<float> slant(-60, 60);
    const float r = 0.17f;
    for (int shot = 0; shot < 300; ++shot) {
      // Every third shot meets the row exactly on a seam.
      const float s = shot % 3 == 0 ? std::round(place(random)) + 0.5f : place(random);
      const float a = slant(random) * 3.14159265f / 180;
      const Vec2 in{along.x * std::sin(a) + up.x * std::cos(a), along.y * std::sin(a) + up.y * std::cos(a)};
      const Vec2 touch = on(s, -(0.25f + r));
      const BodyId ball = Ball({touch.x - in.x, touch.y - in.y}, {in.x * 60, in.y * 60}, r);
      const auto begins = Of(Step(), EventKind::ContactBegin);
      ASSERT_FALSE(begins.empty()) << "shot " << shot;
      const Vec2 out = world.Velocity(ball);
      const float dn = in.x * up.x + in.y * up.y;
      const Vec2 mirror{in.x - 2 * dn * up.x, in.y - 2 * dn * up.y};
      // The angle between them from both their cross and dot products: acos near 1 is too coarse.
      const double cross = double{out.x} * double{mirror.y} - double{out.y} * double{mirror.x};
      const double dot = double{out.x} * double{mirror.x} + double{out.y} * double{mirror.y};
      EXPECT_LT(std::abs(std::atan2(cross, dot)) * 180 / 3.14159265, 0.001) << "shot " << shot << " at " << s;
      for (const Event& e : begins) {
        if (e.selfBody != ball) continue;
        EXPECT_NEAR(e.normal.x, -up.x, 1e-4f);
        EXPECT_NEAR(e.normal.y, -up.y, 1e-4f);
      }
      world.DestroyBody(ball);
    }
  }
}

TEST_F(SweptBalls, AMovingBrickPushesABallOutAndAGrowingOneNeverSwallowsIt) {
  // A thin brick sweeps sideways into a ball that climbs slowly: the ball rides its face until it
  // clears it, and is never inside.
  const ColliderId slider = Box({0, 0}, {0.5f, 0.3f}, 0, BodyKind::Kinematic);
  world.SetVelocity(world.BodyOf(slider), {10, 0});
  const BodyId rider = Ball({1, 0}, {0, 2});
  // A brick grows under a ball that bounces on it.
  Box({10, 6}, {2, 0.5f});
  const ColliderId grower = Box({10, 0}, {0.5f, 0.5f});
  const BodyId bouncer = Ball({10, 3}, {0, -5});
  for (int step = 0; step < 150; ++step) {
    world.SetScale(grower, {1, 1 + static_cast<float>(step) * 0.03f});
    Step();
    ASSERT_FALSE(InsideBrick(rider, 0.17f)) << step;
    ASSERT_FALSE(InsideBrick(bouncer, 0.17f)) << step;
    ASSERT_NEAR(Length(world.Velocity(rider)), 2, 1e-6f);
    ASSERT_NEAR(Length(world.Velocity(bouncer)), 5, 1e-6f);
  }
  EXPECT_GT(world.GetPose(rider).position.x, 1.5f);  // it was pushed, not passed through
}

TEST_F(SweptBalls, AreBlindToEachOtherAndReportBothSidesOfAHit) {
  const ColliderId wall = Box({5, 0}, {0.5f, 5});
  const BodyId a = Ball({0, 0}, {20, 0});
  const BodyId b = Ball({3, 0}, {-20, 0});
  std::vector<Event> begins;
  for (int step = 0; step < 20; ++step) {
    for (const Event& e : Of(Step(), EventKind::ContactBegin))
      begins.push_back(e);
  }
  // a never meets b: it flies on to the wall, and both sides hear of that hit.
  ASSERT_FALSE(begins.empty());
  for (const Event& e : begins)
    EXPECT_TRUE(e.self == wall || e.other == wall);
  const auto wallSide = Of(begins, EventKind::ContactBegin, wall);
  ASSERT_EQ(wallSide.size(), 1u);
  EXPECT_EQ(wallSide[0].otherBody, a);
  EXPECT_NEAR(wallSide[0].normal.x, 1, 1e-6f);  // towards the wall, from the ball
  EXPECT_NEAR(wallSide[0].point.x, 4.5f, 1e-5f);
  EXPECT_LT(world.Velocity(a).x, 0);
  EXPECT_LT(world.Velocity(b).x, 0);
}

TEST_F(SweptBalls, BounceManyTimesInOneStepWithoutLosingTime) {
  // A corridor narrower than one step of travel: the ball crosses it several times per step.
  Box({0, -1}, {10, 1});
  Box({0, 1.5f}, {10, 1});
  const BodyId ball = Ball({0, 0.25f}, {1, 60}, 0.1f);
  const std::vector<Event> events = Step();
  EXPECT_GE(Of(events, EventKind::ContactBegin).size(), 4u);  // begins on both corridor walls
  const Vec2 at = world.GetPose(ball).position;
  EXPECT_NEAR(at.x, 0.02f, 1e-5f);  // the full step's travel along the corridor
  EXPECT_GT(at.y, 0.1f - 1e-5f);
  EXPECT_LT(at.y, 0.4f + 1e-5f);
}

}  // namespace
}  // namespace engine::physics
