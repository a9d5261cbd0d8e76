/*
 * Checks the file helpers in three groups: pure string work on names and paths, lists allocated
 * for the caller, and real folders and files. The string cases run from a table and touch no disk.
 * The disk tests move the writable path of the shared FileUtils into a temporary folder and put it
 * back afterwards, so they have to go through the fixture.
 */
#include "widgets/utils/QMUtilsFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/files/FileUtils.h"
#include "widgets/utils/QMUtilsPoints.h"

namespace {

TEST(QMUtilsFiles, NamesAndSuffixes) {
  struct Case {
    std::string got, expected;
  };
  for (const Case& c : {
           // A folder path keeps its slash. A suffix is taken off just before the extension or at
           // the very end of a name that has one, while "img_s" without a dot stays as it is.
           // Adding a suffix replaces an earlier one with the same separator, so "img_1.png"
           // becomes "img_2.png".
           Case{QMUtils::getFilePath("a/b/c.png"), "a/b/"},
           Case{QMUtils::getFilePath("c.png"), ""},
           Case{QMUtils::getFileName("a/b/c.png"), "c.png"},
           Case{QMUtils::getFileName("c.png"), "c.png"},
           Case{QMUtils::removeFileSuffix("img_s.png", "_s"), "img.png"},
           Case{QMUtils::removeFileSuffix("a_s/img.png", "_s"), "a_s/img.png"},
           Case{QMUtils::removeFileSuffix("img.png_s", "_s"), "img.png"},
           Case{QMUtils::removeFileSuffix("img_s", "_s"), "img_s"},
           Case{QMUtils::addFileSuffix("img_1.png", "_", "2"), "img_2.png"},
           Case{QMUtils::addFileSuffix("img.png", "_", 3), "img_3.png"},
           Case{QMUtils::addFileSuffix("dir/img", "_", 3), "dir/img"},
           Case{QMUtils::createFileName("num", 5, 2), "num05.png"},
           Case{QMUtils::createFileName("num", 5, 3, ".plist"), "num005.plist"},
           Case{QMUtils::createFileNameSuffix("a", 1, 2, 3), "a001-002.png"},
       }) {
    EXPECT_EQ(c.got, c.expected);
  }
  // The number is read between the slash and the dot; when either is missing the answer is -1.
  EXPECT_EQ(QMUtils::getFileNameNo("img/07.png"), 7);
  EXPECT_EQ(QMUtils::getFileNameNo("07.png"), -1);
  EXPECT_EQ(QMUtils::getFileNameNo("img/07"), -1);
}

TEST(QMUtilsFiles, FileListsHoldPaddedNumberedNames) {
  // Three names counting up from 1, padded to two digits, so entry i holds the number 1 + i.
  const char** list = QMUtils::createFileList("f", 3, 1, 2);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list[0], "f01.png");
  EXPECT_STREQ(list[2], "f03.png");
  // The array carries no length, so the count given at creation has to be passed again.
  QMUtils::deleteFileList(list, 3);
  std::string longPrefix(150, 'p');  // beyond what a 100-byte name could hold
  list = QMUtils::createFileList(longPrefix.c_str(), 1, 7, 1);
  EXPECT_EQ(std::string(list[0]), longPrefix + "7.png");
  QMUtils::deleteFileList(list, 1);
}

TEST(QMUtilsFiles, PointListsOwnTheirPoints) {
  auto* points = new std::vector<fe::Vec2*>{new fe::Vec2(1, 2), new fe::Vec2(3, 4)};
  std::vector<fe::Vec2*>* copy = QMUtils::cloneCcpArray(points);
  ASSERT_EQ(copy->size(), 2u);
  // The copy has points of its own with equal values, so each list must be released separately.
  EXPECT_NE((*copy)[1], (*points)[1]);
  EXPECT_EQ(*(*copy)[1], fe::Vec2(3, 4));
  // Clearing empties the list but leaves the vector usable; releasing it is a step of its own.
  QMUtils::clearCcpArray(points);
  EXPECT_TRUE(points->empty());
  QMUtils::releaseCcpArray(points);
  QMUtils::releaseCcpArray(copy);
  QMUtils::releaseCcpArray(nullptr);
}

class QMUtilsFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // FileUtils is one shared instance, so the old path is kept before it is replaced; otherwise
    // later tests would write into a folder of this one.
    saved = files.getWritablePath();
    files.setWritablePath(dir.path());
  }
  void TearDown() override { files.setWritablePath(saved); }

  std::string read(const std::string& path) { return files.getStringFromFile(path); }

  fe::FileUtils& files = fe::FileUtils::instance();
  fe::test::TempFolder dir;
  std::string saved;
};

TEST_F(QMUtilsFolders, WritableFolderPathCreatesEveryFolderOnTheWay) {
  EXPECT_EQ(QMUtils::getWritableFolderPath("a/b"), dir / "a/b/");
  EXPECT_TRUE(files.isDirectoryExist(dir / "a"));
  EXPECT_TRUE(files.isDirectoryExist(dir / "a/b"));
  // A slash already at the end is not doubled.
  EXPECT_EQ(QMUtils::getCachesFolderPath("c/"), dir / "c/");
  EXPECT_TRUE(files.isDirectoryExist(dir / "c"));
  // An empty or null name stands for the writable folder itself.
  EXPECT_EQ(QMUtils::getWritableFolderPath(""), dir.path());
  EXPECT_EQ(QMUtils::getWritableFolderPath(nullptr), dir.path());
}

TEST_F(QMUtilsFolders, CopyFileLeavesTheTargetAloneWhenItCannotCopy) {
  std::string source = dir.write("source.txt", "woof");
  std::string target = dir.write("target.txt", "old");
  // Opening a target for writing would empty it, so the source has to prove readable first.
  EXPECT_FALSE(QMUtils::copyFile((dir / "missing.txt").c_str(), target.c_str()));
  EXPECT_EQ(read(target), "old");
  EXPECT_FALSE(QMUtils::copyFile(target.c_str(), target.c_str()));
  EXPECT_EQ(read(target), "old");
  // The two paths differ as text but name the same file, so comparing strings would not catch this
  // case.
  EXPECT_FALSE(QMUtils::copyFile(target.c_str(), (dir / "./target.txt").c_str()));
  EXPECT_EQ(read(target), "old");
  EXPECT_FALSE(QMUtils::fileExists((dir / "new.txt").c_str()));
  EXPECT_FALSE(QMUtils::copyFile((dir / "missing.txt").c_str(), (dir / "new.txt").c_str()));
  EXPECT_FALSE(QMUtils::fileExists((dir / "new.txt").c_str()));

  EXPECT_TRUE(QMUtils::copyFile(source.c_str(), target.c_str()));
  EXPECT_EQ(read(target), "woof");
  // An empty source is a valid copy, not a failure: the target shrinks from 4 bytes to 0.
  std::string empty = dir.write("empty.txt", "");
  EXPECT_TRUE(QMUtils::copyFile(empty.c_str(), target.c_str()));
  EXPECT_EQ(files.getFileSize(target), 0);

  // Zero means deleted, so a second call on the same path answers something else.
  EXPECT_EQ(QMUtils::deleteFile(source.c_str()), 0);
  EXPECT_FALSE(QMUtils::fileExists(source.c_str()));
  EXPECT_NE(QMUtils::deleteFile(source.c_str()), 0);
}

}  // namespace
