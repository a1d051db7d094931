/*
 * Follows floating numbers from Activate through their 1.25 seconds of life to the idle pool and
 * back out of it. MakeDriver readies a driver on the fixture's template; RunFor then advances
 * time, and Shown() and Idle() tell where the pop-ups are.
 */
#include <gtest/gtest.h>

#include "engine/render/world_text.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "framework/world.h"

namespace QIB::UI {
namespace {

class Floatings : public testing::World {
 protected:
  FloatingDigitDriver& MakeDriver() {
    auto& driver = engine.CreateObject("Digits").Add<FloatingDigitDriver>();
    // The driver holds a pointer to the fixture's recipe, set before FlushCreated so that the
    // template is in place by then.
    driver.m_template = &recipe;
    engine.FlushCreated();
    Scene::InitializeSingleton();
    return driver;
  }
  engine::Template recipe = MakeFloatingDigitTemplate();
};

TEST_F(Floatings, PopUpsAreReusedInTheOrderTheyWerePooled) {
  FloatingDigitDriver& driver = MakeDriver();
  std::vector<FloatingDigit*> first;
  first.reserve(3);
  for (int i = 0; i < 3; ++i)
    first.push_back(driver.Activate({0, static_cast<float>(i)}, i + 1, {1, 1, 1, 1}, 1));
  EXPECT_EQ(driver.Shown().size(), 3u);
  RunFor(1.4);  // each lives 1.25 s
  EXPECT_TRUE(driver.Shown().empty());
  ASSERT_EQ(driver.Idle().size(), 3u);
  // A copy, since Activate takes from the idle list; comparing in order shows that the first
  // pooled is the first reused.
  std::vector<FloatingDigit*> pooled = driver.Idle();
  std::vector<FloatingDigit*> again;
  again.reserve(3);
  for (int i = 0; i < 3; ++i)
    again.push_back(driver.Activate({0, 0}, "x", {1, 1, 1, 1}, 1));
  EXPECT_EQ(again, pooled);
  for (auto* digit : again)
    EXPECT_TRUE(digit->GetObject().ActiveSelf());
  driver.DestroyAll();
  EXPECT_TRUE(driver.Shown().empty());
  EXPECT_TRUE(driver.Idle().empty());
  Frames(1);
  EXPECT_NE(driver.Activate({0, 0}, 5, {1, 1, 1, 1}, 1), nullptr);  // a fresh one, not a destroyed one
}

TEST_F(Floatings, ADigitGrowsInHoldsRisesAndGoes) {
  FloatingDigitDriver& driver = MakeDriver();
  FloatingDigit* digit = driver.Activate({1, 2}, 12345, {1, 0, 0, 1}, 0.5f);
  ASSERT_NE(digit, nullptr);
  auto* label = digit->GetObject().Get<engine::WorldText>();
  EXPECT_EQ(label->Text(), "12,345");
  EXPECT_EQ(label->GetColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_NEAR(digit->GetTransform().LocalScale().x, 1.5f, 1e-6);  // three times its size
  RunFor(0.3);
  EXPECT_NEAR(digit->GetTransform().LocalScale().x, 0.5f, 1e-6);
  // Now 0.7 s in. The next steps reach 1.1 s, while it rises, and 1.3 s, just past its 1.25 s
  // life.
  RunFor(0.4);
  EXPECT_NEAR(digit->GetTransform().Position().y, 2, 1e-6);  // holding
  RunFor(0.4);
  EXPECT_GT(digit->GetTransform().Position().y, 2.2f);  // rising
  EXPECT_TRUE(digit->IsValid());
  RunFor(0.2);
  EXPECT_FALSE(digit->GetObject().ActiveSelf());
}

TEST_F(Floatings, ADigitShownDuringAPauseStaysLargeUntilTimeRuns) {
  FloatingDigitDriver& driver = MakeDriver();
  engine.SetTimeScale(0);
  FloatingDigit* digit = driver.Activate({0, 0}, "REFLECT", {1, 1, 1, 1}, 1);
  // Two seconds would outlast the 1.25 s life if pop-ups ran on real time; at time scale 0 no age
  // builds up.
  RunFor(2);
  EXPECT_EQ(digit->GetObject().Get<engine::WorldText>()->Text(), "REFLECT");
  EXPECT_NEAR(digit->GetTransform().LocalScale().x, 3, 1e-6);
  engine.SetTimeScale(1);
  RunFor(1.4);
  EXPECT_FALSE(digit->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace QIB::UI
