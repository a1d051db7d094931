/*
 * These tests run one set of typed reads and writes against the memory store and the file store,
 * then check what the file store leaves on disk after commits, reopens, foreign rows, damage and
 * failed writes. Most of them change a store, close it and open the folder again, because only a
 * second open shows what was really stored. The first store has to be destroyed before that, as a
 * folder admits one open store at a time. Some tests reach past the store with plain SQL or raw
 * bytes to prepare a state or to reveal what a commit wrote.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Collects the warnings logged while it lives.
class WarningLog {
 public:
  // The listener holds this object's address, so it has to be removed before the object goes.
  WarningLog()
      : id_(AddLogListener([this](const LogLine& line) {
          if (line.level == LogLevel::Warning) lines.push_back(line.text);
        })) {}
  ~WarningLog() { RemoveLogListener(id_); }
  std::vector<std::string> lines;

 private:
  // Declared after lines, so that the list already exists when this initialiser registers the
  // listener that fills it.
  int id_;
};

std::unique_ptr<PreferenceStore> Open(const std::string& folder) {
  OpenResult result = OpenPreferenceFile(folder);
  // A failed open is only recorded here and the caller still gets the pointer, which may be null.
  EXPECT_EQ(result.error, OpenError::None) << result.message;
  return std::move(result.store);
}

// Runs SQL straight on the file, beside the store, to see or change what is really on disk.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper only; the calling test runs on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs body in a child process and gives its exit status; the child never returns into the test.
int InChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, which no body here returns.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectTypedReads(const PreferenceStore& store) {
  EXPECT_EQ(store.GetInt("int", 0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(store.GetFloat("real", 0), 37.5);
  EXPECT_EQ(store.GetString("text", ""), "Grüße\n\"quoted\"");
  // An empty text is an entry of its own, so the fallback must not take its place.
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  // A read of another type gives the caller's default.
  EXPECT_EQ(store.GetInt("real", -1), -1);
  EXPECT_EQ(store.GetFloat("int", -1), -1);
  EXPECT_EQ(store.GetString("int", "d"), "d");
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_FALSE(store.HasKey("missing"));
}

// ExpectTypedReads expects exactly these values, so the two change together.
void SetTypedValues(PreferenceStore& store) {
  store.SetInt("int", std::numeric_limits<std::int64_t>::min());
  store.SetFloat("real", 37.5);
  store.SetString("text", "Grüße\n\"quoted\"");
  store.SetString("empty", "");
}

TEST(MemoryPreferences, ReadsByTypeAndTracksOnlyRealChanges) {
  auto store = MakeMemoryPreferences();
  SetTypedValues(*store);
  ExpectTypedReads(*store);
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->HasPendingChanges());

  store->SetInt("int", std::numeric_limits<std::int64_t>::min());
  store->SetFloat("real", 37.5);
  store->DeleteKey("missing");
  EXPECT_FALSE(store->HasPendingChanges()) << "the same value again is no change";
  store->SetFloat("int", -9.0);  // The same number in another type is a change.
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_EQ(store->GetFloat("int", 0), -9.0);

  WarningLog log;
  // NaN is refused with one warning, and the value from before stays.
  store->SetFloat("real", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(store->GetFloat("real", 0), 37.5);
  EXPECT_EQ(log.lines.size(), 1u);

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("text"));
}

class FilePreferences : public ::testing::Test {
 protected:
  std::string DbPath() const { return folder.File("preferences.db"); }
  TempFolder folder;
};

TEST_F(FilePreferences, CommittedValuesSurviveAReopenAndUncommittedOnesDoNot) {
  {
    auto store = Open(folder.path());
    SetTypedValues(*store);
    store->SetInt("gone", 1);
    store->SetInt("later", 1);
    ASSERT_TRUE(store->Commit());
    store->DeleteKey("gone");
    ASSERT_TRUE(store->Commit());
    store->SetInt("later", 2);  // Never committed.
    // Folding the log must not carry the pending change along: later still reads 1 after the
    // reopen.
    store->Checkpoint();
  }
  auto store = Open(folder.path());
  ExpectTypedReads(*store);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("later", 0), 1);
  EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(FilePreferences, DeleteAllThenSetLeavesOnlyTheNewEntries) {
  {
    auto store = Open(folder.path());
    SetTypedValues(*store);
    ASSERT_TRUE(store->Commit());
    // The deletion and the new entry go into one commit, which must not delete the entry set after
    // it.
    store->DeleteAll();
    store->SetInt("kept", 3);
    ASSERT_TRUE(store->Commit());
  }
  auto store = Open(folder.path());
  EXPECT_FALSE(store->HasKey("int"));
  EXPECT_EQ(store->GetInt("kept", 0), 3);
}

TEST_F(FilePreferences, CommitWritesOnlyTheEntriesThatChanged) {
  auto store = Open(folder.path());
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  ASSERT_TRUE(store->Commit());
  // Changed on disk behind the store's back: a commit that rewrote everything would undo this.
  RunSql(DbPath(), "UPDATE preferences SET value = 99 WHERE name = 'b'");
  store->SetInt("b", 2);  // Unchanged in memory, so not written either.
  store->SetInt("a", 5);
  ASSERT_TRUE(store->Commit());
  // Closed first, because the assignment below would run Open while the old store still held the
  // folder, and be refused.
  store.reset();
  store = Open(folder.path());
  EXPECT_EQ(store->GetInt("a", 0), 5);
  // The 99 written by SQL survives, which shows that the commit wrote a and left b alone.
  EXPECT_EQ(store->GetInt("b", 0), 99);
}

TEST_F(FilePreferences, RowsOfForeignTypesReadAsMissing) {
  // Opening and closing once makes the file and its table, which the insert below needs.
  Open(folder.path()).reset();
  // The good row comes last, so it also shows that loading goes on past the rows it cannot use.
  RunSql(DbPath(), "INSERT INTO preferences VALUES('blob', x'0102'), ('null', NULL), (NULL, 3), ('ok', 4)");
  auto store = Open(folder.path());
  EXPECT_FALSE(store->HasKey("blob"));
  EXPECT_FALSE(store->HasKey("null"));
  EXPECT_EQ(store->GetInt("ok", 0), 4);
  store->SetInt("blob", 1);  // A foreign row can still be replaced.
  EXPECT_TRUE(store->Commit());
}

// The name becomes part of the test's name, so it holds letters only; apply runs on the path while
// no store has the file open.
struct Damage {
  const char* what;
  std::function<void(const std::string& path)> apply;
};

class DamagedFile : public FilePreferences, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsSetAsideWithAWarningAndAFreshStoreIsMade) {
  {
    auto store = Open(folder.path());
    for (int i = 0; i < 400; ++i)
      store->SetString("entry" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store->Commit());
    // Moves the entries from the log into the main file, the one that gets damaged. With 400 texts
    // of 100 characters it holds over 40,000 bytes, more than the 12,000 the garbling needs.
    store->Checkpoint();
  }
  GetParam().apply(DbPath());
  // Read before the open, which moves the file aside, to compare with the kept copy later.
  std::string damaged = ReadFile(DbPath());

  WarningLog log;
  auto store = Open(folder.path());
  ASSERT_TRUE(store);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("damaged"), std::string::npos);
  EXPECT_FALSE(store->HasKey("entry1"));
  store->SetInt("fresh", 1);
  EXPECT_TRUE(store->Commit());

  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("preferences.db.damaged-")) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept, never deleted";
  // Compared inside EXPECT_TRUE, so a failure does not print both files in full.
  EXPECT_TRUE(ReadFile(folder.File(aside[0])) == damaged) << "the damaged file is kept as it was found";
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedFile,
    ::testing::Values(Damage{"NotADatabase", [](const std::string& path) { WriteFile(path, "not a database at all"); }},
                      Damage{"OtherShape",
                             [](const std::string& path) {
                               // The old table would make CREATE TABLE fail. The result is a sound
                               // database whose columns are not the store's.
                               fs::remove(path);
                               RunSql(path, "CREATE TABLE preferences(key TEXT, data BLOB)");
                             }},
                      Damage{"GarbledPages",
                             [](const std::string& path) {
                               std::string bytes = ReadFile(path);
                               ASSERT_GT(bytes.size(), 12000u);
                               // The first 4096 bytes stay whole, so the file still begins as a
                               // database and the damage shows only further in. The filler is the
                               // low byte of i * 7: 0 at 4096, 7 at 4097.
                               for (size_t i = 4096; i < 12000; ++i)
                                 bytes[i] = static_cast<char>(i * 7);
                               WriteFile(path, bytes);
                             }}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(FilePreferences, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstCloses) {
  auto first = Open(folder.path());
  OpenResult second = OpenPreferenceFile(folder.path());
  EXPECT_EQ(second.error, OpenError::InUseByAnotherCopy);
  EXPECT_FALSE(second.store);
  EXPECT_FALSE(second.message.empty());
  // The message has to fit on one line.
  EXPECT_EQ(second.message.find('\n'), std::string::npos);
  first.reset();
  EXPECT_TRUE(Open(folder.path()));
}

TEST_F(FilePreferences, AFolderThatCannotBeMadeIsUnwritable) {
  // A plain file stands where the parent folder should be, so making the folder fails even for a
  // user whom permissions would not stop.
  WriteFile(folder.File("plain-file"), "x");
  OpenResult result = OpenPreferenceFile(folder.File("plain-file") + "/pentacade");
  EXPECT_EQ(result.error, OpenError::FolderUnwritable);
  EXPECT_FALSE(result.store);
  EXPECT_FALSE(result.message.empty());
}

TEST_F(FilePreferences, AFullDiskKeepsWhatIsStoredAndRetriesTheChanges) {
  {
    auto store = Open(folder.path());
    store->SetInt("coins", 10);
    ASSERT_TRUE(store->Commit());
  }
  // A file-size limit makes writes fail as a full disk would, in a child so the limit stays there.
  int status = InChild([&] {
    auto store = OpenPreferenceFile(folder.path()).store;
    if (!store) return 10;
    // Writing past the limit raises SIGXFSZ, which would kill the child; ignored, it lets the
    // write fail with an error the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit tight = limit;
    // Only the soft limit drops, so it can be raised again below. 64 KiB leaves no room for the
    // 512 KiB text.
    tight.rlim_cur = rlim_t{64} * 1024;
    setrlimit(RLIMIT_FSIZE, &tight);
    store->SetInt("coins", 20);
    store->SetString("big", std::string(size_t{512} * 1024, 'b'));
    if (store->Commit()) return 11;
    // A failed commit keeps the changes pending and the new values readable in memory.
    if (!store->HasPendingChanges() || store->GetInt("coins", 0) != 20) return 12;
    if (store->Commit()) return 13;  // Still full.
    store->DeleteKey("big");
    setrlimit(RLIMIT_FSIZE, &limit);
    // Each status from 10 to 14 names the step that failed. The store is destroyed as the body
    // returns, before _exit, so the parent can open the folder.
    return store->Commit() ? 0 : 14;
  });
  ASSERT_EQ(status, 0);
  auto store = Open(folder.path());
  EXPECT_EQ(store->GetInt("coins", 0), 20);
  // The large text was set and deleted between two successful commits, so nothing of it may
  // remain.
  EXPECT_FALSE(store->HasKey("big"));
}

}  // namespace
}  // namespace platform
