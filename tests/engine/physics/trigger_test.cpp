/*
 * Checks when triggers report enter, stay and exit, for colliders that are swept, solved or merely
 * placed by their pose. Each test puts colliders in the fixture's world, steps it and counts the
 * events that the step returns. A meeting is told to both sides, so the tests count from one
 * chosen collider's side to see it once. They also fix which changes end a meeting silently: an
 * exit is expected after a move, but not after shrinking, switching off or removal.
 */
#include <cmath>
#include <random>

#include "world_fixture.h"

namespace engine::physics {
namespace {

class Triggers : public testing::PhysicsWorld {
 protected:
  int Count(const std::vector<Event>& events, EventKind kind, ColliderId self) {
    return static_cast<int>(Of(events, kind, self).size());
  }
};

// Fast balls, each crossing a small pick-up's row in about one step: every ball whose path comes
// within its radius of the pick-up enters it exactly once, and no other ball does.
TEST_F(Triggers, AFastBallNeverMissesASmallPickUp) {
  const ColliderId pickup = Trigger({0, 0}, {0.05f, 0.05f});
  std::mt19937 random(3);
  std::uniform_real_distribution<float> lane(-0.4f, 0.4f);
  std::uniform_real_distribution<float> slant(-0.3f, 0.3f);
  const float r = 0.1f;
  int expected = 0;
  int seen = 0;
  for (int shot = 0; shot < 400; ++shot) {
    const float y = lane(random);
    const float a = slant(random);
    const Vec2 d{std::cos(a), std::sin(a)};
    // The start lies 3 units back along d from (0, y), so the path passes through (0, y) whatever
    // its slant.
    const Vec2 start{-3 * d.x, y - 3 * d.y};
    // The line passes the square closer than r when the square's corner nearest to it does.
    float nearest = 1e9f;
    for (Vec2 corner : {Vec2{-0.05f, -0.05f}, Vec2{0.05f, -0.05f}, Vec2{0.05f, 0.05f}, Vec2{-0.05f, 0.05f}}) {
      // Since d has length 1, the cross product is the corner's perpendicular distance from the
      // path. With y = 0.12 and no slant the upper corners are 0.07 away, within r = 0.1; with y =
      // 0.2 they are 0.15 away, a miss.
      nearest = std::min(nearest, std::abs((corner.x - start.x) * d.y - (corner.y - start.y) * d.x));
    }
    // The first condition covers paths that run through the square itself.
    const bool crosses = std::abs(y) < 0.05f || nearest < r;
    if (std::abs(nearest - r) < 1e-4f) continue;  // too close to call in 32 bits
    expected += crosses ? 1 : 0;
    const BodyId ball = Ball(start, {d.x * 45, d.y * 45}, r);
    int enters = 0;
    int exits = 0;
    // At 45 * 0.02 = 0.9 units a step, eight steps carry the ball 7.2 units, from 3 before the
    // pick-up to well past it, so both the enter and the exit fall within the loop.
    for (int step = 0; step < 8; ++step) {
      const std::vector<Event> events = Step();
      enters += Count(events, EventKind::TriggerEnter, pickup);
      exits += Count(events, EventKind::TriggerExit, pickup);
    }
    EXPECT_EQ(enters, crosses ? 1 : 0) << "shot " << shot << " y " << y << " slant " << a;
    EXPECT_EQ(exits, enters);
    seen += enters;
    world.DestroyBody(ball);
  }
  EXPECT_EQ(seen, expected);
  // Guards the test itself: if hardly any ball crossed the pick-up, the checks above would prove
  // little.
  EXPECT_GT(expected, 100);
}

TEST_F(Triggers, BothSidesHearOfIt) {
  const ColliderId pickup = Trigger({1, 0}, {0.2f, 0.2f});
  // One step covers 50 * 0.02 = 1 unit, which puts the ball at the pick-up's centre.
  const BodyId ball = Ball({0, 0}, {50, 0});
  const std::vector<Event> events = Step();
  ASSERT_EQ(Count(events, EventKind::TriggerEnter, pickup), 1);
  const auto ballSide = Of(events, EventKind::TriggerEnter);
  ASSERT_EQ(ballSide.size(), 2u);
  EXPECT_TRUE(ballSide[0].selfBody == ball || ballSide[1].selfBody == ball);
  EXPECT_EQ(Count(Step(), EventKind::TriggerStay, pickup), 1);  // still inside after the second step
}

TEST_F(Triggers, BodiesThatNeverMoveBySolverStillMeet) {
  // A brick moved by its pose leaves a region that is static too.
  const ColliderId bound = Trigger({0, 0}, {5, 1});
  const ColliderId brick = Box({0, 3}, {0.5f, 0.5f});
  EXPECT_EQ(Count(Step(), EventKind::TriggerEnter, bound), 0);
  // The region spans y from -1 to 1. At y = 1 the brick covers 0.5 to 1.5 and enters; at y = -2 it
  // covers -2.5 to -1.5 and has left.
  world.SetPose(world.BodyOf(brick), {{0, 1}, 0});
  EXPECT_EQ(Count(Step(), EventKind::TriggerEnter, brick), 1);
  world.SetPose(world.BodyOf(brick), {{0, -2}, 0});
  EXPECT_EQ(Count(Step(), EventKind::TriggerExit, bound), 1);
}

TEST_F(Triggers, OnlyMovementExits) {
  const ColliderId zone = Trigger({0, 0}, {1, 1});
  // Each case ends the overlap in its own way, and exits tells whether the zone should hear of it.
  // The lambdas capture nothing, so they convert to the plain function pointer and get the world
  // and box as arguments.
  struct Case {
    const char* name;
    void (*leave)(World&, ColliderId box);
    bool exits;
  };
  const Case cases[] = {
      {"moved out",
       [](World& w, ColliderId box) {
         w.SetPose(w.BodyOf(box), {{5, 0}, 0});
       },
       true},
      {"shrunk to nothing",
       [](World& w, ColliderId box) {
         w.SetScale(box, {0, 0});
       },
       false},
      {"switched off", [](World& w, ColliderId box) { w.SetEnabled(box, false); }, false},
      {"its body switched off", [](World& w, ColliderId box) { w.SetEnabled(w.BodyOf(box), false); }, false},
      {"removed", [](World& w, ColliderId box) { w.RemoveCollider(box); }, false},
      {"its body destroyed", [](World& w, ColliderId box) { w.DestroyBody(w.BodyOf(box)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColliderId box = Box({0, 0}, {0.2f, 0.2f}, 0, BodyKind::Kinematic);
    ASSERT_EQ(Count(Step(), EventKind::TriggerEnter, zone), 1);
    c.leave(world, box);
    std::vector<Event> events = Step();
    // A second step is collected too, so that an exit reported one step late would still be
    // counted.
    const std::vector<Event> later = Step();
    events.insert(events.end(), later.begin(), later.end());
    EXPECT_EQ(Count(events, EventKind::TriggerExit, zone), c.exits ? 1 : 0);
    // The cases that remove the collider or destroy its body leave no collider to look a body up
    // from. The others are cleaned up here, so that the next case starts with an empty zone.
    if (world.IsAlive(box)) world.DestroyBody(world.BodyOf(box));
  }
  // Switched on again while inside, it enters afresh.
  const ColliderId box = Box({0, 0}, {0.2f, 0.2f});
  Step();
  world.SetEnabled(box, false);
  Step();
  world.SetEnabled(box, true);
  EXPECT_EQ(Count(Step(), EventKind::TriggerEnter, zone), 1);
}

TEST_F(Triggers, AFastSolvedBallCountsWhereItPassed) {
  const ColliderId pickup = Trigger({0, 0}, {0.05f, 0.05f});
  // The step covers 60 * 0.02 = 1.2 units, from x = -0.6 to 0.6. The ball overlaps the pick-up at
  // neither end, so only a test of the path between them can find it.
  const BodyId ball = world.CreateBody({.kind = BodyKind::Dynamic, .pose = {{-0.6f, 0}, 0}, .velocity = {60, 0}});
  world.AddCollider(ball, {.shape = Shape::Circle(0.1f)});
  // In one step it goes from well before the pick-up to well past it.
  EXPECT_EQ(Count(Step(), EventKind::TriggerEnter, pickup), 1);
  EXPECT_GT(world.GetPose(ball).position.x, 0.5f);
}

TEST_F(Triggers, LayersAndIgnoredPairsSenseNothing) {
  const ColliderId zone = Trigger({0, 0}, {1, 1});
  const ColliderId apart = Box({0, 0}, {0.2f, 0.2f}, 0, BodyKind::Static, 3);
  const ColliderId ignored = Box({0.5f, 0}, {0.2f, 0.2f});
  world.SetLayersCollide(0, 3, false);
  world.IgnorePair(zone, ignored, true);
  EXPECT_TRUE(Step().empty());
  // Nothing has moved since the silent step, yet lifting the two bans must make both overlaps
  // begin as new enters.
  world.IgnorePair(zone, ignored, false);
  world.SetLayersCollide(0, 3, true);
  const std::vector<Event> events = Step();
  EXPECT_EQ(Count(events, EventKind::TriggerEnter, apart), 1);
  EXPECT_EQ(Count(events, EventKind::TriggerEnter, ignored), 1);
}

}  // namespace
}  // namespace engine::physics
