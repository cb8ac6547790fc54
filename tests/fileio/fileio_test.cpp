#include "fileio/fileio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/paramname.h"
#include <sys/resource.h>

#include <csignal>

namespace tavrune {
namespace {

std::string contents(const QString& path) { return readWholeFile(path).value_or("<missing>"); }

void put(const QString& path, std::string_view bytes) { ASSERT_TRUE(writeFileSafely(path, bytes)); }

struct BackupNameCase {
  const char* name;
  const char* path;
  const char* backup;
};

class BackupNameTest : public testing::TestWithParam<BackupNameCase> {};

TEST_P(BackupNameTest, DropsTheExtensionAndStaysInTheFolder) {
  EXPECT_EQ(backupName(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().backup));
}

INSTANTIATE_TEST_SUITE_P(Names, BackupNameTest,
                         testing::Values(BackupNameCase{"Project", "/d/p.mcq", "/d/p.BAK"},
                                         BackupNameCase{"Source", "/d/p.asm", "/d/p.BAK"},
                                         BackupNameCase{"TwoDots", "/d/my.proj.mcq", "/d/my.proj.BAK"},
                                         BackupNameCase{"NoDot", "/d/project", "/d/project.BAK"},
                                         BackupNameCase{"DotInFolderOnly", "/d.x/project", "/d.x/project.BAK"},
                                         BackupNameCase{"Relative", "sub/p.mcq", "sub/p.BAK"}),
                         testing_support::RowName{});

TEST(FileIoTest, ReadsWholeFileAndReportsAMissingOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.mcq");
  std::string bytes("a\0b\xE9", 4);
  put(path, bytes);
  EXPECT_EQ(readWholeFile(path), bytes);
  EXPECT_FALSE(readWholeFile(dir.filePath("none.mcq")).has_value());
  EXPECT_FALSE(readWholeFile(dir.path()).has_value());  // a folder is no file
}

TEST(FileIoTest, FirstSaveMakesTheBackupLaterSavesNeverRefreshIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("p.mcq");
  ASSERT_TRUE(replaceFileWithBackup(path, "one"));
  EXPECT_FALSE(QFile::exists(dir.filePath("p.BAK")));  // nothing to keep yet
  ASSERT_TRUE(replaceFileWithBackup(path, "two"));
  EXPECT_EQ(contents(dir.filePath("p.BAK")), "one");
  ASSERT_TRUE(replaceFileWithBackup(path, "three"));
  EXPECT_EQ(contents(dir.filePath("p.BAK")), "one");
  EXPECT_EQ(contents(path), "three");
}

TEST(FileIoTest, ProjectAndSourceShareOneBackupName) {
  QTemporaryDir dir;
  put(dir.filePath("x.mcq"), "project");
  put(dir.filePath("x.asm"), "source");
  ASSERT_TRUE(replaceFileWithBackup(dir.filePath("x.asm"), "new source"));
  ASSERT_TRUE(replaceFileWithBackup(dir.filePath("x.mcq"), "new project"));
  EXPECT_EQ(contents(dir.filePath("x.BAK")), "source");
  EXPECT_EQ(contents(dir.filePath("x.mcq")), "new project");
}

TEST(FileIoTest, BackupLiesBesideTheFileWhateverTheCurrentFolder) {
  QTemporaryDir dir;
  QTemporaryDir elsewhere;
  QDir().mkpath(dir.filePath("sub"));
  const QString path = dir.filePath("sub/p.mcq");
  put(path, "old");
  const QString before = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());
  EXPECT_TRUE(replaceFileWithBackup(path, "new"));
  QDir::setCurrent(before);
  EXPECT_EQ(contents(dir.filePath("sub/p.BAK")), "old");
  EXPECT_FALSE(QFile::exists(elsewhere.filePath("p.BAK")));
}

TEST(FileIoTest, UnwritableTargetIsReported) {
  QTemporaryDir dir;
  EXPECT_FALSE(replaceFileWithBackup(dir.filePath("no/such/folder/p.mcq"), "x"));
  // A folder in place of the file cannot be replaced.
  QDir().mkpath(dir.filePath("taken.mcq"));
  EXPECT_FALSE(replaceFileWithBackup(dir.filePath("taken.mcq"), "x"));
}

TEST(FileIoTest, FailedWriteLeavesTheOldFileInPlaceAndMakesNoBackup) {
  QTemporaryDir dir;
  const QString path = dir.filePath("p.mcq");
  put(path, "old content");
  // A file-size limit makes the write fail part-way, even for root.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = replaceFileWithBackup(path, std::string(4096, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_EQ(contents(path), "old content");
  EXPECT_FALSE(QFile::exists(dir.filePath("p.BAK")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.mcq"});  // no temporary left
}

}  // namespace
}  // namespace tavrune
