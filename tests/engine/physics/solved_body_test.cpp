#include "world_fixture.h"

namespace engine::physics {
namespace {

class SolvedBodies : public testing::PhysicsWorld {
 protected:
  SolvedBodies() { world.SetGravity({0, -10}); }

  ColliderId Ground() { return Box({0, -0.5f}, {10, 0.5f}); }
  BodyId Drop(Vec2 at, float restitution, Vec2 velocity = {}) {
    const BodyId body = world.CreateBody({.kind = BodyKind::Dynamic, .pose = {at, 0}, .velocity = velocity});
    world.AddCollider(body, {.shape = Shape::Circle(0.25f), .material = {.friction = 0, .restitution = restitution}});
    return body;
  }
  // Steps until the first begin of the body's collider; returns it with the step's other events.
  std::vector<Event> StepUntilBegin(BodyId body, int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      std::vector<Event> events = Step();
      for (const Event& e : events) {
        if (e.kind == EventKind::ContactBegin && e.selfBody == body) return events;
      }
    }
    return {};
  }
};

TEST_F(SolvedBodies, ContactsReachBothSidesWithTheBounceInTheVelocity) {
  const ColliderId ground = Ground();
  const BodyId ball = Drop({0, 2}, 0.8f);
  const std::vector<Event> events = StepUntilBegin(ball);
  const auto ballSide = Of(events, EventKind::ContactBegin);
  ASSERT_EQ(ballSide.size(), 2u);
  const Event& mine = ballSide[0].selfBody == ball ? ballSide[0] : ballSide[1];
  const Event& theirs = ballSide[0].selfBody == ball ? ballSide[1] : ballSide[0];
  EXPECT_EQ(mine.other, ground);
  EXPECT_EQ(theirs.self, ground);
  EXPECT_EQ(theirs.otherBody, ball);
  EXPECT_NEAR(mine.normal.y, 1, 1e-5f);  // the ground pushes the ball up
  EXPECT_NEAR(theirs.normal.y, -1, 1e-5f);
  EXPECT_LT(mine.relativeVelocity.y, -5);  // how fast it came in
  EXPECT_GT(world.Velocity(ball).y, 0);    // already bouncing when told
}

TEST_F(SolvedBodies, SlowImpactsStillBounceAndRestingOnesStay) {
  // Below the solver's usual threshold of 1 unit a second, a bounce would be swallowed.
  Ground();
  const BodyId ball = Drop({0, 0.26f}, 1.0f, {0, -0.5f});
  world.SetGravityScale(ball, 0);
  ASSERT_FALSE(StepUntilBegin(ball, 5).empty());
  EXPECT_NEAR(world.Velocity(ball).y, 0.5f, 0.05f);

  const BodyId resting = Drop({3, 0.25f}, 0);
  Step();
  Step();
  const auto stays = Of(Step(), EventKind::ContactStay);
  EXPECT_TRUE(std::any_of(stays.begin(), stays.end(), [&](const Event& e) { return e.selfBody == resting; }));
}

TEST_F(SolvedBodies, ASwitchedOffColliderLosesItsEventsAndEndsSilently) {
  const ColliderId ground = Ground();
  const BodyId ball = Drop({0, 0.5f}, 0);
  Event first;
  for (int i = 0; i < 100; ++i) {
    world.Step();
    if (world.PopEvent(first)) break;
  }
  ASSERT_EQ(first.kind, EventKind::ContactBegin);
  // A handler of the first event switches the ground off: its other side is never delivered.
  world.SetEnabled(ground, false);
  Event rest;
  EXPECT_FALSE(world.PopEvent(rest));
  const std::vector<Event> after = Step();
  EXPECT_TRUE(Of(after, EventKind::ContactEnd).empty());
  EXPECT_LT(world.Velocity(ball).y, 0);  // and it no longer holds the ball up
  world.SetEnabled(ground, true);
  world.SetPose(ball, {{0, 0.25f}, 0});
  EXPECT_EQ(Of(Step(), EventKind::ContactBegin).size(), 2u);  // switched on again, it begins afresh
}

TEST_F(SolvedBodies, ARealSeparationEndsAndARescaleDoesNot) {
  const ColliderId ground = Ground();
  const BodyId ball = Drop({0, 0.25f}, 0);
  ASSERT_FALSE(StepUntilBegin(ball).empty());
  Step();
  world.SetScale(ground, {1, 1.001f});  // rebuilt under the ball, still touching it
  const std::vector<Event> rescaled = Step();
  EXPECT_TRUE(Of(rescaled, EventKind::ContactBegin).empty());
  EXPECT_TRUE(Of(rescaled, EventKind::ContactEnd).empty());
  world.SetVelocity(ball, {0, 20});
  std::vector<Event> ends;
  for (int i = 0; i < 5 && ends.empty(); ++i)
    ends = Of(Step(), EventKind::ContactEnd);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(SolvedBodies, SleepKeepsVelocityAndLayersKeepBodiesApart) {
  const BodyId ball = Drop({0, 5}, 0, {3, 0});
  world.SetGravityScale(ball, 0);
  world.Sleep(ball);
  EXPECT_FLOAT_EQ(world.Velocity(ball).x, 3);
  Step();
  EXPECT_NEAR(world.GetPose(ball).position.x, 0.06f, 1e-5f);

  const ColliderId ground = Box({0, -0.5f}, {10, 0.5f}, 0, BodyKind::Static, 4);
  world.SetLayersCollide(0, 4, false);
  const BodyId faller = Drop({5, 0.5f}, 0);
  for (int i = 0; i < 30; ++i)
    Step();
  EXPECT_LT(world.GetPose(faller).position.y, -0.5f);  // it fell through the ground's layer
  world.SetLayersCollide(0, 4, true);
  const BodyId second = Drop({-5, 0.5f}, 0);
  const ColliderId secondCollider = world.AddCollider(second, {.shape = Shape::Circle(0.1f)});
  world.IgnorePair(secondCollider, ground, true);
  for (int i = 0; i < 30; ++i)
    Step();
  EXPECT_GT(world.GetPose(second).position.y, -0.1f);  // its other collider still rests on the ground
}

TEST_F(SolvedBodies, PosesBlendBetweenStepsAndATeleportIsNotBlended) {
  const BodyId body = world.CreateBody({.kind = BodyKind::Kinematic, .pose = {{0, 0}, 0}, .velocity = {10, 0}});
  Step();
  const Pose half = world.InterpolatedPose(body, 0.5f);
  EXPECT_NEAR(half.position.x, 0.1f, 1e-6f);
  EXPECT_NEAR(world.PreviousPose(body).position.x, 0, 1e-6f);
  world.SetPose(body, {{5, 0}, 3.0f});
  EXPECT_NEAR(world.InterpolatedPose(body, 0.5f).position.x, 5, 1e-6f);
  EXPECT_NEAR(world.InterpolatedPose(body, 0.5f).angle, 3, 1e-6f);
}

TEST_F(SolvedBodies, ChangingKindKeepsPoseAndVelocity) {
  const BodyId body = Drop({1, 2}, 0, {4, 0});
  world.SetKind(body, BodyKind::Swept);
  EXPECT_FLOAT_EQ(world.Velocity(body).x, 4);
  Step();
  EXPECT_NEAR(world.GetPose(body).position.y, 2, 1e-6f);  // no gravity for a swept ball
  world.SetKind(body, BodyKind::Dynamic);
  EXPECT_FLOAT_EQ(world.GetPose(body).position.x, 1.08f);
  Step();
  EXPECT_LT(world.Velocity(body).y, 0);
}

}  // namespace
}  // namespace engine::physics
