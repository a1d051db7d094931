#include "platform/preferences.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "platform/backend/lazy_thread.h"
#include "platform/backend/sqlite_db.h"
#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/preference_file_aside.h"
#include "platform/table_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.db";
constexpr const char* kLockName = "preferences.lock";

// Why a database could not be made ready: fine, a damaged file, or some other fault.
struct ReadyResult {
  enum Status { Ok, Damaged, Failed } status = Ok;
  int code = SQLITE_OK;
  std::string error;
};

ReadyResult Fault(const sqlite::Connection& db, int code) {
  return {sqlite::IsDamage(code) ? ReadyResult::Damaged : ReadyResult::Failed, code, db.Error()};
}

// The result of stepping a statement to its end, then making it ready for the next use.
int StepOnce(const sqlite::Statement& statement) {
  int rc = sqlite3_step(statement.get());
  sqlite3_reset(statement.get());
  sqlite3_clear_bindings(statement.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Turns a stored row into a value; false for a type that this store never writes.
bool ReadValue(sqlite3_stmt* row, PreferenceValue& value) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
      value = static_cast<std::int64_t>(sqlite3_column_int64(row, 1));
      return true;
    case SQLITE_FLOAT:
      value = sqlite3_column_double(row, 1);
      return true;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 1)));
      return true;
    }
    default:
      return false;
  }
}

// Reads every entry into the table.
ReadyResult ReadEntries(const sqlite::Connection& db, PreferenceTable& table) {
  sqlite::Statement select(db.get(), "SELECT name, value FROM preferences");
  if (select.PrepareResult() != SQLITE_OK) return Fault(db, select.PrepareResult());
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    PreferenceValue value;
    if (name == nullptr || !ReadValue(select.get(), value)) continue;  // Left on disk, seen as missing.
    table.Load(std::string(name, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0))), std::move(value));
  }
  if (rc != SQLITE_DONE) return Fault(db, rc);
  return {};
}

// The first line of a long report, so that a warning stays one line.
std::string FirstLine(std::string_view text) {
  if (text.starts_with("*** in database main ***\n")) text.remove_prefix(25);
  return std::string(text.substr(0, text.find('\n')));
}

// Checks the file before anything is written to it, so that a damaged one is set aside as it was found.
// The quick structural check costs little on a file this small and catches damage that reads would miss.
ReadyResult CheckIntegrity(const sqlite::Connection& db) {
  sqlite::Statement check(db.get(), "PRAGMA quick_check");
  if (check.PrepareResult() != SQLITE_OK) return Fault(db, check.PrepareResult());
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Fault(db, rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (verdict == nullptr || std::string_view(verdict) != "ok") {
    return {ReadyResult::Damaged, SQLITE_CORRUPT, verdict == nullptr ? "integrity check failed" : FirstLine(verdict)};
  }
  // A table of another shape means the file is not ours to trust.
  sqlite::Statement exists(db.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
  if (exists.PrepareResult() != SQLITE_OK) return Fault(db, exists.PrepareResult());
  rc = sqlite3_step(exists.get());
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) return Fault(db, rc);
  sqlite::Statement select(db.get(), "SELECT name, value FROM preferences");
  if (select.PrepareResult() != SQLITE_OK) return {ReadyResult::Damaged, select.PrepareResult(), db.Error()};
  return {};
}

// Opens the file, checks it, sets the journal up, makes the table if needed and reads it whole.
ReadyResult MakeReady(sqlite::Connection& db, const std::string& path, PreferenceTable& table) {
  int rc = db.Open(path);
  if (rc != SQLITE_OK) return Fault(db, rc);
  sqlite3_extended_result_codes(db.get(), 1);
  ReadyResult checked = CheckIntegrity(db);
  if (checked.status != ReadyResult::Ok) return checked;
  // A write-ahead log with normal syncing commits without waiting for the disk, and a crash still
  // leaves the last whole transactions; only the most recent ones may be lost.
  for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS preferences(name TEXT PRIMARY KEY, value)"}) {
    rc = db.Exec(setup);
    if (rc != SQLITE_OK) return Fault(db, rc);
  }
  return ReadEntries(db, table);
}

// Folds the write-ahead log into the file on a connection and a thread of its own: a checkpoint waits for
// the disk twice, and the scene change that asks for one should not wait with it.
class Checkpointer {
 public:
  void Ask(const std::string& path) {
    std::lock_guard lock(m_worker.mutex);
    m_wanted = true;
    m_worker.Request([this, path] { Run(path); });
  }
  // Why the last checkpoint failed, once; "" when none did.
  std::string TakeError() {
    std::lock_guard lock(m_worker.mutex);
    return std::exchange(m_error, {});
  }
  // Waits for a checkpoint under way; one only asked for is left to the file's closing, which folds all.
  void Stop() { m_worker.Stop(); }

 private:
  void Run(const std::string& path) {
    sqlite::Connection db;
    int opened = db.Open(path);
    std::unique_lock lock(m_worker.mutex);
    while (true) {
      m_worker.wake.wait(lock, [&] { return m_wanted || m_worker.stopping; });
      if (m_worker.stopping) return;
      m_wanted = false;
      lock.unlock();
      int rc = opened == SQLITE_OK
                   ? sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
                   : opened;
      std::string error = rc == SQLITE_OK ? std::string{} : db.Error();
      lock.lock();
      if (!error.empty()) m_error = error;
    }
  }

