/*
 * Tests sub-scene switching, the stage map, the row rules of the play modes, round pay, the
 * scrolling backdrop and the main scene's platform calls, each on a small world built in code.
 * Sub-scene tests use probes that write to one shared journal, so a single comparison checks both
 * what happened and in which order. Where a rule is not public, a small subclass opens it with a
 * using declaration. Nothing advances by itself: a test calls Frames or RunFor to let steps, fades
 * and scrolling proceed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui_world.h"
#include "framework/world.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "ricochet/board_fixture.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/screens/classic_play_subscene.h"
#include "ricochet/screens/infinite_scroll.h"
#include "ricochet/screens/main_scene.h"
#include "ricochet/screens/native_banner.h"
#include "ricochet/screens/stage_list.h"
#include "ricochet/screens/stage_play_subscene.h"
#include "ricochet/screens/subscene.h"
#include "ricochet/screens/subscene_manager.h"
#include "ricochet/screens/ui_result.h"
#include "support/test_folder.h"

namespace Ricochet {
namespace {

// A sub-scene that writes down what happens to it.
class Probe : public Subscene {
 public:
  // Owned by the fixture and shared by its probes. It must be set before the first activation,
  // because the hooks write through it unchecked.
  std::vector<std::string>* journal = nullptr;
  // How many steps an activation registers. OnActive reads it, so it has to be set before
  // Activate.
  int steps = 0;
  void OnActive(QIB::UI::ArgumentList arguments) override {
    Subscene::OnActive(std::move(arguments));
    journal->push_back("active " + m_name);
    for (int i = 0; i < steps; ++i)
      RegisterSequencer([this, i](QIB::Sys::Sequencer&, const QIB::Sys::Sequencer::NextTriggerCallback&) {
        // The index is captured by value, so each step keeps its own number even when it runs
        // after the loop has ended.
        journal->push_back("step " + std::to_string(i));
        return true;
      });
  }
  void OnInactive() override {
    journal->push_back("inactive " + m_name);
    Subscene::OnInactive();
  }
  void OnEndSequenceProcessor() override {
    Subscene::OnEndSequenceProcessor();
    journal->push_back("end " + m_name);
  }
};

// A manager with the probes "intro" and "Lobby" under it, registered.
SubsceneManager& MakeProbes(engine::Engine& engine, std::vector<std::string>& journal, std::vector<Probe*>& probes) {
  engine::Object& root = engine.CreateObject("Subscenes");
  auto& manager = root.Add<SubsceneManager>();
  for (const char* name : {"intro", "Lobby"}) {
    auto& probe = root.CreateChild(name).Add<Probe>();
    // Named before Initialize, since the manager is asked for sub-scenes by this name.
    probe.m_name = name;
    probe.journal = &journal;
    // The order of the name list fixes the indexes the tests use: 0 is intro and 1 is Lobby.
    probes.push_back(&probe);
  }
  engine.FlushCreated();
  manager.Initialize(nullptr);
  return manager;
}

class SubsceneWorld : public QIB::testing::World {
 protected:
  SubsceneWorld() {
    manager = &MakeProbes(engine, journal, probes);
    // Only Lobby gets steps. Its OnActive has not run yet, so the number is still read in time.
    probes[1]->steps = 2;
  }
  SubsceneManager* manager = nullptr;
  std::vector<Probe*> probes;
  std::vector<std::string> journal;
};

TEST_F(SubsceneWorld, SwitchesByNameInAnyCaseAndRunsTheStepsInOrderOnce) {
  // Registering a sub-scene leaves it switched off until it is activated.
  EXPECT_FALSE(probes[0]->GetObject().ActiveSelf());
  manager->Activate("INTRO");
  manager->Activate("lobby", 0.25f);  // no interface: the switch happens at once
  Frames(3);
  // The old sub-scene is told to stop before the new one starts. Intro registers no steps and has
  // no end line, while Lobby's end line comes after its last step.
  EXPECT_EQ(journal, (std::vector<std::string>{"active intro", "inactive intro", "active Lobby", "step 0", "step 1",
                                               "end Lobby"}));
  EXPECT_EQ(manager->Current(), probes[1]);
  EXPECT_FALSE(probes[0]->GetObject().ActiveSelf());
  EXPECT_TRUE(probes[1]->GetObject().ActiveSelf());
}

TEST_F(SubsceneWorld, TheCurrentOrAnUnknownNameChangesNothing) {
  manager->Activate("Lobby");
  Frames(2);
  // Drops the lines of the first activation, so anything found later comes from the two refused
  // requests.
  journal.clear();
  manager->Activate("LOBBY");
  manager->Activate("Hangar");
  Frames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager->Current(), probes[1]);
}

// The same sub-scenes behind the interface's screen fades.
class FadedSubscenes : public QIB::testing::UiWorld {
 protected:
  // The interface is made before the probes, so it is there when the manager first switches. Intro
  // is made current to give the tests something to leave, and its line is then dropped.
  FadedSubscenes() {
    MakeManager();
    manager = &MakeProbes(engine, journal, probes);
    manager->Activate("intro");
    journal.clear();
  }
  SubsceneManager* manager = nullptr;
  std::vector<Probe*> probes;
  std::vector<std::string> journal;
};

// A second press of a button that leaves for the lobby, made while the first one's fade still runs.
TEST_F(FadedSubscenes, ARepeatedRequestDuringItsFadeSwitchesOnceAndTheCurrentOneStillRefuses) {
  manager->Activate("Lobby", 0.25f);
  RunFor(0.1);
  // At 0.1 s the first fade of 0.25 s is still running, so Lobby is asked for but not yet current.
  // The other spelling and the longer fade must not make this a new request.
  manager->Activate("LOBBY", 1);
  // Long enough to include the second request's own 1 s fade, so an extra switch would have
  // reached the journal.
  RunFor(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"inactive intro", "active Lobby"}));
  // A repeat during the fade is dropped without a message; the message belongs to asking for the
  // sub-scene that is already current.
  EXPECT_FALSE(Logged("Already activated scene"));
  manager->Activate("Lobby", 0.25f);  // asked for again once it is current
  RunFor(1);
  EXPECT_TRUE(Logged("Already activated scene - Lobby"));
  EXPECT_EQ(journal.size(), 2u);
}

TEST(StageMap, WindsDownFromTheLastWholeBlockOfTwentySoStageOneIsAlwaysOnIt) {
  EXPECT_EQ(StageListAdapter::TopStage(20), 20);
  // 37 holds one whole block of twenty, so the map starts at 20. With 19 there is no whole block
  // and the result is 0.
  EXPECT_EQ(StageListAdapter::TopStage(37), 20);
  EXPECT_EQ(StageListAdapter::TopStage(19), 0);
  struct Row {
    int row;
    std::vector<int> stages;
  };
  // The path snakes: even rows count down from left to right and odd rows count up. Stage 16 at
  // the right end of row 0 therefore sits directly above 15 at the right end of row 1, and stage 1
  // ends up at the left of row 3.
  const Row rows[] = {
      {0, {20, 19, 18, 17, 16}}, {1, {11, 12, 13, 14, 15}}, {2, {10, 9, 8, 7, 6}}, {3, {1, 2, 3, 4, 5}}};
  for (const Row& row : rows)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(StageListAdapter::StageAt(20, row.row, column), row.stages[static_cast<size_t>(column)])
          << "row " << row.row << " column " << column;
  // A row below stage 1 gives 0, which stands for no stage.
  EXPECT_EQ(StageListAdapter::StageAt(20, 4, 0), 0);
}

// The modes' row rules, reached from a test.
class OpenClassic : public ClassicPlaySubscene {
 public:
  using ClassicPlaySubscene::VerifyRowData;
};
class OpenStage : public StagePlaySubscene {
 public:
  using StagePlaySubscene::BuildRowData;
  // Hands over the asset and the running level directly, so BuildRowData can be called without
  // starting a stage.
  void Use(std::shared_ptr<const LevelData> asset, std::shared_ptr<Level> level) {
    m_levelData = std::move(asset);
    m_level = std::move(level);
  }
};

class ModeWorld : public testing::BoardWorld {};

TEST_F(ModeWorld, AClassicRowTakesThePhaseAndTheStepStrengthensSomeOfIt) {
  Play(testing::LevelText({"1:5 1:5 1:5 . . . . . ."}));
  auto& classic = engine.CreateObject("Classic").Add<OpenClassic>();
  classic.m_playBoard = board;
  engine.FlushCreated();
  struct Case {
    ClassicDiffMod step;
    std::vector<int> expected;  // durabilities, sorted
  };
  // At phase 52 a cell gets durability 52, and a strengthened one 52 + 52 * 0.5 = 78. The first
  // step strengthens two cells, the second asks for five and stops at the three there are, and the
  // third starts at 60, so it does not apply yet.
  const Case cases[] = {{{50, 2, 0.5f}, {52, 78, 78}}, {{50, 5, 0.5f}, {78, 78, 78}}, {{60, 2, 0.5f}, {52, 52, 52}}};
  for (const Case& c : cases) {
    config->m_classDiffModes = {c.step};
    // The same three cells are used for every case, so each call has to set them from the phase
    // anew instead of adding to the previous result: the last case expects 52 again after 78.
    board->SetPhase(52);
    classic.VerifyRowData((*level)[9]);
    std::vector<int> seen;
    for (int column = 0; column < 3; ++column) {
      seen.push_back(At(column, 9)->CurDurability());
      // The level's slot and the cell on the board each hold a durability, and the two must stay
      // equal.
      EXPECT_EQ(level->GetSlot(9, column)->m_durability, seen.back());
    }
    // Only the number of strengthened cells is checked, not which columns they are in, so the
    // values are sorted first.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.expected) << "targets " << c.step.m_incTargetCount << " from " << c.step.m_level;
  }
}

TEST_F(ModeWorld, ABossStageRepeatsItsRowsFromTheFirstBuildAndAPlainStageEnds) {
  auto& stage = engine.CreateObject("Stage").Add<OpenStage>();
  engine.FlushCreated();
  for (bool boss : {true, false}) {
    auto stageAsset = std::make_shared<LevelData>(LevelData::Parse(
        testing::LevelText({"1:5 . . . . . . . ."}, boss ? "balls 3\nboss 31 100" : "balls 3"), "test"));
    std::shared_ptr<Level> runtime(stageAsset->Instantiate());
    stage.Use(stageAsset, runtime);
    // Noted before the call, because a boss stage adds rows to its level to reach the one asked
    // for. A plain stage gives null and keeps its count.
    std::int32_t rows = runtime->MaxRow();
    // The board has not built its boss yet: the asset alone tells a boss stage.
    auto row = stage.BuildRowData(rows + 2);
    EXPECT_EQ(row != nullptr, boss);
    EXPECT_EQ(runtime->MaxRow() > rows, boss);
  }
}

class PayWorld : public testing::RicochetWorld {
 protected:
  class OpenResult : public UIStageResultFailed {
   public:
    using UIResult::Pay;
  };
};

TEST_F(PayWorld, ARoundPaysAHundredthOfItsScoreOrTenToNineteenUnderAHundred) {
  Load();
  auto& object = engine.CreateObject("Result");
  auto& result = object.Add<OpenResult>();
  auto& rank = object.Add<hub_services::RankBar>();
  ResultParts::SetRank(result, rank, object.Add<hub_services::ExperienceCounter>());
  engine.FlushCreated();
  auto& shared = *hub_services::PlayerDataManager::Instance(engine);
  struct Case {
    int score;
    int minCoins, maxCoins;
  };
  // Division drops the remainder, so 250 pays 2 coins. Below 100 the pay is checked as a range: 99
  // and 0 both give 10 to 19.
  for (const Case& c : {Case{250, 2, 2}, Case{100, 1, 1}, Case{99, 10, 19}, Case{0, 10, 19}}) {
    // Read again for each case, since payments add up on the same player.
    int coins = Coins();
    float ranking = shared.Ranking();
    result.Pay(c.score);
    int paid = Coins() - coins;
    EXPECT_GE(paid, c.minCoins) << c.score;
    EXPECT_LE(paid, c.maxCoins) << c.score;
    // Experience keeps the fraction that coins lose: a score of 250 adds 2.5 but pays 2. Under 100
    // it equals the coins actually paid, so it can only be worked out after Pay.
    float experience = c.score >= 100 ? static_cast<float>(c.score) / 100 : static_cast<float>(paid);
    EXPECT_NEAR(shared.Ranking(), ranking + experience, 1e-3) << c.score;
  }
}

class BackdropWorld : public QIB::testing::World {};

TEST_F(BackdropWorld, PagesWrapWithAnOverlapAndTheFactorSettlesBackToOne) {
  engine::Object& root = engine.CreateObject("Backdrop");
  auto& controller = root.Add<InfiniteScroll2dController>();
  auto& rush = root.CreateChild("Rush").Add<engine::ParticleSystem>();
  rush.SetSettings({.loop = true});
  controller.m_speedFx = rush;
  engine::Object& pages = root.CreateChild("Pages");
  auto& scroll = pages.Add<InfiniteScroll2d>();
  auto& first = pages.CreateChild("Page").Add<engine::SpriteRenderer>();
  first.SetSize({10, 10});  // drawn larger than its picture, which the copy must follow
  scroll.m_spriteRenderer = &first;
  scroll.m_pageSize = 10;
  scroll.m_speed = 1;
  engine.FlushCreated();
  Frames(1);
  const auto& list = scroll.Pages();
  // Only one page was made above; the second is the copy that the scroll adds for itself.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->Get<engine::SpriteRenderer>()->Size(), (engine::Vec2{10, 10}));
  // The lower page passes -5 after about 10 s at speed 1 and goes 9.9 above the other.
  RunFor(10.1);
  // The page that began as the lower one is now on top. The distance of 9.9 is the page size of 10
  // less an overlap of 0.1.
  float lower = list[0]->GetTransform().LocalPosition().y, upper = list[1]->GetTransform().LocalPosition().y;
  EXPECT_NEAR(lower - upper, 9.9f, 0.05f);
  EXPECT_FALSE(rush.IsEmitting());
  controller.Speed(20, true);
  EXPECT_FLOAT_EQ(scroll.m_additionalSpeed, 20);
  EXPECT_TRUE(rush.IsEmitting());  // the rush shows while the factor is 2 or more
  controller.RestoreSpeed();
  // RestoreSpeed starts a gradual return from 20, so time has to pass before the factor is
  // compared with 1.
  RunFor(8);
  EXPECT_FLOAT_EQ(controller.CurrentSpeed(), 1);
  EXPECT_FLOAT_EQ(scroll.m_additionalSpeed, 1);
  EXPECT_FALSE(rush.IsEmitting());
}

// The games service's hook: nothing while signed out; a line for each report, and a completed achievement
// marked rewarded.
TEST_F(SubsceneWorld, APlatformAchievementIsReportedWhileSignedInAndACompletedOneIsRewarded) {
  auto& main = engine.CreateObject("Main").Add<MainScene>();
  bool signedIn = false;
  // Captured by reference, so changing the local variable below signs the player in without
  // setting the hook again.
  main.m_isSignedIn = [&signedIn] { return signedIn; };
  engine.FlushCreated();
  auto row = std::make_shared<Data::Achievement>();
  row->m_googleId = "platform_first_clear";
  Player::Achievement entry;
  entry.Reference = row;
  entry.m_state = Player::Achievement::State::Completion;
  // While signed out even a completed entry keeps its state, as nothing was reported that could
  // reward it.
  main.OnIncrementPlatformAchievement(entry, 100);
  EXPECT_EQ(entry.m_state, Player::Achievement::State::Completion);
  EXPECT_FALSE(Logged("Increment Platform Achievement"));
  signedIn = true;
  entry.m_state = Player::Achievement::State::Progress;
  // Progress is logged with its points but leaves the state alone; only a completed entry moves on
  // to Rewarded.
  main.OnIncrementPlatformAchievement(entry, 40);
  EXPECT_EQ(entry.m_state, Player::Achievement::State::Progress);
  EXPECT_TRUE(Logged("Increment Platform Achievement: platform_first_clear, point: 40"));
  entry.m_state = Player::Achievement::State::Completion;
  main.OnIncrementPlatformAchievement(entry, 100);
  EXPECT_EQ(entry.m_state, Player::Achievement::State::Rewarded);
}

// The share's icon: copied from the assets into the player's cache once, and a missing one only named.
TEST_F(SubsceneWorld, TheShareCopiesItsIconIntoTheCacheOnlyWhenItIsNotThere) {
  std::filesystem::path assets = testing_support::FreshTestFolder("share", "-assets");
  std::filesystem::path data = testing_support::FreshTestFolder("share", "-data");
  std::filesystem::create_directories(assets / "ricochet");
  auto write = [](const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next call reads them.
    std::ofstream(path, std::ios::binary) << bytes;
  };
  auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // The length is given because the bytes contain a zero, where a plain literal would be cut after
  // four. The copy must keep all nine.
  write(assets / "ricochet" / MainScene::kShareIcon, std::string("\x89PNG\0icon", 9));
  engine::Services services = MakeServices();
  services.assetRoot = assets.string();
  services.dataFolder = data.string();
  // A second engine is needed because the folders are passed in when an engine is built, and the
  // fixture's own already exists.
  engine::Engine device{services};
  auto& main = device.CreateObject("Main").Add<MainScene>();
  device.FlushCreated();
  const std::filesystem::path cached = data / "cache" / MainScene::kShareIcon;

  main.ShareApplication("subject", "text");
  EXPECT_EQ(read(cached), std::string("\x89PNG\0icon", 9)) << "copied byte for byte";
  // Different bytes are put in the cache, so a second copy from the assets would show.
  write(cached, "kept");
  main.ShareApplication("subject", "text");
  EXPECT_EQ(read(cached), "kept") << "not copied again";
  EXPECT_FALSE(Logged("Invalid icon file."));

  // Both files have to go: with the cached one left, the missing asset would not be noticed.
  std::filesystem::remove(cached);
  std::filesystem::remove(assets / "ricochet" / MainScene::kShareIcon);
  main.ShareApplication("subject", "text");
  EXPECT_TRUE(Logged("Invalid icon file."));
  EXPECT_FALSE(std::filesystem::exists(cached));
  EXPECT_EQ(device.CaughtErrors(), 0) << "a missing icon is no fault of the game's";
  std::filesystem::remove_all(assets);
  std::filesystem::remove_all(data);
}

TEST_F(SubsceneWorld, ANativeBannerShowsNothingAndFitsAPictureKeepingItsShape) {
  auto& banner = engine.CreateObject("Banner").Add<NativeBanner>();
  banner.m_defAdSize = {600, 300};
  // Each result is the source times the smallest of 600 / width, 300 / height and 1. For 800 x 600
  // these are 0.75, 0.5 and 1, giving 400 x 300; for 200 x 250 the 1 wins, so a small picture is
  // never enlarged.
  struct Case {
    engine::Vec2 source, fitted;
  } cases[] = {
      {{1200, 400}, {600, 200}},  // wide and flatter than the panel: limited by the width
      {{800, 600}, {400, 300}},   // wide but taller in shape: limited by the height
      {{300, 600}, {150, 300}},   // upright: limited by the height
      {{400, 100}, {400, 100}},   // smaller than its limit: kept
      {{200, 250}, {200, 250}},
  };
  for (const Case& test : cases) {
    engine::Vec2 fitted = banner.CalculateAdRect(test.source);
    EXPECT_FLOAT_EQ(fitted.x, test.fitted.x) << test.source.x << " x " << test.source.y;
    EXPECT_FLOAT_EQ(fitted.y, test.fitted.y) << test.source.x << " x " << test.source.y;
  }
  EXPECT_FALSE(banner.Show());
}

}  // namespace
}  // namespace Ricochet
