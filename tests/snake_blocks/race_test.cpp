// Races of the row-climb field against the computer, played by a simple steering bot; the screens every
// ending shows; and a long climb that must not pile up objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/animation/tween_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/hub_world.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/menu/level_manager.h"
#include "snake_blocks/menu/map_manager.h"
#include "snake_blocks/race/ai_guide.h"
#include "snake_blocks/race/easiest_column.h"
#include "snake_blocks/race/players.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/row_climb/bridge.h"
#include "snake_blocks/row_climb/life.h"
#include "snake_blocks/row_climb/slither.h"
#include "snake_blocks/row_climb/slither_spawner.h"
#include "snake_blocks/row_climb/timed_powers.h"
#include "snake_blocks/scenes/race_scene.h"
#include "snake_blocks/scenes/row_climb_scene.h"
#include "snake_blocks/scenes/row_climb_templates.h"
#include "snake_blocks/scenes/themes.h"

namespace snake_blocks {
namespace {

using platform::InputEvent;
constexpr double kFrame = 1.0 / 30;
constexpr int kWidth = 54;  // pixels of the window

// A hundred races; fewer when PENTACADE_RACES says so, for a quick look.
int RaceCount() {
  const char* count = std::getenv("PENTACADE_RACES");
  return count ? std::atoi(count) : 100;
}

// The race scenes in a world with sound and advertising, each race from its own seed.
class RaceWorld : public hub_services::testing::HubWorld {
 protected:
  RaceWorld() {
    RegisterCameraOnlyScenes({"Init", "home"});
    Engine().RegisterScene({"DistanceRace", [](engine::Scene& s) { BuildRaceScene(s, {}); }, {}});
    Engine().RegisterScene({"TimeRace", [](engine::Scene& s) { BuildRaceScene(s, {.timeBased = true}); }, {}});
    Engine().RegisterScene({"Tournament", [](engine::Scene& s) { BuildRaceScene(s, {.tournament = true}); }, {}});
    Engine().RegisterScene({"SnakeClimb", BuildRowClimbScene, {}});
    Engine().AddSystem<engine::PhysicsSystem>();
    Engine().AddSystem<engine::TweenSystem>();
    // A window of a tenth of the size: these tests read the rules, not the picture, and drawing dominates.
    OpenFirstScene({kWidth, kWidth * 16 / 9});
  }

  void Step(const std::vector<InputEvent>& events = {}) {
    Engine().FlushCreated();
    clock.Advance(kFrame);
    Engine().RunFrame(kFrame, events);
  }
  void RunFor(double seconds) {
    for (long i = 0; i < std::lround(seconds / kFrame); ++i)
      Step();
  }
  // Loads a race at level 1 from seed, and taps through its countdown.
  void StartRace(const char* scene, std::int64_t seed) {
    random.InitState(seed);
    LevelManager::CurruntLevel = 1;
    Engine().LoadScene(scene);
    Step();
    StartCurrent();
  }
  void StartCurrent() {
    RunFor(3.2);
    Engine().FindComponent<StartGame>()->StartTheGame();
    Step();
    ASSERT_TRUE(StartGame::started);
  }
  Slither* Snake(bool computer) {
    for (Slither* snake : Engine().FindComponents<Slither>())
      if (snake->isAI == computer) return snake;
    return nullptr;
  }
  Players& Referee() { return *Engine().FindComponent<Players>(); }
  bool Shown(const std::string& name) { return Engine().Find(name) != nullptr; }

