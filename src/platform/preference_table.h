#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One stored value: an integer, a real or a text.
using PreferenceValue = std::variant<std::int64_t, double, std::string>;

// The entries of a preference store in memory, and which of them changed since the last commit.
class PreferenceTable {
 public:
  // The entry of that name, or null when there is none.
  const PreferenceValue* Find(std::string_view name) const;
  // Takes an entry as it already is on disk; marks nothing.
  void Load(std::string name, PreferenceValue value);
  // Stores the value; marks the entry only when its value or type changes.
  void Set(std::string_view name, PreferenceValue value);
  // Removes the entry; marks it only when it existed.
  void Erase(std::string_view name);
  // Removes every entry; the disk is cleared at the next commit.
  void Clear();

  bool HasPending() const { return cleared_ || !changed_.empty(); }
  // True when every entry on disk is to be removed before the changed entries are written.
  bool ClearedSinceCommit() const { return cleared_; }
  // Names whose entry was set or removed since the last commit; Find tells which.
  const std::set<std::string, std::less<>>& Changed() const { return changed_; }
  // Forgets the pending changes once they are on disk.
  void MarkCommitted();

 private:
  std::map<std::string, PreferenceValue, std::less<>> entries_;
  std::set<std::string, std::less<>> changed_;
  bool cleared_ = false;
};

}  // namespace platform
