/*
 * Checks name lookup over ordered search paths, folder handling and whole-file writes against real
 * files in a temporary folder. The fixture fills two folders that share one file name and makes
 * them the search paths, so the text a test reads tells which folder answered. FileUtils is a
 * single shared instance, so the search paths in force before a test are saved and put back after
 * it. Writes go to absolute paths built from the temporary folder, and lookups then use either
 * those or relative names.
 */
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/TempFolder.h"

namespace fe {
namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = files.getSearchPaths();
    files.createDirectory(dir / "first");
    files.createDirectory(dir / "second/sub");
    dir.write("first/both.txt", "first");
    dir.write("second/both.txt", "second");
    dir.write("second/only.txt", "only");
    dir.write("second/sub/deep.txt", "deep");
    files.setSearchPaths({dir / "first", dir / "second"});
  }
  // Runs before the members are destroyed, so the shared instance stops pointing into dir while
  // dir still exists.
  void TearDown() override { files.setSearchPaths(saved_); }

  FileUtils& files = FileUtils::instance();
  test::TempFolder dir;
  std::vector<std::string> saved_;
};

// The empty name must count as missing, although joined to a search path it would name an existing
// folder.
TEST_F(FileUtilsTest, RelativeNamesFollowTheSearchPathsInOrder) {
  struct Case {
    std::string name;
    std::string expected;  // "" when missing
  } cases[] = {
      {"both.txt", "first"},
      {"only.txt", "only"},
      {"sub/deep.txt", "deep"},
      {"missing.txt", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty());
    EXPECT_EQ(files.getStringFromFile(c.name), c.expected);
  }
  EXPECT_EQ(files.fullPathForFilename("only.txt"), dir / "second/only.txt");
  EXPECT_EQ(files.getFileSize("only.txt"), 4);
  // -1 sets a missing file apart from an empty one, whose size is 0.
  EXPECT_EQ(files.getFileSize("missing.txt"), -1);
  EXPECT_TRUE(files.isDirectoryExist("sub"));
  EXPECT_FALSE(files.isFileExist("sub"));
}

TEST_F(FileUtilsTest, ChangingTheSearchPathsForgetsEarlierMatches) {
  // This read comes first on purpose: it gives a remembered match the chance to exist, which the
  // change of paths must then drop.
  ASSERT_EQ(files.getStringFromFile("both.txt"), "first");
  // The path is already second in the list, so adding it at the front moves it: the size stays 2.
  // It is kept with a slash at its end.
  files.addSearchPath(dir / "second", true);
  EXPECT_EQ(files.getSearchPaths().front(), dir / "second/");
  EXPECT_EQ(files.getSearchPaths().size(), 2u);
  EXPECT_EQ(files.getStringFromFile("both.txt"), "second");
  // A file written later is found even though it was missing before.
  EXPECT_FALSE(files.isFileExist("later.txt"));
  ASSERT_TRUE(files.writeStringToFile("x", dir / "first/later.txt"));
  EXPECT_TRUE(files.isFileExist("later.txt"));
}

TEST_F(FileUtilsTest, AbsolutePathsPassThrough) {
  EXPECT_EQ(files.fullPathForFilename(dir / "second/only.txt"), dir / "second/only.txt");
  EXPECT_EQ(files.fullPathForFilename(dir / "nothing"), "");
}

TEST_F(FileUtilsTest, FoldersAreMadeListedAndRemoved) {
  std::string deep = dir / "a/b/c";
  ASSERT_TRUE(files.createDirectory(deep));
  EXPECT_TRUE(files.isDirectoryExist(deep));
  ASSERT_TRUE(files.writeStringToFile("1", deep + "/one.txt"));
  // A listing holds bare names of one level, with a slash after folders: a/b gives "c/" and not
  // c/one.txt.
  EXPECT_EQ(files.listFiles(dir / "a/b"), (std::vector<std::string>{"c/"}));
  EXPECT_EQ(files.listFiles(deep), (std::vector<std::string>{"one.txt"}));
  EXPECT_TRUE(files.renameFile(deep + "/one.txt", deep + "/two.txt"));
  EXPECT_TRUE(files.isFileExist(deep + "/two.txt"));
  // The folder still holds b/c/two.txt, so removal has to take the whole tree.
  EXPECT_TRUE(files.removeDirectory(dir / "a"));
  EXPECT_FALSE(files.isDirectoryExist(dir / "a"));
  EXPECT_FALSE(files.removeFile(dir / "a/b/c/two.txt"));
}

TEST_F(FileUtilsTest, AReaderSeesTheOldOrTheNewFileNeverAMixture) {
  const std::string target = dir / "save.bin";
  // One letter repeated over a mebibyte: a read that is cut short or mixes both writes equals
  // neither string.
  const std::string oldText(1 << 20, 'o'), newText(1 << 20, 'n');
  ASSERT_TRUE(files.writeStringToFile(oldText, target));
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      std::string seen = files.getStringFromFile(target);
      if (seen != oldText && seen != newText) ++torn;
    }
  });
  // Even turns write the new text and odd ones the old, so the content changes with each write,
  // the first included.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(files.writeStringToFile(i % 2 ? oldText : newText, target));
  }
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0);
  // No temporary file is left beside the target.
  EXPECT_EQ(files.listFiles(dir.path()).size(), 3u);  // first/, save.bin, second/
}

TEST_F(FileUtilsTest, AFailedWriteKeepsTheOldFile) {
  const std::string target = dir / "keep.txt";
  ASSERT_TRUE(files.writeStringToFile("old", target));
  // A write does not make missing parent folders; it fails.
  EXPECT_FALSE(files.writeStringToFile("new", dir / "no/such/folder/keep.txt"));
  EXPECT_FALSE(files.writeStringToFile("new", dir.path()));  // a folder, not a file name
  EXPECT_EQ(files.getStringFromFile(target), "old");
}

TEST_F(FileUtilsTest, WritesCutShortAreClearedAwayAndNothingElse) {
  ASSERT_TRUE(files.createDirectory(dir / "photos"));
  const std::vector<std::string> cut = {"settings.txt.unfinished-a1B2c3",
                                        "photos/face.png.unfinished-Zz9_x0"};
  // Near misses of the pattern: nothing after the dash, seven characters where the cut names have
  // six, or no file name before the dot.
  const std::vector<std::string> kept = {"face.png", "notes.unfinished-", "odd.unfinished-seven77",
                                         "photos/face.png", "photos/.unfinished-abcdef"};
  for (const std::string& name : cut) dir.write(name, "half");
  for (const std::string& name : kept) dir.write(name, "whole");
  // A folder is never taken for a cut write.
  ASSERT_TRUE(files.createDirectory(dir / "album.unfinished-qwerty"));
  EXPECT_EQ(files.removeUnfinishedWrites(dir.path()), 2);
  for (const std::string& name : cut) EXPECT_FALSE(files.isFileExist(dir / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(files.isFileExist(dir / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "album.unfinished-qwerty"));
}

}  // namespace
}  // namespace fe