  // The bot: it aims for the lowest block of the next block row, as a player reading the numbers would,
  // dragging at most a finger's step a frame, and takes a fresh grip when the finger nears an edge.
  void Bot() {
    Slither* me = Snake(false);
    if (!me) return Step();
    engine::Vec2 head = me->GetTransform().Position();
    Bridge* next = nullptr;
    for (Bridge* row : Engine().FindComponents<Bridge>()) {
      float y = row->GetTransform().Position().y;
      if (row->isBarrier || y + 0.2f < head.y) continue;
      if (!next || y < next->GetTransform().Position().y) next = row;
    }
    float aim = next ? static_cast<float>(EasiestColumn(next->SlotValues(), -2, 2, head.x)) : head.x;
    // Held up (by a wall's end, most likely): a lane towards the middle instead.
    if (head.y > m_highest + 0.2f) m_highest = head.y, m_heldSince = m_time;
    if (m_time - m_heldSince > 0.5) aim = head.x > 0 ? std::round(head.x) - 1 : std::round(head.x) + 1;
    m_time += kFrame;
    float step = std::clamp(aim - head.x, -0.25f, 0.25f);
    std::vector<InputEvent> events;
    // The finger as a share of the window's width; the screen is 5.625 world units wide.
    float y = 0.7f * kWidth * 16 / 9;
    if (!m_holding || m_finger < 0.1f || m_finger > 0.9f) {
      if (m_holding) events.push_back({InputEvent::Kind::PointerUp, m_finger * kWidth, y, 0});
      m_finger = 0.5f;
      events.push_back({InputEvent::Kind::PointerDown, m_finger * kWidth, y, 0});
      m_holding = true;
    } else {
      m_finger += step / 5.625f;
      events.push_back({InputEvent::Kind::PointerMove, m_finger * kWidth, y, 0});
    }
    Step(events);
  }

  // Plays the race to its end, at most limit seconds; the longest time the computer went without
  // climbing while alive and free to move.
  struct Ending {
    bool ended = false;
    std::string screen;
    double longestStall = 0;
  };
  Ending PlayOut(double limit) {
    Ending ending;
    Slither* rival = Snake(true);
    float best = rival->GetTransform().Position().y;
    double stall = 0;
    for (double t = 0; t < limit && !Referee().Finished(); t += kFrame) {
      Bot();
      float y = rival->GetTransform().Position().y;
      if (rival->spawning || hub_services::Pause::pause_is_active || y > best + 0.3f) {
        best = std::max(best, y);
        stall = 0;
      } else {
        stall += kFrame;
        ending.longestStall = std::max(ending.longestStall, stall);
      }
    }
    ending.ended = Referee().Finished();
    for (const char* screen : {"Win", "Lose", "Draw"})
      if (Shown(screen)) ending.screen = screen;
    return ending;
  }
  // Places the snakes for an ending of a distance race: past the line, or level with each other.
  void Finish(RoundResult result) {
    Players& referee = Referee();
    float line = referee.start_pos + referee.destination + 1;
    Slither* me = Snake(false);
    Slither* rival = Snake(true);
    float mine = result == RoundResult::Lose ? referee.start_pos : line;
    float theirs = result == RoundResult::Win ? referee.start_pos : line;
    me->GetTransform().SetPosition({0, mine});
    rival->GetTransform().SetPosition({1, theirs});
    Step();
  }