  bool m_wanted = false;
  std::string m_error;
  LazyThread m_worker;  // last: its thread is joined before the state it reads goes
};

// The store on disk: reads from memory, writes what changed at Commit, in one transaction.
class FilePreferences final : public TableStore {
 public:
  explicit FilePreferences(FolderLock lock) : lock_(std::move(lock)) {}

  ReadyResult Ready(const std::string& path) {
    path_ = path;
    ReadyResult result = MakeReady(db_, path, Table());
    if (result.status != ReadyResult::Ok) return result;
    upsert_ = sqlite::Statement(db_.get(),
                                "INSERT INTO preferences(name, value) VALUES(?1, ?2) "
                                "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
    remove_ = sqlite::Statement(db_.get(), "DELETE FROM preferences WHERE name = ?1");
    clear_ = sqlite::Statement(db_.get(), "DELETE FROM preferences");
    for (const auto* statement : {&upsert_, &remove_, &clear_}) {
      if (statement->PrepareResult() != SQLITE_OK) return Fault(db_, statement->PrepareResult());
    }
    return result;
  }

  // Closes the file and hands the lock back, for a second try with a fresh store.
  FolderLock Close() {
    checkpointer_.Stop();
    upsert_ = sqlite::Statement();
    remove_ = sqlite::Statement();
    clear_ = sqlite::Statement();
    db_ = sqlite::Connection();
    return std::move(lock_);
  }

  bool Commit() override {
    if (!Table().HasPending()) return true;
    int rc = WritePending();
    if (rc == SQLITE_OK) {
      Table().MarkCommitted();
      if (failing_) LogInfo("The preferences are being saved again");
      failing_ = false;
      return true;
    }
    std::string error = db_.Error();
    if (sqlite3_get_autocommit(db_.get()) == 0) db_.Exec("ROLLBACK");
    // One warning a run of failures: a full disk would otherwise warn every frame.
    if (!failing_) LogWarning("Could not save the preferences (" + error + "); the changes are kept and retried");
    failing_ = true;
    return false;
  }

  void Checkpoint() override {
    std::string error = checkpointer_.TakeError();
    if (!error.empty()) LogWarning("Could not fold the preference log into its file: " + error);
    checkpointer_.Ask(path_);
  }

 private:
  int WritePending() {
    int rc = db_.Exec("BEGIN");
    if (rc == SQLITE_OK && Table().ClearedSinceCommit()) rc = StepOnce(clear_);
    for (auto it = Table().Changed().begin(); rc == SQLITE_OK && it != Table().Changed().end(); ++it) {
      const PreferenceValue* value = Table().Find(*it);
      rc = value == nullptr ? Remove(*it) : Upsert(*it, *value);
    }
    return rc == SQLITE_OK ? db_.Exec("COMMIT") : rc;
  }

  int Upsert(const std::string& name, const PreferenceValue& value) {
    sqlite3_stmt* stmt = upsert_.get();
    sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(stmt, 2, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(stmt, 2, *real);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return StepOnce(upsert_);
  }

  int Remove(const std::string& name) {
    sqlite3_bind_text(remove_.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    return StepOnce(remove_);
  }

  // Declared first so that it is released last, after the connection has closed.
  FolderLock lock_;
  sqlite::Connection db_;
  sqlite::Statement upsert_, remove_, clear_;
  std::string path_;
  Checkpointer checkpointer_;  // declared after the connection, so that it stops before the file closes
  bool failing_ = false;
};

OpenResult Refused(OpenError error, std::string message) {
  return {nullptr, error, std::move(message)};
}

OpenError ErrorFor(int code) {
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return OpenError::FolderUnwritable;
    default:
      return OpenError::Failed;
  }
}

OpenResult OpenLocked(const std::string& folder, FolderLock lock) {
  std::string path = (fs::path(folder) / kFileName).string();
  auto store = std::make_unique<FilePreferences>(std::move(lock));
  ReadyResult ready = store->Ready(path);
  if (ready.status == ReadyResult::Damaged) {
    FolderLock kept = store->Close();  // The damaged file must be closed before it is moved.
    store.reset();
    std::string aside = SetPreferenceFileAside(path);
    if (aside.empty())
      return Refused(OpenError::Failed, "The preferences file " + path + " is damaged and could not be moved aside");
    LogWarning("The preferences file was damaged (" + ready.error + "); it was kept as " + aside +
               " and a fresh one was made");
    store = std::make_unique<FilePreferences>(std::move(kept));
    ready = store->Ready(path);
  }
  if (ready.status != ReadyResult::Ok) {
    return Refused(ErrorFor(ready.code), "Cannot open the preferences file " + path + ": " + ready.error);
  }
  return {std::move(store), OpenError::None, {}};
}

}  // namespace

OpenResult OpenPreferenceFile(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Refused(OpenError::FolderUnwritable, "Cannot create the data folder " + folder + ": " + ec.message());
  FolderLock lock;
  std::string reason;
  switch (FolderLock::Take((fs::path(folder) / kLockName).string(), lock, reason)) {
    case FolderLock::Outcome::Held:
      return OpenLocked(folder, std::move(lock));
    case FolderLock::Outcome::HeldElsewhere:
      return Refused(OpenError::InUseByAnotherCopy, "Another copy of Pentacade is already using " + folder);
    case FolderLock::Outcome::Unwritable:
      break;
  }
  return Refused(OpenError::FolderUnwritable, "Cannot write to the data folder " + folder + ": " + reason);
}

}  // namespace platform
