#pragma once
#include "platform/preference_table.h"
#include "platform/preferences.h"

namespace platform {

// The reads and writes that every store answers from memory; a subclass decides what a commit does.
class TableStore : public PreferenceStore {
 public:
  bool HasKey(std::string_view name) const override;
  std::int64_t GetInt(std::string_view name, std::int64_t fallback) const override;
  double GetFloat(std::string_view name, double fallback) const override;
  std::string GetString(std::string_view name, std::string_view fallback) const override;
  void SetInt(std::string_view name, std::int64_t value) override;
  // A NaN cannot be stored (the file would read it back as no value), so it is refused with a warning.
  void SetFloat(std::string_view name, double value) override;
  void SetString(std::string_view name, std::string_view value) override;
  void DeleteKey(std::string_view name) override;
  void DeleteAll() override;
  bool HasPendingChanges() const override;

 protected:
  PreferenceTable& Table() { return table_; }

 private:
  PreferenceTable table_;
};

}  // namespace platform
