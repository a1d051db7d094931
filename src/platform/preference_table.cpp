/*
 * Keeps preferences in memory and records which names, and whether a full clear, still have to
 * reach the disk, until MarkCommitted resets both.
 */
#include "platform/preference_table.h"

#include <utility>

namespace platform {

const PreferenceValue* PreferenceTable::Find(std::string_view name) const {
  auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second;
}

void PreferenceTable::Load(std::string name, PreferenceValue value) {
  entries_.insert_or_assign(std::move(name), std::move(value));
}

void PreferenceTable::Set(std::string_view name, PreferenceValue value) {
  auto found = entries_.find(name);
  if (found != entries_.end()) {
    // Variants of different types never compare equal, so replacing integer 1 with real 1.0 still
    // counts as a change.
    if (found->second == value) return;  // Rewriting the same value would cost a disk write for nothing.
    found->second = std::move(value);
  } else {
    entries_.emplace(std::string(name), std::move(value));
  }
  changed_.emplace(name);
}

void PreferenceTable::Erase(std::string_view name) {
  auto found = entries_.find(name);
  if (found == entries_.end()) return;
  entries_.erase(found);
  changed_.emplace(name);
}

void PreferenceTable::Clear() {
  entries_.clear();
  // Earlier marks are moot once every entry goes; names set after this are marked anew and written
  // after the wipe.
  changed_.clear();
  cleared_ = true;
}

void PreferenceTable::MarkCommitted() {
  changed_.clear();
  cleared_ = false;
}

}  // namespace platform
