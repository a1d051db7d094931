#include "platform/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(RichText, TagsBecomeColoursOrVanish) {
  const char* line = "<b><color=orange>[Marmote]</color></b> 1:2:3) - Info] <i>x</i> a<b";
  EXPECT_EQ(RichTextToTerminal(line, false), "[Marmote] 1:2:3) - Info] x a<b");
  EXPECT_EQ(RichTextToTerminal("<b>x</b>", true), "\033[1mx\033[0m");
}

TEST(Log, ListenersSeeEveryLevelAndMayLeaveWhileCalled) {
  std::vector<std::string> seen;
  int id = 0;
  id = AddLogListener([&](const LogLine& line) {
    seen.push_back(line.text);
    RemoveLogListener(id);
  });
  LogDebug("hidden on the console");
  LogDebug("not seen");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "hidden on the console");
}

// Background threads log beside the main thread, which meanwhile changes the listeners and the console's
// threshold; the sanitizers' run shows any race, and no line is lost or seen twice.
TEST(Log, ThreadsLogAtOnceWhileListenersComeAndGo) {
  constexpr int kThreads = 4, kLines = 300;
  int counted = 0;  // written by listeners only, which run one at a time
  int counter = AddLogListener([&](const LogLine& line) {
    if (line.text == "from a thread") ++counted;
  });
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      while (!go)
        std::this_thread::yield();
      for (int i = 0; i < kLines; ++i)
        LogDebug("from a thread");
    });
  go = true;
  for (int round = 0; round < 200; ++round) {
    int passing = AddLogListener([](const LogLine&) {});
    SetConsoleVerbose(false);
    RemoveLogListener(passing);
  }
  for (std::thread& thread : threads)
    thread.join();
  RemoveLogListener(counter);
  EXPECT_EQ(counted, kThreads * kLines);
}

}  // namespace
}  // namespace platform