  bool m_holding = false;
  double m_time = 0, m_heldSince = 0;
  float m_highest = -1e9f;
  float m_finger = 0.5f;
};

TEST_F(RaceWorld, TheBotWinsSomeLevelOneRacesAndLosesOthersAndEveryRaceEnds) {
  std::map<std::string, int> endings;
  double worstStall = 0;
  for (int seed = 1; seed <= RaceCount(); ++seed) {
    SCOPED_TRACE(seed);
    StartRace("DistanceRace", seed);
    ASSERT_EQ(Snake(true)->turn_speed, 50) << "the rival steers with the snake's own force";
    Ending ending = PlayOut(240);
    ASSERT_TRUE(ending.ended) << "the race did not end";
    EXPECT_LT(ending.longestStall, 4.0) << "the computer stayed stuck";
    endings[ending.screen] += 1;
    worstStall = std::max(worstStall, ending.longestStall);
    m_holding = false;
    m_highest = -1e9f;
  }
  std::printf("bot: %d won, %d lost, %d drawn; computer's longest stall %.2f s\n", endings["Win"], endings["Lose"],
              endings["Draw"], worstStall);
  if (RaceCount() < 100) return;
  EXPECT_GE(endings["Win"], 10);
  EXPECT_GE(endings["Lose"], 10);
}

TEST_F(RaceWorld, EverySingleRaceScreenPaysItsCoins) {
  struct Case {
    const char* scene;
    RoundResult result;
    const char* screen;
    int coins;
  } const cases[] = {
      {"DistanceRace", RoundResult::Win, "Win", 200},   {"DistanceRace", RoundResult::Lose, "Lose", 0},
      {"DistanceRace", RoundResult::Draw, "Draw", 100}, {"TimeRace", RoundResult::Win, "Win", 200},
      {"TimeRace", RoundResult::Lose, "Lose", 0},       {"TimeRace", RoundResult::Draw, "Draw", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.screen);
    StartRace(c.scene, 3);
    int coins = Record().Totalgold();
    if (std::string(c.scene) == "TimeRace") {
      Slither* me = Snake(false);
      Slither* rival = Snake(true);
      float y = me->GetTransform().Position().y;
      float lead = c.result == RoundResult::Win ? 2.0f : c.result == RoundResult::Lose ? -2.0f : 0.0f;
      Referee().time = Referee().max_time - 0.01f;
      me->GetTransform().SetPosition({-1, y + lead});
      rival->GetTransform().SetPosition({1, y});
      Step();
    } else {
      Finish(c.result);
    }
    EXPECT_TRUE(Referee().Finished());
    EXPECT_TRUE(Shown(c.screen));
    EXPECT_EQ(Record().Totalgold() - coins, c.coins);
    RunFor(1.2);
    EXPECT_TRUE(hub_services::Pause::pause_is_active) << "play stops a second after the end";
  }
}

TEST_F(RaceWorld, TournamentsReachAllElevenScreens) {
  using R = RoundResult;
  // Each run shows its rounds' screens in order; together they show every one of the eleven.
  struct Run {
    std::vector<RoundResult> results;
    std::vector<int> screens;
    int coins;
  } const runs[] = {
      {{R::Win, R::Win}, {0, 2}, 500},
      {{R::Lose, R::Lose}, {4, 6}, 0},
      {{R::Draw, R::Draw, R::Draw}, {8, 9, 10}, 100},
      {{R::Lose, R::Win, R::Win}, {4, 1, 3}, 500},
      {{R::Win, R::Lose, R::Lose}, {0, 5, 7}, 0},
  };
  std::set<int> seen;
  for (const Run& run : runs) {
    int coins = Record().Totalgold();
    StartRace("Tournament", 5);
    for (size_t i = 0; i < run.results.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Players::round, static_cast<int>(i));
      EXPECT_TRUE(Shown("Round" + std::to_string(i + 1)));
      Finish(run.results[i]);
      std::string screen = "TournamentScreen" + std::to_string(run.screens[i]);
      ASSERT_TRUE(Shown(screen)) << screen;
      seen.insert(run.screens[i]);
      if (i + 1 < run.results.size()) {
        Referee().next_round();
        Step();
        StartCurrent();
      }
    }
    EXPECT_EQ(Players::round, 0) << "the tournament is over";
    EXPECT_EQ(Record().Totalgold() - coins, run.coins);
  }
  EXPECT_EQ(seen.size(), 11u);
}

TEST_F(RaceWorld, ARespawnWhoseRowIsGoneStillBringsTheSnakeBack) {
  random.InitState(4);
  Engine().LoadScene("SnakeClimb");
  Step();
  Engine().FindComponent<GameController>()->startGame();
  RunFor(1.5);
  // Held still, as after a death, so that no block or pellet changes the count meanwhile.
  hub_services::Pause::pause_is_active = true;
  Slither* me = Snake(false);
  auto* wait = me->GetObject().FindChild("Respawn")->Get<Slither_Spawner>();
  engine::Object& row = Engine().CreateObject("Row");
  wait->object_to_destroy = row;
  row.Destroy();
  int segments = me->Segments();
  wait->start_spawning();
  RunFor(wait->RespawnTime + 0.2);
  EXPECT_EQ(me->Segments(), segments + 4);
  EXPECT_FALSE(wait->isStarted);
  EXPECT_EQ(wait->time_spaned, 0);
  EXPECT_EQ(Engine().CaughtErrors(), 0);
}

TEST_F(RaceWorld, ADeadSnakePicksNothingUp) {
  StartRace("DistanceRace", 6);
  for (bool dead : {true, false}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    Slither* me = Snake(false);
    me->spawning = dead;
    engine::Object& pellet = Engine().CreateObject("Food");
    pellet.SetTag("Food");
    engine::Ref<engine::Object> kept(pellet);
    int segments = me->Segments();
    engine::TriggerContact touch;
    touch.other = &pellet;
    me->OnTriggerEnter(touch);
    Step();
    EXPECT_EQ(me->Segments(), dead ? segments : segments + 1);
    EXPECT_EQ(static_cast<bool>(kept), dead);
    if (kept) kept->Destroy();
  }
}

// A wall met by the rival: the way is looked for on its nearest row from the head's own column towards the
// head's side of the wall, the lowest value winning and the nearest to that column among equals. A wall stands
// on the line between two lanes, so the head's column is on its side.
TEST_F(RaceWorld, TheRivalLooksForItsWayFromItsOwnColumnOnItsSideOfAWall) {
  StartRace("DistanceRace", 4);
  RunFor(1.5);
  Slither* rival = Snake(true);
  engine::Object& fence = Engine().Instantiate(BarrierRowTemplate());
  for (int index = 1; index <= 5; ++index) {
    engine::Object* piece = fence.Child(index).FindChild("Wall");
    ASSERT_TRUE(piece);
    EXPECT_FLOAT_EQ(piece->GetTransform().Position().x, static_cast<float>(index) - 3.5f) << "between two lanes";
  }
  fence.Destroy();
  engine::Object& wall = Engine().CreateObject("Wall");
  struct Case {
    float head, wall;
    int from, to, column;  // the slots looked at, and the column measured from
  } const cases[] = {
      {-0.78f, -0.5f, -2, -1, -1},  // against the wall, left of it
      {-0.22f, -0.5f, 0, 2, 0},     // against it, right of it
      {1.22f, 1.5f, -2, 1, 1},      // left of a wall further right
      {-1.6f, 0.5f, -2, -2, -2},    // two columns off: its own column, not the one beside the wall
      {1.7f, -0.5f, 2, 2, 2},
  };
  // The row ahead holds its lowest value in the middle column.
  AIGuide* first = AIGuide::First();
  ASSERT_TRUE(first && first->br);
  const std::array<int, 5> row = {4, 3, 1, 3, 5};
  for (int index = 1; index <= 5; ++index) {
    engine::Object& slot = first->br->SlotAt(index);
    slot.SetActive(true);
    ASSERT_TRUE(slot.ChildCount() > 0 && slot.Child(0).Get<Life>());
    slot.Child(0).Get<Life>()->life_count = row[static_cast<size_t>(index - 1)];
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    AIGuide* guide = AIGuide::First();
    ASSERT_EQ(guide, first);
    std::array<int, 5> values = guide->br->SlotValues();
    ASSERT_EQ(values, row);
    int lowest = *std::min_element(values.begin() + (c.from + 2), values.begin() + (c.to + 3));
    int expected = 99;
    for (int x = c.from; x <= c.to; ++x)
      if (values[static_cast<size_t>(x + 2)] == lowest && std::abs(x - c.column) < std::abs(expected - c.column))
        expected = x;
    wall.GetTransform().SetPosition({c.wall, rival->GetTransform().Position().y + 0.5f});
    rival->last_Pos = {c.head, rival->GetTransform().Position().y};
    rival->renew();
    engine::Contact touch;
    touch.other = &wall;
    rival->OnContactBegin(touch);
    EXPECT_FLOAT_EQ(rival->GetTransform().Position().x, c.head) << "put back where it was";
    EXPECT_FLOAT_EQ(guide->GetTransform().LocalPosition().x, static_cast<float>(expected));
  }
}

// With no finger on the screen the climb goes straight up, into the end of any wall in its way: the end must
// turn it aside, or it stands there for good while its score clock runs.
TEST_F(RaceWorld, ASnakeLeftAloneSlidesOffTheEndsOfWalls) {
  for (std::int64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    random.InitState(seed);
    Engine().LoadScene("SnakeClimb");
    Step();
    Engine().FindComponent<GameController>()->startGame();
    RunFor(1);
    Slither* me = Snake(false);
    float best = me->GetTransform().Position().y;
    double stall = 0, longest = 0;
    for (double t = 0; t < 40 && !hub_services::Pause::pause_is_active; t += kFrame) {
      Step();
      float y = me->GetTransform().Position().y;
      if (me->spawning || y > best + 0.3f) {
        best = std::max(best, y);
        stall = 0;
      } else {
        stall += kFrame;
        longest = std::max(longest, stall);
      }
    }
    std::printf("seed %lld: longest stand-still %.1f s\n", static_cast<long long>(seed), longest);
    EXPECT_LT(longest, 1.5);
  }
}

// The theme menu shows each ground as a swatch; the race must be run on that colour, or the choice changes
// nothing that can be seen.
TEST_F(RaceWorld, EachThemeLaysTheRaceOnTheGroundItsSwatchShows) {
  for (int id = 0; id < ThemeSelect::kThemes; ++id) {
    SCOPED_TRACE(id);
    ThemeSelect::id = id;
    StartRace("DistanceRace", 3);
    const ThemeLook& look = kThemeLooks[static_cast<size_t>(id)];
    engine::Camera* camera = engine::Camera::Main(Engine());
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->Background(), look.ground);
    engine::Object* ground = Engine().Find("Ground");
    ASSERT_TRUE(ground);
    for (int each = 0; each < ground->ChildCount(); ++each)
      EXPECT_EQ(ground->Child(each).ActiveSelf(), each == id);
    auto* lines = ground->Child(id).Child(0).FindChild("Tile")->Get<engine::SpriteRenderer>();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->GetColor(), look.lanes);
    if (id > 0) {
      EXPECT_NE(look.ground, kThemeLooks[0].ground);
    }
  }
  ThemeSelect::id = 0;
}

