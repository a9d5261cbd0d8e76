/*
 * Keeps settings in memory and writes changes to an SQLite file in the save folder. The first
 * look-up or change opens the file and loads the whole table into values_, and reads are answered
 * from there. put and remove change values_ and note the key in changed_; commit, reached from
 * endFrame, flush and close, writes the noted keys in one transaction. A damaged file is moved
 * aside and a new one made. When opening fails, db_ stays null and changes live in memory only.
 */
#include "engine/settings/Settings.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {

constexpr const char* kTag = "Settings";
constexpr const char* kFileName = "settings.db";
// After a failed write, endFrame waits this long before trying again.
constexpr int64_t kRetryMs = 5000;
// A statement that meets another connection's lock blocks its caller for up to this long before it
// gives SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  // A failed prepare leaves stmt_ null, which sqlite3_finalize accepts.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return rc_ == SQLITE_OK && stmt_; }
  int rc() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }
  // Keeps the result, so that after a loop over rows rc() tells the end (SQLITE_DONE) from an
  // error.
  int step() { return rc_ = sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

bool isDamage(int rc) {
  // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
  // and 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// to_chars gives the shortest text that reads back as the same double, so 0.1 becomes "0.1" and
// 2.0 becomes "2". It writes no terminating zero, hence the end taken from result.ptr.
std::string numberText(double v) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

bool fileExists(const std::string& path) {
  return FileUtils::instance().isFileExist(path);
}

}  // namespace

Settings& Settings::instance() {
  // Never destroyed; at exit the handler commits what the game left unsaved.
  static Settings* settings = [] {
    auto* s = new Settings();
    std::atexit([] { Settings::instance().close(); });
    return s;
  }();
  return *settings;
}

void Settings::ensureOpen() {
  if (!opened_) open(FileUtils::instance().getWritablePath());
}

bool Settings::open(const std::string& folder) {
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  // Opening the same folder again keeps the values and pending changes. For another folder, close
  // must commit to the old file before the containers are emptied.
  if (opened_ && db_ && path_ == base + kFileName) return true;
  close();
  // Set before anything can fail, so that ensureOpen does not repeat a failed open at every
  // look-up.
  opened_ = true;
  values_.clear();
  changed_.clear();
  warned_ = false;
  lastFailureMs_ = 0;
  path_ = base;
  if (!FileUtils::instance().createDirectory(base)) {
    warnWriteFailure("the save folder cannot be made");
    path_.clear();
    return false;
  }
  std::string file = base + kFileName;
  damaged_ = false;
  if (openDatabase(file) && loadAll()) return true;
  closeDatabase();
  // Only damage earns a second try with a new file; one that merely cannot be opened stays where
  // it is.
  if (damaged_) {
    moveAside(file);
    values_.clear();
    damaged_ = false;
    if (openDatabase(file) && loadAll()) return true;
    closeDatabase();
  }
  // The first attempt may have failed before path_ named the file, and the warning prints path_.
  path_ = file;
  warnWriteFailure(damaged_ ? "a fresh settings file cannot be made"
                            : "the settings file cannot be opened");
  path_.clear();
  if (!damaged_ && fileExists(file)) loadReadOnly(file);
  return false;
}

// Reads the last good commit of a file that cannot be opened for writing (a read-only folder
// cannot hold the journal), so that the game plays on with the earlier saves.
void Settings::loadReadOnly(const std::string& file) {
  char* uri = sqlite3_mprintf("file:%s?immutable=1", file.c_str());
  int rc = sqlite3_open_v2(uri, &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  sqlite3_free(uri);
  values_.clear();
  if (rc != SQLITE_OK || !loadAll()) values_.clear();
  // db_ ends up null, so the loaded values can be read while commit refuses to write.
  closeDatabase();
}

void Settings::closeDatabase() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Opens and checks the file; damaged_ tells a damaged file from one that cannot be opened.
bool Settings::openDatabase(const std::string& file) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    FE_LOGW(kTag, "cannot open %s: %s", file.c_str(), db_ ? sqlite3_errmsg(db_) : "no memory");
    // SQLite usually hands back a handle even when opening fails, and it has to be closed.
    closeDatabase();
    return false;
  }
  path_ = file;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  bool damaged = false;
  {
    // A sound file answers with the single row "ok". A check that fails for another reason, such
    // as a lock, is not taken as damage; opening goes on and loadAll decides. The inner block
    // finalises the statement, since sqlite3_close refuses to close while one is open.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok()) {
      damaged = isDamage(check.rc());
    } else if (check.step() == SQLITE_ROW) {
      const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
      damaged = !verdict || std::strcmp(verdict, "ok") != 0;
    } else {
      damaged = isDamage(check.rc());
    }
  }
  if (damaged) {
    FE_LOGW(kTag, "%s is damaged: %s", file.c_str(), sqlite3_errmsg(db_));
    damaged_ = true;
    return false;
  }
  // WAL keeps the last commit whole through a crash; NORMAL syncs at checkpoints only, which is
  // enough for settings and keeps per-frame commits cheap. Both fail harmlessly on a read-only
  // folder.
  exec(db_, "PRAGMA journal_mode=WAL");
  exec(db_, "PRAGMA synchronous=NORMAL");
  // The value column has no declared type, so SQLite keeps each value in the type it was bound
  // with, and loadAll can tell 2 from 2.0.
  rc = exec(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  if (rc != SQLITE_OK && isDamage(rc)) {
    damaged_ = true;
    return false;
  }
  return true;
}

