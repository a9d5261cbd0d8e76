#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace fe {

// Finding, reading and writing the game's files. Assets are found through an ordered list of
// search paths; saves go to the writable folder. Look-ups and reads may be called from any
// thread (the scene preloader reads on its workers); changing the search paths or the writable
// folder belongs to the engine thread.
//
// Failures never throw: they return false, -1, "" or an empty buffer and log a line naming the
// file.
class FileUtils {
 public:
  static FileUtils& instance();

  // Replaces the search paths. Each gets a trailing "/" ("" stays "", the working folder).
  void setSearchPaths(const std::vector<std::string>& paths);
  // Adds one search path in front of the others or behind them; a path already listed moves.
  void addSearchPath(const std::string& path, bool front = false);
  std::vector<std::string> getSearchPaths() const;

  // The full path of a file or folder: an absolute name as it is when it exists, a relative one
  // joined to the first search path under which it exists. "" when nothing matches.
  std::string fullPathForFilename(const std::string& name) const;
  static bool isAbsolutePath(const std::string& path);

  // A regular file found through the search paths. "" never exists.
  bool isFileExist(const std::string& name) const;
  bool isDirectoryExist(const std::string& name) const;
  // Size in bytes, -1 when the file is missing.
  int64_t getFileSize(const std::string& name) const;

  // The whole file; false (and a log line) when it cannot be found or read. An empty file
  // gives true and an empty buffer.
  bool readFile(const std::string& name, std::vector<uint8_t>& out) const;
  // The same without telling an empty file from a missing one.
  std::vector<uint8_t> getDataFromFile(const std::string& name) const;
  std::string getStringFromFile(const std::string& name) const;

  // The folder for saves, ending with "/". The host sets it from --save-dir or
  // $XDG_DATA_HOME/fennory/; before that it is $XDG_DATA_HOME/fennory/ (or ~/.local/share).
  void setWritablePath(const std::string& path);
  std::string getWritablePath() const;

  // Creates the folder and every missing parent; true when it exists afterwards.
  bool createDirectory(const std::string& path);
  bool removeFile(const std::string& path);
  // Removes the folder and everything in it.
  bool removeDirectory(const std::string& path);
  bool renameFile(const std::string& from, const std::string& to);
  // Names of the entries of a folder (found through the search paths), sorted, without "." and
  // "..". Sub-folders end with "/".
  std::vector<std::string> listFiles(const std::string& folder) const;

  // Writes the whole file so that a crash leaves either the old contents or the new, never a
  // mixture: a temporary file in the same folder is written and synced, renamed over the target,
  // and the folder is synced. The folder must exist.
  bool writeDataToFile(const void* data, size_t size, const std::string& path);
  bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) {
    return writeDataToFile(data.data(), data.size(), path);
  }
  bool writeStringToFile(const std::string& text, const std::string& path) {
    return writeDataToFile(text.data(), text.size(), path);
  }
  // Removes, in the folder and those below it, the temporary files of writes that a crash cut
  // short; returns how many. Only while no write is under way (at start, with the folder held).
  int removeUnfinishedWrites(const std::string& folder);

  // Forgets the remembered results of fullPathForFilename.
  void purgeCachedEntries();

 private:
  FileUtils();
  std::string lookUp(const std::string& name) const;

  mutable std::shared_mutex pathsMutex_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;

  // Found paths only: a missing file may appear later (a painted picture, a new save).
  mutable std::mutex cacheMutex_;
  mutable std::unordered_map<std::string, std::string> foundCache_;
};

}  // namespace fe
