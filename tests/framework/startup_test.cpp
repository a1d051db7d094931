/*
 * Runs the start-up path of a scene: registered steps go first, then the waiting singletons
 * initialise in their set order. Each Piece writes its number, and each step its letter, into the
 * fixture's order list, so one comparison shows the whole sequence. New objects need FlushCreated
 * before their components are live, and frames must then pass for the scene to work through its
 * steps. The last test drives a state machine, which keeps its own log instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/scene.h"
#include "framework/core/sequencer.h"
#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"
#include "framework/world.h"

namespace QIB {
namespace {

// Points at the list of the running fixture and is null outside its lifetime. Piece writes through
// it unchecked, so a Piece may initialise only while a Startup exists.
std::vector<std::string>* g_order = nullptr;

// Each N is a separate type with its own singleton instance. The tests use different numbers, so
// one test's instance cannot stand in for another's.
template <int N>
class Piece : public Generic::SingletonBehaviour<Piece<N>> {
 protected:
  void OnInitialize() override { g_order->push_back(std::to_string(N)); }
};

class Startup : public testing::World {
 protected:
  Startup() { g_order = &order; }
  ~Startup() override { g_order = nullptr; }
  std::vector<std::string> order;
};

TEST_F(Startup, SingletonsInitialiseInAscendingOrderAfterTheSceneStarts) {
  engine::Object& root = engine.CreateObject("scene");
  root.Add<Piece<5>>().SetInitializeOrder(5);
  root.Add<Piece<1>>();  // -1 by default
  root.Add<Piece<0>>().SetInitializeOrder(0);
  engine.FlushCreated();
  // Being created and registered is not enough: without a Scene nothing initialises.
  EXPECT_TRUE(order.empty());
  root.Add<Scene>();
  Frames(1);
  // The order values are -1, 0 and 5 for pieces 1, 0 and 5, although they were added as 5, 1, 0.
  EXPECT_EQ(order, (std::vector<std::string>{"1", "0", "5"}));
}

TEST_F(Startup, ADuplicateStaysPassiveAndAGoneInstanceWarns) {
  engine::Object& first = engine.CreateObject("first");
  auto& live = first.Add<Piece<2>>();
  engine::Object& second = engine.CreateObject("second");
  second.Add<Piece<2>>();
  engine.FlushCreated();
  EXPECT_EQ(Piece<2>::Instance(), &live);
  EXPECT_TRUE(Logged("Already allocated instance. Instance type: QIB.(anonymous namespace).Piece<2>"));
  first.Destroy();
  second.Destroy();
  Frames(1);
  EXPECT_EQ(Piece<2>::Instance(), nullptr);
  EXPECT_TRUE(Logged("Invalid instance - "));
  EXPECT_FALSE(Piece<2>::IsValidInstance());
}

TEST_F(Startup, APendingRegistrationWhoseObjectIsGoneIsSkipped) {
  engine::Object& doomed = engine.CreateObject("doomed");
  doomed.Add<Piece<3>>();
  engine.FlushCreated();
  doomed.Destroy();
  Frames(1);
  // Called directly, with no Scene present, while the registration of the destroyed piece may
  // still be waiting. The empty list shows that OnInitialize was not called on it.
  Scene::InitializeSingleton();
  EXPECT_TRUE(order.empty());
}

TEST_F(Startup, StepsRunInTurnAndALateStepHoldsTheNext) {
  engine::Object& root = engine.CreateObject("scene");
  auto& scene = root.Add<Scene>();
  root.Add<Piece<7>>();
  Sys::Sequencer::NextTriggerCallback later;
  scene.RegisterSequencer([&](Sys::Sequencer&, const Sys::Sequencer::NextTriggerCallback&) {
    order.emplace_back("a");
    return true;
  });
  scene.RegisterSequencer([&](Sys::Sequencer&, Sys::Sequencer::NextTriggerCallback next) {
    order.emplace_back("b");
    // Keeps the callback beyond the step's own call, so the test decides when the sequence goes
    // on.
    later = std::move(next);
    // Returning false means the step is not finished, while true, as in the other two steps, lets
    // the next one follow unaided.
    return false;
  });
  scene.RegisterSequencer([&](Sys::Sequencer&, const Sys::Sequencer::NextTriggerCallback&) {
    order.emplace_back("c");
    return true;
  });
  engine.FlushCreated();
  Frames(3);
  // Three frames bring neither c nor the singleton, because the callback of b has not been called.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  later();
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  Frames(1);  // the singletons follow one frame end after the last step
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "7"}));
  EXPECT_EQ(root.FindChild("[Sequence processor]"), nullptr);
}

class Machine : public StateMachine {
 protected:
  void PreInitialize() override {
    StateMachine::PreInitialize();
    AddState(
        "idle", {}, [this] { log.emplace_back("enter idle"); }, [this] { log.emplace_back("leave idle"); });
    AddState("run", [this](double t) {
      time = t;
      return true;
    });
    // Switches again from inside its own enter action, so the outer SetState call must cope with a
    // nested one. Asking for "bounce" therefore returns the "run" state.
    AddState("bounce", {}, [this] { SetState("run"); });
  }

 public:
  std::vector<std::string> log;
  double time = 0;
};

TEST_F(Startup, StateMachineSwitchesByNameAndTimesOnGameTime) {
  auto& machine = engine.CreateObject("board").Add<Machine>();
  engine.FlushCreated();
  ASSERT_TRUE(machine.SetState("idle"));
  EXPECT_EQ(machine.SetState("idle"), nullptr);
  EXPECT_TRUE(Logged("[board] Already set start - idle"));
  EXPECT_EQ(machine.SetState("fly"), nullptr);
  EXPECT_TRUE(Logged("[board] Not registered state - fly"));
  EXPECT_EQ(machine.SetState("bounce")->Name, "run");
  // The refused calls left no trace: a second "idle" would have added entries, and "fly" did not
  // leave the current state.
  EXPECT_EQ(machine.log, (std::vector<std::string>{"enter idle", "leave idle"}));
  RunFor(0.5);
  EXPECT_NEAR(machine.time, 0.5, 0.02);
  engine.SetTimeScale(0);
  RunFor(0.5);
  // With the time scale at 0 another half second adds nothing to the state's time.
  EXPECT_NEAR(machine.time, 0.5, 0.02);
  machine.SetEnabled(false);
  // A disabled machine still answers to its state's name, although CurState gives null.
  EXPECT_TRUE(machine.IsState("run"));
  EXPECT_EQ(machine.CurState(), nullptr);
}

}  // namespace
}  // namespace QIB
