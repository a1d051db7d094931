#include "platform/log.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
