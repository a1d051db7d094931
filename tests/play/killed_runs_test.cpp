// The program killed at random moments while a player buys skins and plays: the saved progress always
// opens, the program starts on it, and no purchase is ever seen half made.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <string>

#include "engine/scene/engine.h"
#include "hub_services/meta/ball_skins.h"
#include "hub_services/player_data_manager.h"
#include "platform/preferences.h"
#include "play/app_fixture.h"

namespace app {
namespace {
#ifdef PENTACADE_PLAYTEST

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 20;  // each run is many times slower under the sanitizers
#else
constexpr int kKills = 200;
#endif
constexpr int kStartingGold = 100'000;

// A long session of purchases in the skin shop and short visits to the games, in playtest commands.
std::string SessionScript(std::mt19937& pick) {
  static const std::array<const char*, 4> games = {"ClassicSnake", "BlockSnake", "BallShooter", "SnakeRace"};
  std::string script = "until home 30\n";
  for (int i = 0; i < 60; ++i) {
    if (pick() % 2 == 0) {
      script += "tap Skins\nwait 0.3\ntap Skin" + std::to_string(1 + pick() % (hub_services::kBallSkins - 1)) +
                "\ntap Select\nwait 0.1\ntap Close\nwait 0.3\n";
    } else {
      script += std::string("tap ") + games[pick() % games.size()] + "\nwait 0.6\ntap 0.5 0.6\nwait 0.3\nhome 20\n";
    }
  }
  return script;
}

// The running program, reading its commands from a file and answering each on a pipe.
struct Child {
  pid_t pid = -1;
  int answers = -1;
};

Child Spawn(const std::string& folder, const std::string& script, int seed) {
  int out[2];
  if (pipe(out) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(script.c_str(), O_RDONLY);
    dup2(in, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(out[0]);
    std::string seedText = std::to_string(seed);
    execl(PENTACADE_PLAYTEST, PENTACADE_PLAYTEST, "--data-dir", folder.c_str(), "--seed", seedText.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  return {pid, out[0]};
}

// Waits for that many answers, or for the program to end, or for the time to run out.
void AwaitAnswers(int fd, int count) {
  int seen = 0;
  char buffer[4096];
  while (seen < count) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, 60'000) <= 0) return;
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return;
    for (ssize_t i = 0; i < got; ++i)
      seen += buffer[i] == '\n' ? 1 : 0;
  }
}

// Gold plus what the owned skins cost. A whole purchase leaves it as it was and play only adds a few coins,
// so a purchase seen in part shows as a loss, or as a gain of at least a skin's price.
int GoldAndSkins(const platform::PreferenceStore& store) {
  auto gold = static_cast<int>(store.GetInt("NEW_TotalGold", -1));
  for (int skin = 1; skin < hub_services::kBallSkins; ++skin) {
    std::string entry = std::to_string(skin);
    if (store.HasKey(entry) && store.GetInt(entry, -1) == 0)
      gold += hub_services::BallSkins()[static_cast<size_t>(skin)].price;
  }
  return gold;
}

class KilledRuns : public testing::AppRun {};

TEST_F(KilledRuns, ProgressAlwaysOpensAndNoPurchaseIsSeenHalfMade) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver->Until("home"));
  hub_services::PlayerDataManager::inter(application->Engine()).SetTotalgold(kStartingGold);
  Stop();
  std::mt19937 pick(20260314);
  std::string script = (folder / "session.play").string();
  int smallestPrice = hub_services::BallSkins()[1].price;
  int last = kStartingGold;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    std::ofstream(script) << SessionScript(pick);
    Child child = Spawn(folder.string(), script, round + 1);
    ASSERT_GT(child.pid, 0);
    // Kill once a few commands have run, a moment into the next one.
    AwaitAnswers(child.answers, 1 + static_cast<int>(pick() % 14));
    usleep(static_cast<useconds_t>(pick() % 40'000));
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.answers);

    platform::OpenResult reopened = platform::OpenPreferenceFile(folder.string());
    ASSERT_EQ(reopened.error, platform::OpenError::None) << reopened.message;
    int now = GoldAndSkins(*reopened.store);
    ASSERT_GE(now, last) << "coins were taken for a skin that was not kept";
    ASSERT_LT(now - last, smallestPrice) << "a skin was kept that was not paid for";
    last = now;
    reopened.store.reset();
    if (round % 20 == 19) {  // now and then the whole program starts on what was left
      ASSERT_TRUE(Start(static_cast<std::uint64_t>(round)));
      ASSERT_TRUE(driver->Until("home")) << driver->Error();
      ASSERT_TRUE(driver->Tap("Skins")) << driver->Error();
      EXPECT_EQ(driver->CaughtErrors(), 0);
      Stop();
    }
  }
}

#endif

}  // namespace
}  // namespace app
