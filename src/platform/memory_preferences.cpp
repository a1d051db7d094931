#include <memory>

#include "platform/table_store.h"

namespace platform {
namespace {

// Keeps everything in memory; a commit only forgets what was pending.
class MemoryPreferences final : public TableStore {
 public:
  bool Commit() override {
    Table().MarkCommitted();
    return true;
  }
  void Checkpoint() override {}
};

}  // namespace

std::unique_ptr<PreferenceStore> MakeMemoryPreferences() {
  return std::make_unique<MemoryPreferences>();
}

}  // namespace platform
