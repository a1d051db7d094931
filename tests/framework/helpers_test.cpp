/*
 * Runs four helpers on a live engine: labels that translate themselves, shuffling, pooled particle
 * effects and pooled objects with tweens. The event table, language source and sound player are
 * reached through static calls, so what a test puts there has to be taken out again before the
 * next one runs.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_library.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "framework/core/event_table.h"
#include "framework/core/generic_ext.h"
#include "framework/core/particle_system_player.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/tables/text_table.h"
#include "framework/ui/localize.h"
#include "framework/world.h"

namespace QIB {
namespace {

class Helpers : public testing::World {
 protected:
  ~Helpers() override { Sys::EventTable::Clear(); }
};

TEST_F(Helpers, ALocalisedLabelTranslatesWhenShownAndOnEveryLanguageChange) {
  Table::TextTable texts;
  texts.Load("m_id\tm_english\tm_korean\nplay\tPlay\t플레이\n", "texts");
  texts.Initialize();
  engine::Object& label = engine.CreateObject("label");
  label.Add<engine::Text>().SetText("play");
  label.Add<UI::Helper::Localize>();
  engine.FlushCreated();
  EXPECT_EQ(label.Get<engine::Text>()->String(), "Play");  // never the raw id
  // The source changes first, because the label looks its text up again when the broadcast
  // arrives.
  Table::TextTable::SetLanguageSource([] { return SystemLanguage::Korean; });
  Sys::EventTable::Broadcast("LanguageChanged");
  EXPECT_EQ(label.Get<engine::Text>()->String(), "플레이");
  label.SetActive(false);
  EXPECT_EQ(Sys::EventTable::Count("LanguageChanged"), 0u);
  Table::TextTable::SetLanguageSource({});
}

TEST_F(Helpers, ShuffleKeepsTheElements) {
  std::vector<int> none, one{7}, many{1, 2, 3, 4, 5, 6};
  // Sizes 0 and 1 have nothing to swap, and for 0 a bound of size() - 1 would wrap round to a huge
  // unsigned value.
  GenericExt::Shuffle(none, random);
  GenericExt::Shuffle(one, random);
  GenericExt::Shuffle(many, random);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  // The order is random, so sorting first compares contents alone: nothing lost, nothing doubled.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Helpers, AnEffectSoundsAndReturnsToThePoolAfterItsLongestSystemInGameTime) {
  // Static, so that the captureless builder below can take its address and the clip outlives the
  // component pointing to it.
  static const engine::AudioClip chime{.path = "sound/chime.ogg", .name = "chime"};
  engine::Template burst{"Burst", [](engine::Object& object) {
                           object.CreateChild("a").Add<engine::ParticleSystem>().Settings().duration = 0.8f;
                           object.CreateChild("b").Add<engine::ParticleSystem>().Settings().duration = 1.5f;
                           object.Add<Marmote::Vfx::ParticleSystemPlayer>().m_sfxClip = &chime;
                         }};
  std::vector<std::string> played;
  Marmote::Vfx::ParticleSystemPlayer::SetSoundPlayer(
      [&played](const engine::AudioClip& clip) { played.push_back(clip.name); });
  engine::Object* effect = ObjectPoolManager::InstantiateWithPool(&burst);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(played, std::vector<std::string>{"chime"});
  EXPECT_TRUE(effect->Get<Marmote::Vfx::ParticleSystemPlayer>()->IsPlaying());
  // 1.2 s is past the 0.8 s system but short of the 1.5 s one, so the longer decides. The paused 2
  // s add nothing, and 0.4 s more make 1.6 s, past the end.
  RunFor(1.2);
  EXPECT_TRUE(effect->ActiveSelf());
  engine.SetTimeScale(0);
  RunFor(2);
  EXPECT_TRUE(effect->ActiveSelf());  // a paused game holds it
  engine.SetTimeScale(1);
  RunFor(0.4);
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(ObjectPoolManager::InstantiateWithPool(&burst), effect);  // and it plays again
  EXPECT_TRUE(effect->Get<Marmote::Vfx::ParticleSystemPlayer>()->IsPlaying());
  EXPECT_EQ(played, (std::vector<std::string>{"chime", "chime"}));  // it sounds each time it plays
  // The installed player captures the local list by reference and must not stay behind once that
  // goes out of scope.
  Marmote::Vfx::ParticleSystemPlayer::SetSoundPlayer({});
}

TEST_F(Helpers, AReturnedInstanceLeavesItsTweensBehind) {
  engine.AddSystem<engine::TweenSystem>();
  engine::Template box{"Box", [](engine::Object& object) { object.CreateChild("lid"); }};
  engine::Object* taken = ObjectPoolManager::InstantiateWithPool(&box);
  engine::TweenScale(*taken, engine::TweenSpec<float>{.to = 3, .seconds = 1});
  // The child gets a tween too, since the return has to clear the whole subtree and not just the
  // root.
  engine::TweenScale(taken->Child(0), engine::TweenSpec<float>{.to = 3, .seconds = 1});
  Frames(2);
  ObjectPoolManager::DestroyWithPool(taken);
  EXPECT_FALSE(engine::IsTweening(*taken));
  EXPECT_FALSE(engine::IsTweening(taken->Child(0)));
  // The pointer is still good because the pool keeps the object; a tween left running would go on
  // changing the scale over these frames.
  Frames(30);
  EXPECT_EQ(taken->GetTransform().LocalScale(), (engine::Vec2{1, 1}));
}

}  // namespace
}  // namespace QIB