bool Settings::loadAll() {
  Statement select(db_, "SELECT key, value FROM settings");
  if (!select.ok()) {
    damaged_ = isDamage(select.rc());
    return false;
  }
  while (select.step() == SQLITE_ROW) {
    sqlite3_stmt* s = select.get();
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (!key) continue;
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER:
        values_[key] = Entry(int64_t{sqlite3_column_int64(s, 1)});
        break;
      case SQLITE_FLOAT:
        values_[key] = Entry(sqlite3_column_double(s, 1));
        break;
      case SQLITE_TEXT:
        // Taking the byte count keeps text that contains zero bytes whole.
        values_[key] = Entry(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                         static_cast<size_t>(sqlite3_column_bytes(s, 1))));
        break;
      case SQLITE_BLOB:
        // A double whose bits SQLite would not keep as a number (NaN).
        if (sqlite3_column_bytes(s, 1) == sizeof(double)) {
          double d;
          std::memcpy(&d, sqlite3_column_blob(s, 1), sizeof d);
          values_[key] = Entry(d);
        }
        break;
      // A NULL leaves the key out of values_, so look-ups give the fallback.
      default:
        break;
    }
  }
  // The loop also ends on an error; only SQLITE_DONE means that the rows were read to the end.
  if (select.rc() != SQLITE_DONE) {
    FE_LOGW(kTag, "cannot read %s: %s", path_.c_str(), sqlite3_errmsg(db_));
    damaged_ = isDamage(select.rc());
    return false;
  }
  return true;
}

void Settings::moveAside(const std::string& file) {
  std::tm t = Clock::localTime();
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
  std::string aside = file + ".damaged-" + stamp;
  // A second file set aside within the same second gets "-2" after the stamp, the next "-3", so an
  // earlier copy is not overwritten.
  for (int n = 2; fileExists(aside); ++n)
    aside = file + ".damaged-" + stamp + "-" + std::to_string(n);
  FileUtils& files = FileUtils::instance();
  if (!files.renameFile(file, aside)) return;
  // SQLite finds these two by the database's name, so they must follow it; left here, they would
  // sit beside the new file as if they were its own.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fileExists(file + suffix)) files.renameFile(file + suffix, aside + suffix);
  }
  FE_LOGW(kTag, "%s was damaged; it is kept as %s and the game starts afresh", file.c_str(),
          aside.c_str());
}

void Settings::close() {
  if (db_) commit();
  closeDatabase();
  // A look-up after this opens the default writable path again, whatever folder was open before.
  opened_ = false;
  path_.clear();
}

