#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The key-value store of the player's settings and progress. Reads come from memory; writes are kept in
// memory and reach the disk at Commit, all the changes since the last commit in one transaction.
// A read of a missing entry, or of one holding another type, gives the caller's default.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(std::string_view name) const = 0;
  virtual std::int64_t GetInt(std::string_view name, std::int64_t fallback) const = 0;
  virtual double GetFloat(std::string_view name, double fallback) const = 0;
  virtual std::string GetString(std::string_view name, std::string_view fallback) const = 0;
  virtual void SetInt(std::string_view name, std::int64_t value) = 0;
  virtual void SetFloat(std::string_view name, double value) = 0;
  virtual void SetString(std::string_view name, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view name) = 0;
  virtual void DeleteAll() = 0;
  // True while changes wait for a commit.
  virtual bool HasPendingChanges() const = 0;
  // Writes the pending changes; false when that failed, in which case they stay pending for the next try.
  virtual bool Commit() = 0;
  // Merges the write-ahead log into the main file; slow, so done at scene changes.
  virtual void Checkpoint() = 0;
};

// Why a store could not be opened.
enum class OpenError { None, FolderUnwritable, InUseByAnotherCopy, Failed };

struct OpenResult {
  std::unique_ptr<PreferenceStore> store;
  OpenError error = OpenError::None;
  std::string message;  // one line for the user when error is not None
};

// Opens or creates "preferences.db" in folder. A damaged file is renamed aside with a warning and a fresh
// store is made; a second copy of the program on the same folder is refused.
OpenResult OpenPreferenceFile(const std::string& folder);

// A store that lives in memory only, for tests.
std::unique_ptr<PreferenceStore> MakeMemoryPreferences();

}  // namespace platform
