/*
 * Answers typed preference reads and writes from one in-memory table. Reads go through a lookup
 * that checks the stored type and use the caller's fallback when it finds nothing; writes and
 * deletions go straight to the table, which also keeps track of what is pending.
 */
#include "platform/table_store.h"

#include <cmath>
#include <string>

#include "platform/log.h"

namespace platform {
namespace {

// Null means either no entry or an entry of another type. A value stored as an integer is
// therefore not converted by GetFloat, which returns its fallback although HasKey says true.
template <typename T>
const T* Typed(const PreferenceTable& table, std::string_view name) {
  const PreferenceValue* value = table.Find(name);
  return value == nullptr ? nullptr : std::get_if<T>(value);
}

}  // namespace

bool TableStore::HasKey(std::string_view name) const {
  return table_.Find(name) != nullptr;
}

std::int64_t TableStore::GetInt(std::string_view name, std::int64_t fallback) const {
  const auto* value = Typed<std::int64_t>(table_, name);
  return value == nullptr ? fallback : *value;
}

double TableStore::GetFloat(std::string_view name, double fallback) const {
  const auto* value = Typed<double>(table_, name);
  return value == nullptr ? fallback : *value;
}

std::string TableStore::GetString(std::string_view name, std::string_view fallback) const {
  const auto* value = Typed<std::string>(table_, name);
  return value == nullptr ? std::string(fallback) : *value;
}

void TableStore::SetInt(std::string_view name, std::int64_t value) {
  table_.Set(name, value);
}

void TableStore::SetFloat(std::string_view name, double value) {
  // Leaving before Set keeps any earlier value under this name.
  if (std::isnan(value)) {
    LogWarning("Preference \"" + std::string(name) + "\" was not changed: its new value is not a number");
    return;
  }
  table_.Set(name, value);
}

void TableStore::SetString(std::string_view name, std::string_view value) {
  table_.Set(name, std::string(value));
}

void TableStore::DeleteKey(std::string_view name) {
  table_.Erase(name);
}

void TableStore::DeleteAll() {
  table_.Clear();
}

bool TableStore::HasPendingChanges() const {
  return table_.HasPending();
}

}  // namespace platform
