// What a frame pays to keep the player's data: one small commit, and the whole shared record saved after
// one change, each beside the cost of the same work when everything changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/support/random.h"
#include "hub_services/player_record.h"
#include "hub_services/protected_prefs.h"
#include "platform/preferences.h"

namespace {

// A store in a fresh folder, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pentacade-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    store_ = platform::OpenPreferenceFile(path_).store;
  }
  ~BenchFolder() {
    store_.reset();
    std::filesystem::remove_all(path_);
  }
  platform::PreferenceStore& store() { return *store_; }

 private:
  std::string path_;
  std::unique_ptr<platform::PreferenceStore> store_;
};

// Forwards to a store and counts the writes that change an entry: what a commit has to put on disk.
class CountingStore final : public platform::PreferenceStore {
 public:
  explicit CountingStore(platform::PreferenceStore& inner) : inner_(inner) {}
  int changed = 0;

  bool HasKey(std::string_view name) const override { return inner_.HasKey(name); }
  std::int64_t GetInt(std::string_view name, std::int64_t fallback) const override {
    return inner_.GetInt(name, fallback);
  }
  double GetFloat(std::string_view name, double fallback) const override { return inner_.GetFloat(name, fallback); }
  std::string GetString(std::string_view name, std::string_view fallback) const override {
    return inner_.GetString(name, fallback);
  }
  void SetInt(std::string_view name, std::int64_t value) override {
    if (!inner_.HasKey(name) || inner_.GetInt(name, value + 1) != value) ++changed;
    inner_.SetInt(name, value);
  }
  void SetFloat(std::string_view name, double value) override {
    ++changed;
    inner_.SetFloat(name, value);
  }
  void SetString(std::string_view name, std::string_view value) override {
    if (inner_.GetString(name, "\x01") != value) ++changed;
    inner_.SetString(name, value);
  }
  void DeleteKey(std::string_view name) override { inner_.DeleteKey(name); }
  void DeleteAll() override { inner_.DeleteAll(); }
  bool HasPendingChanges() const override { return inner_.HasPendingChanges(); }
  bool Commit() override { return inner_.Commit(); }
  void Checkpoint() override { inner_.Checkpoint(); }

 private:
  platform::PreferenceStore& inner_;
};

void CommitSmallChange(benchmark::State& state) {
  BenchFolder folder;
  platform::PreferenceStore& store = folder.store();
  for (int i = 0; i < 50; ++i)
    store.SetInt("entry" + std::to_string(i), i);
  store.Commit();
  std::int64_t coins = 0;
  for ([[maybe_unused]] auto _ : state) {
    store.SetInt("coins", ++coins);
    if (!store.Commit()) state.SkipWithError("commit failed");
    if (coins % 1000 == 0) store.Checkpoint();  // as scene changes do, off the clock would be fairer
  }
}
BENCHMARK(CommitSmallChange)->Unit(benchmark::kMicrosecond);

// Baseline: every one of fifty entries changes in the commit.
void CommitFiftyChanges(benchmark::State& state) {
  BenchFolder folder;
  platform::PreferenceStore& store = folder.store();
  std::int64_t round = 0;
  for ([[maybe_unused]] auto _ : state) {
    ++round;
    for (int i = 0; i < 50; ++i)
      store.SetInt("entry" + std::to_string(i), round);
    if (!store.Commit()) state.SkipWithError("commit failed");
    if (round % 200 == 0) store.Checkpoint();
  }
}
BENCHMARK(CommitFiftyChanges)->Unit(benchmark::kMicrosecond);

// The shared record saved whole after one field changed, then committed, as at the end of that frame.
void SaveRecordAfterOneChange(benchmark::State& state, bool everyField) {
  BenchFolder folder;
  CountingStore store(folder.store());
  engine::Random random(1);
  hub_services::ProtectedPrefs::Bind(store, {"Pc7", "q2W", "x9", "pcd_rkey"}, random);
  hub_services::PlayerRecord record;
  hub_services::LoadRecord(record);
  hub_services::SaveRecord(record);
  store.Commit();
  store.changed = 0;
  std::int64_t saves = 0;
  for ([[maybe_unused]] auto _ : state) {
    ++saves;
    if (everyField) {
      for (const auto& field : hub_services::RecordFields()) {
        if (auto* member = std::get_if<int hub_services::PlayerRecord::*>(&field.member)) ++(record.*(*member));
      }
    } else {
      ++record.Totaldiamond;
    }
    hub_services::SaveRecord(record);
    if (!store.Commit()) state.SkipWithError("commit failed");
    if (saves % 1000 == 0) store.Checkpoint();
  }
  state.counters["entriesWritten"] =
      benchmark::Counter(static_cast<double>(store.changed), benchmark::Counter::kAvgIterations);
  hub_services::ProtectedPrefs::Unbind();
}
BENCHMARK_CAPTURE(SaveRecordAfterOneChange, OneField, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveRecordAfterOneChange, EveryFieldBaseline, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
