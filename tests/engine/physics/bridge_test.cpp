#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fixture.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using physics::BodyKind;
using physics::kUnlimited;

// Notes every contact and trigger hook it gets as "hook:other object".
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  Vec2 lastNormal;
  void OnContactBegin(const Contact& c) override {
    Note("begin", c.other);
    lastNormal = c.normal;
  }
  void OnContactEnd(const Contact& c) override { Note("end", c.other); }
  void OnTriggerEnter(const TriggerContact& c) override { Note("enter", c.other); }
  void OnTriggerExit(const TriggerContact& c) override { Note("exit", c.other); }
  int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }

 private:
  void Note(const char* hook, Object* other) { heard.push_back(std::string(hook) + ":" + other->Name()); }
};

// The object's component of type T; the tests build every one they ask for.
template <class T>
T& Must(const Object& object) {
  T* found = object.Get<T>();
  if (!found) throw std::logic_error("missing component");
  return *found;
}

class PhysicsBridge : public ::testing::Test, public testing::EngineFixture {
 protected:
  PhysicsBridge() : physics(engine.AddSystem<PhysicsSystem>(physics::WorldSettings{.gravity = {0, -10}})) {
    engine.RegisterScene({"field", [](Scene&) {}, {}});
    engine.LoadScene("field");
    Frames(1);
  }
  Object& Ground() {
    Object& ground = engine.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f});
    ground.Add<BoxCollider>().SetSize({20, 1});
    ground.Add<Listener>();
    return ground;
  }
  Object& Ball(Vec2 at, BodyKind kind = BodyKind::Dynamic) {
    Object& ball = engine.CreateObject("Ball");
    ball.GetTransform().SetPosition(at);
    ball.Add<RigidBody>().SetKind(kind);
    ball.Add<CircleCollider>().SetRadius(0.25f);
    ball.Add<Listener>();
    return ball;
  }
  void Settle() { engine.FlushCreated(); }
  PhysicsSystem& physics;
};

TEST_F(PhysicsBridge, BodiesMoveTheirObjectsAndContactsReachBothObjects) {
  Object& ground = Ground();
  Object& ball = Ball({0, 2});
  Settle();
  RunFor(1.5);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);  // fell and came to rest on the ground
  EXPECT_EQ(Must<Listener>(ball).Count("begin:Ground"), 1);
  EXPECT_EQ(Must<Listener>(ground).Count("begin:Ball"), 1);
  EXPECT_NEAR(Must<Listener>(ball).lastNormal.y, 1, 1e-4f);
}

TEST_F(PhysicsBridge, ACollidersOnAChildMovesWithItsBodyAndTellsBothObjects) {
  Ground();
  Object& ball = engine.CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 1});
  ball.Add<RigidBody>().SetKind(BodyKind::Dynamic);
  ball.Add<Listener>();
  Object& child = ball.CreateChild("Hit box");
  child.GetTransform().SetLocalPosition({0, -0.5f});
  child.Add<CircleCollider>().SetRadius(0.2f);
  child.Add<Listener>();
  Settle();
  RunFor(1.5);
  // The child's circle rests on the ground, half a unit below the body's object.
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.7f, 0.02f);
  EXPECT_EQ(Must<Listener>(child).Count("begin:Ground"), 1);
  EXPECT_EQ(Must<Listener>(ball).Count("begin:Ground"), 1);
}

TEST_F(PhysicsBridge, CollidersFollowTheirObjectsAndQueriesSeeItAtOnce) {
  Object& brick = engine.CreateObject("Brick");
  brick.Add<BoxCollider>();
  Settle();
  const auto first = physics.RayCast({-5, 0}, {1, 0}, kUnlimited);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider, &Must<BoxCollider>(brick));
  brick.GetTransform().SetPosition({0, 3});
  EXPECT_FALSE(physics.RayCast({-5, 0}, {1, 0}, kUnlimited));
  brick.GetTransform().SetLocalScale({1, 7});
  EXPECT_TRUE(physics.RayCast({-5, 0}, {1, 0}, kUnlimited));  // now reaches from -0.5 to 6.5
  brick.GetTransform().SetRotation(90);
  brick.GetTransform().SetPosition({3, 0});
  const auto hit = physics.RayCast({-5, 0}, {1, 0}, kUnlimited);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);  // turned, its long side lies along the ray
  brick.SetLayer(4);
  EXPECT_FALSE(physics.RayCast({-5, 0}, {1, 0}, kUnlimited, {.layerMask = 1u << 0}));
  EXPECT_TRUE(physics.RayCast({-5, 0}, {1, 0}, kUnlimited, {.layerMask = 1u << 4}));
}

TEST_F(PhysicsBridge, TriggersReachComponentsAndASwitchedOffColliderLeavesSilently) {
  Object& zone = engine.CreateObject("Zone");
  zone.Add<BoxCollider>().SetTrigger(true);
  zone.Add<Listener>();
  Object& ball = Ball({-3, 0}, BodyKind::Swept);
  Must<RigidBody>(ball).SetVelocity({10, 0});
  Settle();
  RunFor(0.3);  // the ball is now in the middle of the zone
  EXPECT_EQ(Must<Listener>(zone).Count("enter:Ball"), 1);
  EXPECT_EQ(Must<Listener>(ball).Count("enter:Zone"), 1);
  Must<CircleCollider>(ball).SetEnabled(false);
  RunFor(0.5);
  EXPECT_EQ(Must<Listener>(zone).Count("exit:Ball"), 0);
  Must<CircleCollider>(ball).SetEnabled(true);
  ball.GetTransform().SetPosition({0, 0});
  RunFor(0.3);
  EXPECT_EQ(Must<Listener>(zone).Count("enter:Ball"), 2);
  EXPECT_EQ(Must<Listener>(zone).Count("exit:Ball"), 1);  // it then flew out
}

