/*
 * Checks that settings are answered from memory, reach the SQLite file at the right moments, and
 * outlive damage, an unusable folder and a full disk. Setters change memory, and endFrame, flush
 * or close write the changes; open reads them back. The tests tell the two apart by asking
 * Settings for the value in memory and a second connection for the value in the file. Settings is
 * a single shared object, so a test has to close it before the next one opens another folder. The
 * last test covers the lock that keeps two copies of the game off one save folder.
 */
#include "engine/settings/Settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <limits>
#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/settings/SaveFolderLock.h"

namespace fe {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts warnings tagged Settings and drops all other messages. The sink holds a pointer to
    // the fixture, so TearDown has to remove it before the fixture is destroyed.
    setLogSink([this](LogLevel level, const std::string& tag, const std::string&) {
      if (level == LogLevel::Warn && tag == "Settings") ++warnings;
    });
  }
  void TearDown() override {
    // Closing may still write, so it happens while the folder exists and the sink is in place.
    settings.close();
    setLogSink(nullptr);
  }

  // What a second connection (another process, a crash-restart) sees in the file.
  std::string storedText(const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "<missing>";
    // Read-only opening never creates the file, so a database that is not there yet gives the
    // placeholder and is not changed by looking.
    if (sqlite3_open_v2((dir / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      // If the table does not exist, the statement stays null; stepping it then gives no row, and
      // finalizing null does nothing.
      sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &s, nullptr);
      sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(s) == SQLITE_ROW) {
        // The text belongs to the statement and is gone after finalize, so it is copied into the
        // string here.
        value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      }
      sqlite3_finalize(s);
    }
    // SQLite usually hands back a connection even when opening fails, so it is closed in either
    // case.
    sqlite3_close(db);
    return value;
  }

  Settings& settings = Settings::instance();
  test::TempFolder dir;
  int warnings = 0;
};

TEST_F(SettingsTest, MissingKeysGiveTheCallersDefault) {
  ASSERT_TRUE(settings.open(dir.path()));
  EXPECT_FALSE(settings.has("gold"));
  EXPECT_EQ(settings.getInt("gold", 9999), 9999);
  // Asking again with another default shows that the first read did not store its own default
  // under the key.
  EXPECT_EQ(settings.getInt("gold", -9999), -9999);
  EXPECT_EQ(settings.getBool("first", true), true);
  EXPECT_EQ(settings.getFloat("x", 1.5f), 1.5f);
  EXPECT_EQ(settings.getString("name", "rex"), "rex");

  // The value equals the default used above but must still be stored; reading with a different
  // default proves it.
  settings.setInt("gold", 9999);
  // Empty text and false are real values: the key exists and the default is not used.
  settings.setString("empty", "");
  settings.setBool("first", false);
  EXPECT_TRUE(settings.has("gold"));
  EXPECT_EQ(settings.getInt("gold", -9999), 9999);
  EXPECT_TRUE(settings.has("empty"));
  EXPECT_EQ(settings.getString("empty", "x"), "");
  EXPECT_EQ(settings.getBool("first", true), false);
  settings.remove("gold");
  EXPECT_EQ(settings.getInt("gold", 7), 7);
}

// Values are compared bit by bit because NaN does not equal itself and -0.0 equals 0.0, so an
// ordinary comparison would fail on the one and miss a lost sign on the other.
TEST_F(SettingsTest, FloatsAndDoublesKeepEveryBitAcrossARestart) {
  const float floats[] = {0.1f,
                          -0.0f,
                          1e-45f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          9999.0f};
  // These include numbers below the normal range, which a text form with too few digits or a
  // careless parser would turn into zero or a neighbour.
  const double doubles[] = {0.1, 1.0 / 3.0, -1e-310, 4.9e-324, -0.0, 123456789.123456789};
  ASSERT_TRUE(settings.open(dir.path()));
  for (size_t i = 0; i < std::size(floats); ++i)
    settings.setFloat("f" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < std::size(doubles); ++i)
    settings.setDouble("d" + std::to_string(i), doubles[i]);
  settings.setInt64("big", int64_t{1} << 50);
  // Closing and opening again makes the reads below come from the file and not from values still
  // in memory.
  settings.close();

  ASSERT_TRUE(settings.open(dir.path()));
  for (size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(settings.getFloat("f" + std::to_string(i), 7.f)),
              std::bit_cast<uint32_t>(floats[i]))
        << i;
  }
  for (size_t i = 0; i < std::size(doubles); ++i) {
    EXPECT_EQ(std::bit_cast<uint64_t>(settings.getDouble("d" + std::to_string(i), 7.0)),
              std::bit_cast<uint64_t>(doubles[i]))
        << i;
  }
  EXPECT_EQ(settings.getInt64("big"), int64_t{1} << 50);
}

