#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A data folder of the running test's own, emptied: named for the kind of test, the test and this process, so
// that runs of one test in two builds at once never share a folder (nor the lock on it).
inline std::filesystem::path FreshTestFolder(const std::string& kind, const std::string& detail = "") {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "pentacade-" + kind + "-" + std::to_string(getpid()) + "-" + test->name() + detail;
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace testing_support