// The pointer leads into values_, so use it before the entry is changed or removed.
const Settings::Entry* Settings::find(const std::string& key) {
  ensureOpen();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Settings::has(const std::string& key) {
  return find(key) != nullptr;
}

bool Settings::getBool(const std::string& key, bool fallback) {
  const Entry* e = find(key);
  if (!e) return fallback;
  if (auto* i = std::get_if<int64_t>(e)) return *i != 0;
  if (auto* d = std::get_if<double>(e)) return *d != 0;
  const std::string& s = std::get<std::string>(*e);
  // Other text counts as true, "no" included.
  return !(s.empty() || s == "0" || s == "false");
}

int Settings::getInt(const std::string& key, int fallback) {
  return static_cast<int>(getInt64(key, fallback));
}

int64_t Settings::getInt64(const std::string& key, int64_t fallback) {
  const Entry* e = find(key);
  if (!e) return fallback;
  if (auto* i = std::get_if<int64_t>(e)) return *i;
  if (auto* d = std::get_if<double>(e)) {
    // Casting a double outside the int64_t range is undefined, so NaN, infinities and magnitudes
    // above 9.2e18 give 0. Others lose their fraction: 3.9 gives 3 and -3.9 gives -3.
    if (!std::isfinite(*d) || std::fabs(*d) > 9.2e18) return 0;
    return static_cast<int64_t>(*d);
  }
  // Parsing stops at the first character that does not fit: "12abc" gives 12, and text without
  // leading digits gives 0.
  return std::strtoll(std::get<std::string>(*e).c_str(), nullptr, 10);
}

float Settings::getFloat(const std::string& key, float fallback) {
  const Entry* e = find(key);
  return e ? static_cast<float>(getDouble(key, fallback)) : fallback;
}

double Settings::getDouble(const std::string& key, double fallback) {
  const Entry* e = find(key);
  if (!e) return fallback;
  if (auto* d = std::get_if<double>(e)) return *d;
  if (auto* i = std::get_if<int64_t>(e)) return static_cast<double>(*i);
  return std::strtod(std::get<std::string>(*e).c_str(), nullptr);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
  const Entry* e = find(key);
  if (!e) return fallback;
  if (auto* i = std::get_if<int64_t>(e)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(e)) return numberText(*d);
  return std::get<std::string>(*e);
}

void Settings::put(const std::string& key, Entry value) {
  ensureOpen();
  values_[key] = std::move(value);
  // Only the key is noted; commit looks the value up, so several puts between commits write just
  // the last one.
  changed_.insert(key);
}

void Settings::remove(const std::string& key) {
  ensureOpen();
  // Removing an absent key notes nothing and causes no write.
  if (values_.erase(key)) changed_.insert(key);
}

void Settings::clearAll() {
  ensureOpen();
  // Noted first, so that if the direct delete below cannot run, a later commit still erases these
  // rows one by one.
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
  if (db_ && exec(db_, "DELETE FROM settings") == SQLITE_OK) changed_.clear();
}

bool Settings::flush() {
  ensureOpen();
  return commit();
}

void Settings::endFrame() {
  if (changed_.empty() || !db_) return;
  // Only this per-frame path waits; flush and close try at once.
  if (lastFailureMs_ != 0 && Clock::milliseconds() - lastFailureMs_ < kRetryMs) return;
  commit();
}

bool Settings::commit() {
  if (changed_.empty()) return true;
  if (!db_) return false;
  // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up here, before
  // any row is touched.
  int rc = exec(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    Statement erase(db_, "DELETE FROM settings WHERE key = ?1");
    rc = upsert.ok() ? erase.rc() : upsert.rc();
    for (const std::string& key : changed_) {
      if (rc != SQLITE_OK) break;
      auto it = values_.find(key);
      // A noted key that is no longer in values_ was removed, so its row is deleted.
      Statement& s = it == values_.end() ? erase : upsert;
      sqlite3_stmt* st = s.get();
      // A statement that has been stepped must be reset before new values can be bound to it.
      sqlite3_reset(st);
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (it != values_.end()) {
        const Entry& e = it->second;
        if (auto* i = std::get_if<int64_t>(&e)) {
          sqlite3_bind_int64(st, 2, *i);
        } else if (auto* d = std::get_if<double>(&e)) {
          if (std::isnan(*d)) {
            // SQLite turns a bound NaN into NULL, so its eight bytes are stored as a blob, which
            // loadAll turns back into a double.
            sqlite3_bind_blob(st, 2, d, sizeof *d, SQLITE_TRANSIENT);
          } else {
            sqlite3_bind_double(st, 2, *d);
          }
        } else {
          const std::string& text = std::get<std::string>(e);
          sqlite3_bind_text(st, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
      }
      rc = s.step() == SQLITE_DONE ? SQLITE_OK : s.rc();
    }
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
  }
  if (rc != SQLITE_OK) {
    std::string why = sqlite3_errstr(rc);
    // Some errors make SQLite roll back by itself, and then there is no transaction left to end.
    // changed_ is kept, so the next attempt writes the same keys again.
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    warnWriteFailure(why.c_str());
    lastFailureMs_ = Clock::milliseconds();
    // 0 stands for "no failure", so a clock reading of 0 is stored as 1.
    if (lastFailureMs_ == 0) lastFailureMs_ = 1;
    return false;
  }
  changed_.clear();
  warned_ = false;
  lastFailureMs_ = 0;
  return true;
}

void Settings::warnWriteFailure(const char* what) {
  // Warns once per run of failures; a successful commit or a new open allows the next warning.
  if (warned_) return;
  warned_ = true;
  FE_LOGW(kTag, "cannot save settings in %s (%s); the game plays on and keeps them in memory",
          path_.c_str(), what);
}

}  // namespace fe
