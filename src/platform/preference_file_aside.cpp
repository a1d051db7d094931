#include "platform/preference_file_aside.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A suffix that no file beside path uses yet, so an older damaged copy is never overwritten.
std::string FreeSuffix(const std::string& path) {
  std::string base = ".damaged-" + TimeStamp();
  std::string suffix = base;
  std::string wal = path + "-wal";
  std::error_code ec;
  for (int n = 2; fs::exists(path + suffix, ec) || fs::exists(wal + suffix, ec); ++n) {
    suffix = base + "-" + std::to_string(n);
  }
  return suffix;
}

}  // namespace

std::string SetPreferenceFileAside(const std::string& path) {
  std::string suffix = FreeSuffix(path);
  std::error_code ec;
  fs::rename(path, path + suffix, ec);
  if (ec) return {};
  // The log may hold the newest transactions of the damaged file; keep it with it.
  for (const char* companion : {"-wal", "-shm"}) {
    std::string from = path + companion;
    if (fs::exists(from, ec)) fs::rename(from, from + suffix, ec);
  }
  return fs::path(path + suffix).filename().string();
}

}  // namespace platform