// On entering a trigger pair, notes whether the other side still stood, then takes away what it is set to.
class Taker : public Component {
 public:
  bool takesItself = false, takesOther = false;
  std::vector<bool>* otherStood = nullptr;  // outlives the taker
  void OnTriggerEnter(const TriggerContact& c) override {
    otherStood->push_back(!c.other->IsDestroying());
    if (takesItself) GetObject().Destroy();
    if (takesOther) c.other->Destroy();
  }
};

// A pick-up that goes when touched and the picker that counts it must each see the other whole, whichever side
// is told first and whichever side destroys; a second picker in the same step finds a taken pick-up gone.
TEST_F(PhysicsBridge, BothSidesOfATriggerSeeEachOtherBeforeEitherGoes) {
  struct Case {
    const char* what;
    bool zoneTakesItself, zoneTakesBall, ballTakesZone;
    int ballsThatSawIt;
  } const cases[] = {{"the pick-up goes by itself", true, false, false, 1},
                     {"the pick-up takes the ball", false, true, false, 2},
                     {"the ball takes the pick-up", false, false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& zone = engine.CreateObject("Zone");
    zone.GetTransform().SetPosition({0, 10});
    zone.Add<BoxCollider>().SetTrigger(true);
    std::vector<bool> zoneSaw, ballsSaw;
    auto& pickUp = zone.Add<Taker>();
    pickUp.takesItself = c.zoneTakesItself, pickUp.takesOther = c.zoneTakesBall, pickUp.otherStood = &zoneSaw;
    Ref<Object> zoneRef(zone);
    std::vector<Ref<Object>> balls;
    for (float x : {-0.3f, 0.3f}) {
      Object& ball = Ball({x, 10}, BodyKind::Kinematic);
      auto& picker = ball.Add<Taker>();
      picker.takesOther = c.ballTakesZone, picker.otherStood = &ballsSaw;
      balls.emplace_back(ball);
    }
    Settle();
    engine.RunFrame(0.021, {});
    EXPECT_EQ(zoneSaw, (std::vector<bool>{true, true}));
    ASSERT_EQ(ballsSaw.size(), 2u);
    EXPECT_EQ(std::count(ballsSaw.begin(), ballsSaw.end(), true), c.ballsThatSawIt);
    EXPECT_EQ(static_cast<bool>(zoneRef), c.zoneTakesBall) << "what was taken is gone at the end of the frame";
    if (zoneRef) zoneRef->Destroy();
    for (Ref<Object>& ball : balls)
      if (ball) ball->Destroy();
    Frames(1);
  }
}

TEST_F(PhysicsBridge, ABodyAtRestLeavesItsObjectToWhateverMovesIt) {
  Object& ball = Ball({0, 0}, BodyKind::Swept);
  Settle();
  Frames(2);
  // As a tween would: the object is carried each frame and the resting body must follow, not fight.
  for (int i = 1; i <= 30; ++i) {
    ball.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0});
    Frames(1);
    ASSERT_FLOAT_EQ(ball.GetTransform().Position().x, 0.1f * static_cast<float>(i));
  }
  EXPECT_NEAR(Must<RigidBody>(ball).InterpolatedPosition(1).x, 3, 1e-5f);
}

TEST_F(PhysicsBridge, ACollidersWhoseBodyIsRemovedStandsOnItsOwn) {
  Object& ball = Ball({0, 5});
  Settle();
  Frames(3);
  Must<RigidBody>(ball).Destroy();
  Frames(2);
  const float y = ball.GetTransform().Position().y;
  Frames(10);
  EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, y);  // nothing moves it any more
  EXPECT_EQ(physics.OverlapPoint({0, y}).size(), 1u);    // but it is still there
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Between two steps a falling body is drawn part way, and is back at its stepped pose for the next frame's hooks.
TEST_F(PhysicsBridge, BodiesAreDrawnBetweenTheirLastTwoStepsAndReadWhereTheyAre) {
  Object& ball = Ball({0, 5}, BodyKind::Swept);
  Settle();
  Must<RigidBody>(ball).SetVelocity({0, -10});
  engine.RunFrame(0.03, {});
  Vec2 stepped = ball.GetTransform().Position();
  float owed = engine.PhysicsStepFraction();
  ASSERT_GT(owed, 0.1f);
  physics.OnBeforeDraw(engine);
  // The last step moved it 0.2 down; the drawing lags the step by what is still owed.
  EXPECT_NEAR(ball.GetTransform().Position().y, stepped.y + 0.2f * (1 - owed), 1e-3f);
  physics.OnInput(engine);
  EXPECT_EQ(ball.GetTransform().Position(), stepped);
}

// One scene's layer rules and gravity must not follow the player into the next scene, whose balls would
// otherwise pass through what they should hit.
TEST_F(PhysicsBridge, ASceneStartsWithEveryLayerCollidingAndTheWorldsGravity) {
  physics.World().SetLayersCollide(8, 9, false);
  physics.World().SetGravity({0, 3});
  engine.RegisterScene({"next", [](Scene&) {}, {}});
  engine.LoadScene("next");
  Frames(1);
  EXPECT_TRUE(physics.World().LayersCollide(8, 9));
  EXPECT_EQ(physics.World().Gravity().y, -10);
  Object& ground = Ground();
  ground.SetLayer(9);
  Object& ball = Ball({0, 2});
  ball.SetLayer(8);
  Settle();
  RunFor(1.5);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace engine
