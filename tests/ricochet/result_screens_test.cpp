#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "framework/core/particle_system_player.h"
#include "framework/ui/arguments.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "ricochet/rewards_fixture.h"
#include "ricochet/screens/ui_result.h"
#include "ricochet/screens/ui_templates.h"

namespace Ricochet {
namespace {

// The screens' templates over the interface world.
class StageClear : public testing::InterfaceWorld {
 protected:
  StageClear() : InterfaceWorld(RegisterScreenTemplates) {}

  UIStageResultSuccess& OpenWithRating(std::int32_t rating) {
    return Open<UIStageResultSuccess>(
        "StageResultSuccess",
        QIB::UI::MakeArguments(std::string("Stage"), true, std::int32_t{1}, std::int32_t{500}, rating, 1.0f));
  }
  // The burst shown at a star's place, or null.
  static engine::Object* BurstAt(UIStageResultSuccess& result, size_t star) {
    engine::Object* anchor = result.m_starAnchors[star].Get();
    if (!anchor) return nullptr;
    for (auto& child : anchor->Children())
      if (child->ActiveSelf() && child->Get<Marmote::Vfx::ParticleSystemPlayer>()) return child.get();
    return nullptr;
  }
  // Particles alive in the burst, counting only those the interface paints over the panel.
  static int LiveParticles(engine::Object& burst) {
    int count = 0;
    for (auto* system : burst.GetAllInChildren<engine::ParticleSystem>(true))
      if (system->GetObject().Get<engine::UiParticles>()) count += system->ParticleCount();
    return count;
  }
};

TEST_F(StageClear, EachEarnedStarBurstsOverThePanelAndTheBurstsGiveThemselvesBack) {
  UIStageResultSuccess& result = OpenWithRating(2);
  // The first star lands 0.6 s in, each next one 0.45 s later.
  RunFor(0.7);
  engine::Object* first = BurstAt(result, 0);
  ASSERT_NE(first, nullptr) << "the first star bursts as it lands";
  EXPECT_GT(LiveParticles(*first), 0);
  EXPECT_EQ(BurstAt(result, 1), nullptr) << "the second star has not landed yet";
  RunFor(0.9);
  ASSERT_NE(BurstAt(result, 2), nullptr) << "every earned star bursts";
  EXPECT_GT(LiveParticles(*BurstAt(result, 2)), 0);
  RunFor(1.5);
  for (size_t star = 0; star < 3; ++star)
    EXPECT_EQ(BurstAt(result, star), nullptr) << "star " << star << "'s burst has gone back to the pool";
  result.Close();
  RunFor(1);
  EXPECT_FALSE(Logged("Not managed object")) << "closing returns only the bursts still out";
  EXPECT_EQ(engine.CaughtErrors(), 0);
}

// Half a second in, each earned star comes in its turn, 0.35 s apart: it grows in from three times its size
// and fades in from clear over 0.5 s. The buttons follow 0.5 s after the last; with no star earned, 0.5 s
// after the star group shows.
TEST_F(StageClear, EachEarnedStarFadesInInItsTurnAndTheButtonsFollowTheLast) {
  UIStageResultSuccess& result = OpenWithRating(2);
  auto shown = [&result](size_t star) { return result.m_stars[star]->ActiveSelf(); };
  auto alpha = [&result](size_t star) { return result.m_stars[star]->Get<engine::Image>()->Alpha(); };
  RunFor(0.45);
  EXPECT_FALSE(shown(0));
  RunFor(0.15);  // 0.6 s: the first star is 0.1 s into its fade
  ASSERT_TRUE(shown(0));
  EXPECT_GT(alpha(0), 0.05f);
  EXPECT_LT(alpha(0), 0.75f);
  EXPECT_GT(result.m_stars[0]->GetTransform().LocalScale().x, 1.2f);
  EXPECT_FALSE(shown(1));
  RunFor(0.3);  // 0.9 s
  EXPECT_GT(alpha(0), 0.75f);
  ASSERT_TRUE(shown(1));
  EXPECT_LT(alpha(1), 0.75f);
  EXPECT_FALSE(shown(2));
  RunFor(0.35);  // 1.25 s
  EXPECT_TRUE(shown(2));
  RunFor(0.7);  // 1.95 s: the last star's turn ended at 1.55 s
  EXPECT_FLOAT_EQ(alpha(0), 1);
  EXPECT_FLOAT_EQ(alpha(2), 1);
  EXPECT_FALSE(result.m_functionGroup->ActiveSelf());
  RunFor(0.15);
  EXPECT_TRUE(result.m_functionGroup->ActiveSelf());
}

TEST_F(StageClear, WithNoStarEarnedTheButtonsComeASecondIn) {
  UIStageResultSuccess& result = OpenWithRating(-1);
  RunFor(0.95);
  EXPECT_FALSE(result.m_functionGroup->ActiveSelf());
  RunFor(0.1);
  EXPECT_TRUE(result.m_functionGroup->ActiveSelf());
  for (auto& star : result.m_stars)
    EXPECT_FALSE(star->ActiveSelf());
}

TEST_F(StageClear, ClosingWhileABurstPlaysReturnsItOnce) {
  UIStageResultSuccess& result = OpenWithRating(0);
  RunFor(0.7);
  ASSERT_NE(BurstAt(result, 0), nullptr);
  result.Close();
  RunFor(1);
  EXPECT_FALSE(Logged("Not managed object"));
  EXPECT_EQ(engine.CaughtErrors(), 0);
}

}  // namespace
}  // namespace Ricochet