TEST_F(RaceWorld, TenMinutesOfClimbingKeepTheObjectCountFlat) {
  random.InitState(11);
  Engine().LoadScene("SnakeClimb");
  Step();
  Engine().FindComponent<GameController>()->startGame();
  RunFor(1);
  // The snake grows by what it eats, and rightly so: the course around it must not.
  auto live = [this] {
    long objects = 0;
    Engine().VisitActive([&](engine::Object&) { return ++objects, true; });
    return objects - Snake(false)->Segments();
  };
  long most = 0, atOneMinute = 0;
  for (int second = 0; second < 600; ++second) {
    // The bomb keeps the snake whole, so the climb goes on for the whole ten minutes.
    if (Destroyer* bomb = Destroyer::me()) bomb->Activate();
    for (int i = 0; i < 30; ++i)
      Bot();
    if (second == 60) atOneMinute = live();
    if (second >= 60) most = std::max(most, live());
  }
  ASSERT_EQ(GameController::gameState, GameController::GameState::GAME);
  EXPECT_GT(Snake(false)->GetTransform().Position().y, 1000.0f);
  std::printf("live objects but the segments after 1 minute %ld, most from then to 10 minutes %ld\n", atOneMinute,
              most);
  EXPECT_LT(most, atOneMinute + 60);
}

}  // namespace
}  // namespace snake_blocks
