#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "ball_drop/data/game_user.h"
#include "ball_drop/screens/game_panel.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/support/ticks.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "hub_services/player_data_manager.h"
#include "platform/preferences.h"
#include "play/app_fixture.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/launcher.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/flow/game_controller.h"
#include "support/test_folder.h"

namespace app {
namespace {

// A fresh headless run of the whole application on its own data folder.
class PlayThrough : public testing::AppRun {
 protected:
  PlayThrough() : AppRun("play") { Launch({540, 960}); }
  // Starts the application afresh, on an empty data folder, in a window of the given size.
  void Launch(platform::SizeI size) {
    Stop();
    std::filesystem::remove_all(folder);
    Options options = testing::TestOptions(folder);
    options.size = size;
    Start(options);
  }
  // Runs a play script line by line, stopping at the first command that fails.
  void Play(const std::string& path) {
    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    std::string line;
    while (std::getline(script, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::string answer = driver->Execute(line);
      ASSERT_TRUE(driver->LastOk()) << line << " -> " << answer;
    }
  }
  // From the home screen into Ricochet by its play button, pressed once or more, and through the first
  // visit's consent on to stage 1.
  void EnterRicochetFirstStage(int presses = 1) {
    ASSERT_TRUE(driver);
    ASSERT_TRUE(OpenFromHome("Ricochet", "Ricochet"));
    ASSERT_TRUE(driver->Tap("Play"));
    for (int press = 1; press < presses; ++press)
      driver->Tap("Play");
    ASSERT_TRUE(driver->Until("RicochetMain", 10)) << driver->Error();
    ASSERT_TRUE(driver->Until("OK", 10)) << driver->Error();
    ASSERT_TRUE(driver->Tap("OK"));
  }
};

// One row a game: its script plays from the home screen, through a game, a result and a replay, and home.
struct Row {
  const char* game;
  const char* script;
};
const Row kPlayThroughs[] = {
    {"grid snake", "scripts/grid_snake.play"}, {"block snake", "scripts/block_snake.play"},
    {"snake race", "scripts/snake_race.play"}, {"ball shooter", "scripts/ball_shooter.play"},
    {"ball drop", "scripts/ball_drop.play"},
};

TEST_F(PlayThrough, EveryGamePlaysFromHomeAndBackByRealInput) {
  ASSERT_TRUE(driver);
  for (const Row& row : kPlayThroughs) {
    SCOPED_TRACE(row.game);
    Play(std::string(PENTACADE_PLAY_SCRIPTS) + "/" + row.script);
    EXPECT_EQ(driver->SceneName(), "home");
  }
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(PlayThrough, AGridSnakeDeathStoresItsBestAndPaysItsExperience) {
  ASSERT_TRUE(driver);
  ASSERT_TRUE(OpenFromHome("ClassicSnake", "SampleScene"));
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Left"));
  ASSERT_TRUE(driver->Until("GameOver", 30)) << driver->Error();
  auto& record = *hub_services::PlayerDataManager::Instance(application->Engine());
  EXPECT_EQ(application->Preferences().GetInt("HighScore", -1), record.Totalgold());
  EXPECT_FLOAT_EQ(record.Ranking(), static_cast<float>(record.Totalgold()));
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(PlayThrough, ABlockSnakeContinueForCoinsRebuildsTheSnakeAndKeepsTheScore) {
  using snake_blocks::GameController;
  ASSERT_TRUE(driver);
  ASSERT_TRUE(OpenFromHome("BlockSnake", "HowToPlay"));
  ASSERT_TRUE(driver->Tap("Play"));
  ASSERT_TRUE(driver->Until("VideoCanvas(Clone)", 120)) << driver->Error();
  std::int64_t score = GameController::SCORE;
  auto& record = *hub_services::PlayerDataManager::Instance(application->Engine());
  record.SetTotalgold(500);
  ASSERT_TRUE(driver->Tap("Coin")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_EQ(record.Totalgold(), 0);
  EXPECT_EQ(GameController::gameState, GameController::GameState::GAME);
  auto* snake = application->Engine().FindComponent<snake_blocks::SnakeMovement>();
  ASSERT_TRUE(snake);
  EXPECT_EQ(snake->BodyParts.size(), static_cast<size_t>(snake->initialAmount));
  EXPECT_GE(GameController::SCORE, score);
  // The second loss offers a continue again, and the result pays a fifth of the score once.
  ASSERT_TRUE(driver->Until("VideoCanvas(Clone)", 120)) << driver->Error();
  ASSERT_TRUE(driver->Until("Gameover(Clone)", 30)) << driver->Error();
  driver->Wait(3);
  EXPECT_EQ(record.Totalgold(), static_cast<int>(GameController::SCORE / 5));
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// On a screen taller than 9:16 the board shrinks until its walls meet the sides of the view, and its launcher
// stays above the control panel.
TEST_F(PlayThrough, RicochetFitsTheBoardToATallScreen) {
  Launch({540, 1170});
  ASSERT_NO_FATAL_FAILURE(EnterRicochetFirstStage());
  ASSERT_TRUE(driver->Until("Items", 10)) << driver->Error();
  driver->Frame();  // the HUD's first frame fits the board
  engine::Engine& engine = application->Engine();
  auto* board = engine.FindComponent<Ricochet::BrickPlayBoard>();
  ASSERT_NE(board, nullptr);
  float scale = board->BaseTransform().GetTransform().LocalScale().x;
  float halfWidth = 7.0f * 540 / 1170;  // the round's camera at rest
  EXPECT_LT(scale, 0.875f);
  EXPECT_NEAR(4.5f * scale, halfWidth, 0.02f);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// The ball count keeps beside the ship wherever a volley brings it down, never on it, and inside the board.
TEST_F(PlayThrough, RicochetsBallCountStaysBesideTheShip) {
  ASSERT_NO_FATAL_FAILURE(EnterRicochetFirstStage());
  ASSERT_TRUE(driver->Until("Items", 10)) << driver->Error();
  driver->Wait(2.5);  // the opening zoom comes to rest
  engine::Engine& engine = application->Engine();
  auto* board = engine.FindComponent<Ricochet::BrickPlayBoard>();
  ASSERT_NE(board, nullptr);
  engine::Object& ship = board->m_launcher->GetObject();
  engine::Camera* camera = engine::Camera::Main(engine);
  ASSERT_NE(camera, nullptr);
  float scale = board->BaseTransform().GetTransform().LossyScale().x;
  for (float x : {-4.1f, -2.5f, 0.0f, 2.5f, 4.1f}) {
    ship.GetTransform().SetPosition({board->GetTransform().Position().x + x * scale, ship.GetTransform().Position().y});
    driver->Frame();
    const nlohmann::json shown = nlohmann::json::parse(driver->Execute("look"));
    const nlohmann::json* count = nullptr;
    for (const auto& text : shown["texts"])
      if (text["name"] == "Balls") count = &text;
    ASSERT_NE(count, nullptr) << x;
    const auto& rect = (*count)["rect"];
    float left = rect[0].get<float>(), right = left + rect[2].get<float>();
    float width = static_cast<float>(engine.GetViewport().Output().w);
    float shipX = camera->WorldToPixel(ship.GetTransform().Position(), engine.GetViewport()).x / width;
    float wall =
        camera->WorldToPixel(board->GetTransform().Position() + engine::Vec2{4.5f * scale, 0}, engine.GetViewport()).x /
            width -
        0.5f;
    EXPECT_TRUE(right < shipX - 0.02f || left > shipX + 0.02f) << "on the ship at " << x;
    EXPECT_GT(left, 0.5f - wall - 0.01f) << x;
    EXPECT_LT(right, 0.5f + wall + 0.01f) << x;
  }
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// A first visit to Ricochet: the consent, stage 1 played by aiming and firing to its result, the lobby, and
// home again; the round's result is kept in the player record.
TEST_F(PlayThrough, RicochetPlaysStageOneFromHomeToAResultAndBack) {
  ASSERT_NO_FATAL_FAILURE(EnterRicochetFirstStage(2));  // a second press while loading is ignored
  ASSERT_TRUE(driver->Until("Stage 1", 10)) << driver->Error();
  // The pause holds the game clock and gives back the one it found.
  driver->Wait(3);
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Paused", 3)) << driver->Error();
  EXPECT_EQ(application->Engine().TimeScale(), 0);
  ASSERT_TRUE(driver->Tap("Resume")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_EQ(application->Engine().TimeScale(), 1);
  // Runs frames until one of the names shows; the name, or empty after the seconds.
  auto firstShown = [this](std::initializer_list<const char*> names, double seconds) -> std::string {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      for (const char* name : names)
        if (driver->Until(name, 0)) return name;
      driver->Frame();
    }
    return {};
  };
  bool cleared = false, failed = false;
  const float aims[] = {0.25f, 0.7f, 0.4f, 0.85f, 0.15f, 0.6f};
  for (int volley = 0; volley < 60 && !cleared && !failed; ++volley) {
    std::string next = firstShown({"Items", "Remove3Line", "StageResultSuccess", "StageResultFailed"}, 60);
    ASSERT_FALSE(next.empty()) << "the round stalled at volley " << volley;
    if (next == "Remove3Line") {
      // Giving up the continue ends the round as a loss.
      driver->Wait(0.5);  // the offer eases in
      ASSERT_TRUE(driver->Tap("Close")) << driver->Error();
      continue;
    }
    cleared = next == "StageResultSuccess";
    failed = next == "StageResultFailed";
    if (next != "Items") continue;
    driver->Wait(0.3);
    driver->Press(0.5f, 0.7f);
    driver->Move(aims[volley % 6], 0.4f);
    driver->Release();
    driver->Wait(1);
    driver->Tap("SpeedUp");
  }
  ASSERT_TRUE(cleared || failed);
  ASSERT_TRUE(driver->Until("Home", 5));
  driver->Wait(2.5);
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("Lobby", 5)) << driver->Error();
  // The first lobby visit of a day offers the day's reward; claiming it pays and reveals it.
  ASSERT_TRUE(driver->Until("DailyReward", 5)) << driver->Error();
  driver->Wait(1);
  int coinsBefore = Ricochet::PlayerManager::GamePoints();
  ASSERT_TRUE(driver->Tap("Claim")) << driver->Error();
  ASSERT_TRUE(driver->Until("RewardMessage", 3)) << driver->Error();
  driver->Wait(1);
  ASSERT_TRUE(driver->Tap("Collect")) << driver->Error();
  driver->Wait(0.5);
  EXPECT_EQ(Ricochet::PlayerManager::GamePoints(), coinsBefore + 100);
  ASSERT_TRUE(driver->Tap("Close")) << driver->Error();
  ASSERT_TRUE(driver->Until("Classic", 5)) << driver->Error();
  driver->Wait(1);  // the screen fade ends
  // The stage map opens at the player's stage: four rows of five in view, the other stages clipped away.
  std::set<std::string> stages;
  const nlohmann::json shown = nlohmann::json::parse(driver->Execute("look"));
  for (const auto& button : shown["buttons"])
    if (button["name"] == "StageButton") stages.insert(button["caption"].get<std::string>());
  EXPECT_EQ(stages.size(), 20u);
  EXPECT_EQ(stages.count("1"), 1u);
  if (cleared) {
    EXPECT_EQ(Ricochet::PlayerManager::GetLastLevel(), 1);
  }
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("Leave", 3)) << driver->Error();
  ASSERT_TRUE(driver->Tap("Leave")) << driver->Error();
  ASSERT_TRUE(driver->Until("home", 10)) << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// Bricks broken by aimed volleys pop their scores up from the pooled digits: each grows in from three times
// its size, settles, and is gone 1.25 s after it appeared; a score of four digits or more has its thousands
// separated. Then a boss stage: the boss struck down while bricks remain ends its phase, and the HUD hears
// EndPhase, before the finale clears the rest and the stage is won.
TEST_F(PlayThrough, RicochetPopsScoresUpAndABossStageEndsItsPhaseBeforeTheFinale) {
  ASSERT_NO_FATAL_FAILURE(EnterRicochetFirstStage());
  driver->Wait(3);  // the round's opening: the ship flies in and the bricks arrive
  ASSERT_TRUE(driver->Until("Items", 10)) << driver->Error();
  engine::Engine& engine = application->Engine();
  Ricochet::ContentConfigure::Instance()->m_scorePerBrick = 1234;
  auto* digits = QIB::UI::FloatingDigitDriver::Instance();
  ASSERT_NE(digits, nullptr);
  struct Seen {
    double first = 0, last = 0;
    float largest = 0, settled = 0;
    std::string text;
  };
  std::map<QIB::UI::FloatingDigit*, Seen> seen;
  std::vector<Seen> gone;
  auto watch = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      driver->Frame();
      double now = engine.GetTime().time;
      std::vector<QIB::UI::FloatingDigit*> shown = digits->Shown();
      for (auto it = seen.begin(); it != seen.end();)
        if (std::find(shown.begin(), shown.end(), it->first) == shown.end()) {
          gone.push_back(it->second);
          it = seen.erase(it);
        } else {
          ++it;
        }
      for (QIB::UI::FloatingDigit* pop : shown) {
        auto [entry, added] = seen.try_emplace(pop);
        if (added) {
          entry->second.first = now;
          entry->second.text = pop->Text();
        }
        entry->second.last = now;
        float scale = pop->GetTransform().LocalScale().x;
        entry->second.largest = std::max(entry->second.largest, scale);
        if (now - entry->second.first > 0.3 && now - entry->second.first < 0.7) entry->second.settled = scale;
      }
    }
  };
  driver->Wait(0.3);
  driver->Press(0.5f, 0.7f);
  driver->Move(0.3f, 0.4f);
  driver->Release();
  watch(8);
  ASSERT_GE(gone.size(), 3u);
  bool separated = false;
  for (const Seen& pop : gone) {
    EXPECT_GT(pop.largest, 2.0f) << pop.text;  // it appears close to three times its size
    EXPECT_LE(pop.largest, 3.0f) << pop.text;
    EXPECT_NEAR(pop.settled, 1.0f, 1e-4f) << pop.text;
    EXPECT_NEAR(pop.last - pop.first, 1.25, 0.05) << pop.text;
    if (pop.text.find(',') != std::string::npos) separated = true;
  }
  EXPECT_TRUE(separated);
  EXPECT_TRUE(std::any_of(gone.begin(), gone.end(), [](const Seen& pop) { return pop.text == "1,234"; }));

  // Stage 10, the first with a boss, by the lobby's play button.
  for (std::int32_t stage = 1; stage <= 9; ++stage)
    Ricochet::PlayerManager::ClearLevel(stage, 3);
  ASSERT_TRUE(driver->Tap("Pause")) << driver->Error();
  ASSERT_TRUE(driver->Until("Paused", 3)) << driver->Error();
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("Lobby", 10)) << driver->Error();
  driver->Wait(1.5);
  if (driver->Until("DailyReward", 0)) {
    driver->Wait(1);
    ASSERT_TRUE(driver->Tap("Close")) << driver->Error();
    driver->Wait(0.5);
  }
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
  ASSERT_TRUE(driver->Until("Items", 15)) << driver->Error();
  auto* board = engine.FindComponent<Ricochet::BrickPlayBoard>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->HasBoss);
  ASSERT_NE(board->Boss(), nullptr);
  board->Boss()->SetDurability(1);  // one touch fells it
  std::vector<std::string> heard;
  struct Tag {
  } tag;
  Ricochet::EventMessenger::AddListener(Ricochet::Message::EndPhase, QIB::Sys::Listener::Tagged(&tag, [&] {
                                          heard.push_back(board->Boss() ? "boss alive" : "boss down");
                                        }));
  const float aims[] = {0.5f, 0.45f, 0.55f, 0.4f, 0.6f};
  for (int volley = 0; volley < 5 && board->Boss(); ++volley) {
    ASSERT_TRUE(driver->Until("Items", 60)) << driver->Error();
    driver->Wait(0.3);
    driver->Press(0.5f, 0.7f);
    driver->Move(aims[volley], 0.3f);
    driver->Release();
    // Until the boss falls, or the volley is over and the next one may start.
    bool ended = false;
    for (int frame = 0; frame < 60 * 60 && board->Boss(); ++frame) {
      driver->Frame();
      ended = ended || board->IsState(Ricochet::BrickPlayBoard::STATE_END);
      if (ended && board->IsState(Ricochet::BrickPlayBoard::STATE_START)) break;
    }
  }
  ASSERT_EQ(board->Boss(), nullptr) << "no volley felled the boss";
  ASSERT_GT(board->GetMaxDurability(), 0);  // bricks remain for the finale
  ASSERT_TRUE(driver->Until("StageResultSuccess", 60)) << driver->Error();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "boss down");  // the phase that felled it ended before the finale
  Ricochet::EventMessenger::RemoveListener(Ricochet::Message::EndPhase, QIB::Sys::Listener::Tagged(&tag, {}));
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

TEST_F(PlayThrough, ABallDropGameEndsOnItsResultWhichPaysAndLeadsHome) {
  ASSERT_TRUE(driver);
  ASSERT_TRUE(driver->Until("home"));
  auto& record = *hub_services::PlayerDataManager::Instance(application->Engine());
  int coins = record.Totalgold();
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("BallDrop"));
  ASSERT_TRUE(driver->Until("GamePanel"));
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Play"));
  bool over = false;
  for (int volley = 0; volley < 80 && !over; ++volley) {
    driver->Wait(1.2);
    driver->TapAt(volley % 2 ? 0.2f : 0.8f, 0.55f);  // straight at the side walls: few blocks are hit
    over = driver->Until("PassPanel", 12);
  }
  ASSERT_TRUE(over) << "the game never ended";
  ASSERT_TRUE(driver->Until("Home", 8));
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("Pentacade")) << "the home screen is back";
  EXPECT_GE(record.Totalgold(), coins);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

// The coins, rank and rank progress the shared record should hold after a result pays gold and gain, by the
// rank rule: the bar holds 100 at rank 0 and rank x 100 above; each rank crossed pays its rank-up coins.
struct Ledger {
  int coins = 0;
  int rank = 0;
  float ranking = 0;
};
Ledger AfterPay(Ledger before, std::int64_t gold, float gain) {
  Ledger after = before;
  after.coins += static_cast<int>(gold);
  after.ranking += gain;
  for (;;) {
    float maximum = after.rank == 0 ? 100.0f : static_cast<float>(after.rank) * 100.0f;
    if (!(after.ranking > maximum)) break;
    after.ranking -= maximum;
    after.rank += 1;
    int r = after.rank;
    after.coins += r <= 5 ? 500 : r <= 10 ? 1000 : r <= 15 ? 1500 : r <= 20 ? 2000 : r <= 25 ? 2500 : 5000;
  }
  return after;
}

// Three ball-drop games in one run, the second revived once, each played by taps on the field: every result
// pays its game by the score, counts it, and its history row follows.
TEST_F(PlayThrough, ThreeBallDropGamesInARunArePaidAndCountedWithARevive) {
  ASSERT_TRUE(driver);
  driver->Execute("ads finish");  // every ad watched to its end: the revive is offered and pays
  ASSERT_TRUE(OpenFromHome("BallDrop", "GamePanel"));
  auto& record = *hub_services::PlayerDataManager::Instance(application->Engine());
  ball_drop::GameUser& user = ball_drop::GameUser::Instance();
  auto ledger = [&] { return Ledger{record.Totalgold(), record.Rank(), record.Ranking()}; };
  auto expectLedger = [&](const Ledger& expected) {
    EXPECT_EQ(record.Totalgold(), expected.coins);
    EXPECT_EQ(record.Rank(), expected.rank);
    EXPECT_NEAR(record.Ranking(), expected.ranking, 1e-3);
  };
  // Plays from the start menu to the result, aiming into the blocks, and waits until the rank bar is done.
  auto playToResult = [&](int& balls, std::int64_t& score) {
    driver->Wait(0.5);
    // Today's bonus and the start video's, while they are offered: more balls, a longer game.
    for (const char* offer : {"Daily", "StartVideo"})
      if (driver->Until(offer, 0.1)) driver->Tap(offer), driver->Wait(4);
    ASSERT_TRUE(driver->Tap("Play")) << driver->Error();
    bool over = false;
    for (int volley = 0; volley < 120 && !over; ++volley) {
      driver->Wait(1.2);
      driver->TapAt(volley % 3 == 0 ? 0.35f : volley % 3 == 1 ? 0.65f : 0.5f, 0.8f);
      over = driver->Until("PassPanel", 6);
      if (!over && driver->Until("Fast", 0.1)) driver->Tap("Fast");  // the volley's fast-forward, when offered
    }
    ASSERT_TRUE(over) << "the game never ended";
    balls = ball_drop::GamePanel::instance()->field->controlBalls;
    score = ball_drop::GamePanel::instance()->targetScore;
    driver->Wait(5);  // the count-up, the bar and any rank-up dialog
  };
  // The rank progress a score pays: score / 100, or under 100 a random whole 10 to 19, which is read back
  // from the record and only checked to be one of those.
  auto gainFor = [&](std::int64_t score, const Ledger& before) {
    if (score >= 100) return static_cast<float>(static_cast<double>(score) / 100.0);
    float seen = record.Ranking() - before.ranking;
    for (int rank = before.rank; rank < record.Rank(); ++rank)
      seen += rank == 0 ? 100.0f : static_cast<float>(rank) * 100.0f;
    EXPECT_TRUE(seen >= 10 && seen < 20 && seen == std::floor(seen)) << "under 100, a random 10 to 19: " << seen;
    return seen;
  };
  auto skinPoints = [](int balls) { return std::clamp(balls / 8, 1, 10); };
  std::int64_t playTimes = user.playTimes;
  int points = user.curSkills;

  // Game 1, then go-on.
  Ledger before = ledger();
  int balls = 0;
  std::int64_t s = 0;
  playToResult(balls, s);
  expectLedger(AfterPay(before, s / 100, gainFor(s, before)));
  EXPECT_EQ(user.curSkills, points += skinPoints(balls));
  EXPECT_EQ(user.playTimes, ++playTimes);
  EXPECT_EQ(user.bestRecord, s);
  ASSERT_TRUE(driver->Until("Play", 8));
  ASSERT_TRUE(driver->Tap("Play")) << driver->Error();  // go-on: its history row is written now
  ASSERT_TRUE(driver->Until("GamePanel", 10));
  ASSERT_FALSE(user.dataRecordsList.empty());
  EXPECT_EQ(user.dataRecordsList[0].score, s);
  EXPECT_EQ(user.dataRecordsList[0].dateStr.size(), std::string("2026-03-14 21:15").size());
  EXPECT_TRUE(user.dataRecordsList[0].dateStr.starts_with("2026-03-14 21:")) << user.dataRecordsList[0].dateStr;
  size_t rows = user.dataRecordsList.size();

  // Game 2: its first result pays, the revive goes on with its score, and the second result pays only the rest.
  before = ledger();
  std::int64_t first = 0;
  playToResult(balls, first);
  float firstGain = gainFor(first, before);
  Ledger afterFirst = AfterPay(before, first / 100, firstGain);
  expectLedger(afterFirst);
  int firstPoints = skinPoints(balls);
  EXPECT_EQ(user.curSkills, points += firstPoints);
  EXPECT_EQ(user.playTimes, ++playTimes);
  EXPECT_EQ(user.dataRecordsList.size(), rows) << "a game that may be revived writes no row yet";
  ASSERT_TRUE(driver->Until("Revive", 3)) << "the revive is offered while a video is ready";
  ASSERT_TRUE(driver->Tap("Revive")) << driver->Error();
  ASSERT_TRUE(driver->Until("GamePanel", 15)) << driver->Error();
  afterFirst = ledger();
  std::int64_t second = 0;
  playToResult(balls, second);
  EXPECT_GE(second, first) << "the revived game kept its score";
  EXPECT_FALSE(driver->Until("Revive", 2)) << "one revive a game";
  // Only what the first result did not pay: of score / 100, or of a new random 10 to 19 under 100.
  float rest = 0;
  if (second >= 100) {
    rest = std::max(static_cast<float>(static_cast<double>(second) / 100.0) - firstGain, 0.0f);
  } else {
    rest = record.Ranking() - afterFirst.ranking;
    EXPECT_TRUE(rest >= 0 && rest <= 19 - firstGain && rest == std::floor(rest)) << rest;
  }
  expectLedger(AfterPay(afterFirst, std::max<std::int64_t>(second / 100 - first / 100, 0), rest));
  EXPECT_EQ(user.curSkills, points += std::max(skinPoints(balls) - firstPoints, 0));
  EXPECT_EQ(user.playTimes, playTimes) << "a revived game is counted once";
  ASSERT_EQ(user.dataRecordsList.size(), rows + 1) << "the revived game's row is written when its result opens";
  EXPECT_EQ(user.dataRecordsList[0].score, second);

  // Game 3, by the way home and back; paid in full, whether or not the best stands above it.
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("Pentacade", 10)) << driver->Error();
  EXPECT_EQ(user.dataRecordsList.size(), rows + 1) << "the row is not written twice";
  ASSERT_TRUE(OpenFromHome("BallDrop", "GamePanel"));
  before = ledger();
  playToResult(balls, s);
  expectLedger(AfterPay(before, s / 100, gainFor(s, before)));
  EXPECT_EQ(user.curSkills, points + skinPoints(balls));
  EXPECT_EQ(user.playTimes, playTimes + 1);
  // The result's share keeps its picture for the share request.
  ASSERT_TRUE(driver->Tap("Share")) << driver->Error();
  driver->Wait(1);
  EXPECT_TRUE(std::filesystem::exists(folder / "CacheData" / "share.png"));
  ASSERT_TRUE(driver->Tap("Home")) << driver->Error();
  ASSERT_TRUE(driver->Until("Pentacade", 10)) << driver->Error();
  ASSERT_EQ(user.dataRecordsList.size(), rows + 2);
  EXPECT_EQ(user.dataRecordsList[0].score, s);
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

}  // namespace
}  // namespace app
