/*
 * Checks which messages pass the level filter, which console kind each is sent to and the exact
 * text of a formatted line. Logged messages are read back from the fixture's lines, while
 * FormatLine is called directly with a fixed time.
 */
#include "framework/core/log.h"

#include <gtest/gtest.h>

#include "engine/support/ticks.h"
#include "framework/world.h"

namespace QIB {
namespace {

class LogTest : public testing::World {
 protected:
  // The level is static, so a test that raised it would otherwise silence messages in later ones.
  ~LogTest() override { Log::SetLevel(Log::Level::Trace); }
};

TEST_F(LogTest, FiltersByLevelAndSendsEachToItsConsoleKind) {
  Log::SetLevel(Log::Level::Error);
  Log::Warning("w");
  Log::Error("e");
  Log::Fatal("f");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
  EXPECT_EQ(lines[1].level, platform::LogLevel::Error);
  Log::SetLevel(Log::Level::Fatal);
  Log::Error("e2");
  Log::Fatal("f2");
  // Still counts the two from before: e2 is filtered out and f2 is the third.
  EXPECT_EQ(lines.size(), 3u);
  Log::SetLevel(Log::Level::Trace);
  lines.clear();
  Log::Fatal("a");
  Log::Error("b");
  Log::Warning("c");
  Log::Info("d");
  Log::Trace("e");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].level, platform::LogLevel::Warning);
  EXPECT_EQ(lines[3].level, platform::LogLevel::Info);
  EXPECT_EQ(lines[4].level, platform::LogLevel::Info);
}

TEST_F(LogTest, StampsMinuteSecondAndMillisecondWithoutLeadingZeros) {
  // 10:03:07.009 gives 3:7:9: the hour is left out, and {0} passes through as plain text.
  engine::Ticks at = engine::ToTicks({2026, 1, 1, 10, 3, 7, 9 * engine::kTicksPerMillisecond}).value();
  EXPECT_EQ(Log::FormatLine(Log::Level::Warn, "hello {0}", at),
            "<b><color=orange>[Marmote]</color></b> 3:7:9) - Warn] <color=FFFFFF>hello {0}</color>");
  EXPECT_EQ(Log::FormatLine(Log::Level::Info, "m",
                            engine::ToTicks({2026, 1, 1, 0, 12, 5, 40 * engine::kTicksPerMillisecond}).value()),
            "<color=cyan><b><color=orange>[Marmote]</color></b> 12:5:40) - Info] <color=00FFFF>m</color></color>");
}

TEST_F(LogTest, UsesTheBoundClock) {
  Log::Trace("now");
  ASSERT_EQ(lines.size(), 1u);
  // The stamp is minute:second:millisecond, so the fixture's clock stands at a quarter past the
  // hour.
  EXPECT_NE(lines[0].text.find(" 15:0:0) - Trace]"), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace QIB
