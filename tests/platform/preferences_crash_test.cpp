/*
 * A forked child writes numbered frames into a preference file until SIGKILL stops it at a random
 * moment, and the parent then reopens the folder and checks that all it reads belongs to one
 * frame. The folder and the last frame seen carry over from round to round, so a child goes on
 * from the frame its predecessor left and the number must not fall.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/preferences.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

constexpr int kEntries = 6;

// Each frame writes every entry with the frame's number, as integer, real and text, then commits;
// now and then it folds the log into the file, as a scene change would.
[[noreturn]] void CommitFramesForever(const std::string& folder) {
  OpenResult opened = OpenPreferenceFile(folder);
  // _exit ends the forked copy of the test program without running its exit handlers; status 3
  // means the open failed, 4 a commit.
  if (!opened.store) _exit(3);
  PreferenceStore& store = *opened.store;
  // A new file gives 0, so writing starts at frame 1 and frame 0 means that nothing was committed
  // yet.
  for (std::int64_t frame = store.GetInt("frame", 0) + 1;; ++frame) {
    store.SetInt("frame", frame);
    for (int i = 0; i < kEntries; ++i) {
      std::string n = std::to_string(i);
      store.SetInt("int" + n, frame);
      store.SetFloat("real" + n, static_cast<double>(frame) + 0.5);
      store.SetString("text" + n, std::to_string(frame) + std::string(static_cast<size_t>(frame % 300), '.'));
    }
    // This comes after the loop has set text0, so at frame 50 the deletion wins, and frame 51
    // brings the entry back.
    if (frame % 50 == 0) store.DeleteKey("text0");  // Deletions ride in the same frame.
    if (!store.Commit()) _exit(4);
    if (frame % 97 == 0) store.Checkpoint();
  }
}

// Every entry holds the same frame: no frame is seen in part.
::testing::AssertionResult HoldsWholeFrame(const PreferenceStore& store, std::int64_t& frame) {
  frame = store.GetInt("frame", 0);
  for (int i = 0; i < kEntries; ++i) {
    std::string n = std::to_string(i);
    bool deleted = frame % 50 == 0 && i == 0;
    std::string text = store.GetString("text" + n, "missing");
    std::string expected =
        deleted || frame == 0 ? "missing" : std::to_string(frame) + std::string(static_cast<size_t>(frame % 300), '.');
    // At frame 0 the missing integers read as 0 and match, but a missing real would not equal 0.5,
    // so it is left out.
    if (store.GetInt("int" + n, 0) != frame || text != expected ||
        (frame != 0 && store.GetFloat("real" + n, 0) != static_cast<double>(frame) + 0.5)) {
      return ::testing::AssertionFailure() << "entry " << i << " does not belong to frame " << frame;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PreferencesCrash, AProcessKilledAtAnyMomentLeavesWholeFramesOnly) {
  TempFolder folder;
  std::mt19937 pick(20260314);
  std::int64_t last = 0;
  int advanced = 0;
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    if (child == 0) CommitFramesForever(folder.path());
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(pick)));
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the reopen, which would otherwise be refused while the folder
    // is in use.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);

    OpenResult reopened = OpenPreferenceFile(folder.path());
    ASSERT_EQ(reopened.error, OpenError::None) << reopened.message;
    std::int64_t frame = 0;
    ASSERT_TRUE(HoldsWholeFrame(*reopened.store, frame)) << "after round " << round;
    // An equal frame is fine, since a child may die before its first commit.
    ASSERT_GE(frame, last) << "a committed frame was lost";
    advanced += frame > last ? 1 : 0;
    last = frame;
  }
  EXPECT_GT(advanced, 10) << "the writer should have committed in most rounds";
}

}  // namespace
}  // namespace platform