TEST_F(SettingsTest, ChangesAreCommittedAtTheEndOfTheFrame) {
  ASSERT_TRUE(settings.open(dir.path()));
  settings.setInt("gold", 12);
  settings.setString("dog", "pip");
  // Not in the file yet, although the game already sees the new value in memory.
  EXPECT_EQ(storedText("gold"), "<missing>");
  settings.endFrame();
  EXPECT_EQ(storedText("gold"), "12");
  EXPECT_EQ(storedText("dog"), "pip");
  settings.remove("dog");
  settings.endFrame();
  EXPECT_EQ(storedText("dog"), "<missing>");
  // Closing commits what the last frame changed.
  settings.setInt("gold", 13);
  settings.close();
  EXPECT_EQ(storedText("gold"), "13");
}

TEST_F(SettingsTest, ADamagedFileIsMovedAsideAndTheGameStartsAfresh) {
  // The first file is plain text. The second has the right 16-byte SQLite header, 15 characters
  // and a zero byte, so a look at the header alone would accept it.
  const std::string damaged[] = {
      std::string("this is not a database, just some words the dog chewed"),
      std::string("SQLite format 3") + std::string(1, '\0') + std::string(4096, 'x'),
  };
  for (const std::string& bytes : damaged) {
    // A folder of its own per case, so the search below cannot find the file moved aside in the
    // case before.
    test::TempFolder folder;
    folder.write("settings.db", bytes);
    warnings = 0;
    ASSERT_TRUE(settings.open(folder.path()));
    EXPECT_GE(warnings, 1);
    EXPECT_FALSE(settings.has("anything"));
    settings.setInt("gold", 5);
    EXPECT_TRUE(settings.flush());
    settings.close();

    std::vector<std::string> names = FileUtils::instance().listFiles(folder.path());
    auto aside = std::find_if(names.begin(), names.end(), [](const std::string& n) {
      return n.rfind("settings.db.damaged-", 0) == 0;
    });
    ASSERT_NE(aside, names.end());
    // The old file must be kept byte for byte under its new name, and the test relies on no more
    // of that name than its prefix.
    EXPECT_EQ(FileUtils::instance().getStringFromFile(folder / *aside), bytes);
    ASSERT_TRUE(settings.open(folder.path()));
    EXPECT_EQ(settings.getInt("gold"), 5);
    settings.close();
  }
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenWarnsOnceAndPlaysOnFromMemory) {
  // Nobody can create folders under /proc, not even root, so this fails whoever runs the tests.
  ASSERT_FALSE(settings.open("/proc/fennory-cannot-exist"));
  EXPECT_EQ(settings.path(), "");
  settings.setInt("gold", 3);
  // The change stays unsaved over ten frames, so a warning at every attempt would push the count
  // above one.
  for (int frame = 0; frame < 10; ++frame) settings.endFrame();
  EXPECT_FALSE(settings.flush());
  EXPECT_EQ(settings.getInt("gold"), 3);
  EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsTest, AFullDiskKeepsTheEarlierSaveWhole) {
  ASSERT_TRUE(settings.open(dir.path()));
  settings.setInt("gold", 40);
  ASSERT_TRUE(settings.flush());

  // Files may not grow any more: the next commit fails as on a full disk.
  struct sigaction ignore {
  }, previous{};
  // By default this signal kills the process. Once it is ignored, a write beyond the limit fails
  // with an error that the code can handle.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit tiny = oldLimit;
  // Lowering the soft limit alone lets the process raise it again afterwards without special
  // rights.
  tiny.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &tiny);
  settings.setInt("gold", 41);
  settings.setString("big", std::string(100000, 'z'));
  bool flushed = settings.flush();
  for (int frame = 0; frame < 10; ++frame) settings.endFrame();
  // Limit and signal handling apply to the whole process, so both are put back before the results
  // are checked.
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(flushed);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(settings.getInt("gold"), 41);  // the game plays on from memory
  // The failed commit must leave the earlier save untouched, with no half of the new values in it.
  EXPECT_EQ(storedText("gold"), "40");
  // Once there is room again, the changes are written.
  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(storedText("gold"), "41");
}

TEST(SaveFolderLock, ASecondCopyOnTheSameFolderIsTurnedAway) {
  test::TempFolder dir;
  ASSERT_EQ(acquireSaveFolderLock(dir.path()), SaveFolderLock::Acquired);
  EXPECT_EQ(acquireSaveFolderLock(dir.path()), SaveFolderLock::Acquired);  // already ours
  // Another process's lock, as a second copy of the game would hold it.
  releaseSaveFolderLock();
  // Opened without O_CREAT, so this also needs the lock file to remain after the release.
  int other = ::open((dir / "fennory.lock").c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  // A flock lock belongs to one opening of the file, so a second descriptor in the same process
  // conflicts just as another process would.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(acquireSaveFolderLock(dir.path()), SaveFolderLock::HeldByAnother);
  ::close(other);
  // Closing the descriptor gave up its lock, so the folder can be taken again.
  EXPECT_EQ(acquireSaveFolderLock(dir.path()), SaveFolderLock::Acquired);
  releaseSaveFolderLock();
}

}  // namespace
}  // namespace fe
