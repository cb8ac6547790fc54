/*
 * Exercises saving and reading of files against a real file system: regular files, links, FIFOs,
 * devices and pipes, including what happens when permissions or limits refuse the operation.
 * Single tests cover one scenario from start to end, while the table-driven ones build a source or
 * target in a fresh temporary folder, run one save or read, and compare the error and what is left
 * behind with the row. Rows about permissions go through a forked child that gives up root, and
 * its error travels back over a pipe. Several tests change state of the whole process, such as the
 * current folder, signal handling, resource limits or standard input, so those that put it back do
 * so before their checks. Tests with a second thread must release and join it before they can
 * return or skip.
 */
#include "fileio/fileio.h"
#include "fileio/systemfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "support/paramname.h"
#include "support/tempfolder.h"

namespace tavrune {
namespace {

namespace fs = std::filesystem;
using testing_support::fileBytes;
using testing_support::putFile;
using testing_support::TempFolder;

// An absent file gives the text "<missing>" instead of an empty optional, so a comparison fails
// with a readable value and can tell an absent file from an empty one.
std::string contents(const fs::path& path) { return fileBytes(path).value_or("<missing>"); }

// Goes through writeFileSafely, so a defect there shows up in the setup of other tests. The
// assertion leaves only this helper: the calling test is marked as failed but runs on.
void put(const fs::path& path, std::string_view bytes) { ASSERT_TRUE(writeFileSafely(path, bytes).ok()); }

// Runs op as the user nobody when the test runs as root, so that permissions
// count; the error comes back through a pipe.
std::error_code asNobody(const std::function<std::error_code()>& op) {
  // An ordinary user is already subject to permission checks, so no child is needed and the error
  // is returned unchanged.
  if (::geteuid() != 0) return op();
  int fds[2];
  if (::pipe(fds) != 0) return {errno, std::generic_category()};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // The -1 marks "op never ran". It stays if giving up root fails, and the parent then cannot
    // take the reply for a success, which is 0.
    int reply[2] = {-1, 0};
    const uid_t nobody = 65534;
    // The order matters: the groups go first and the user last, because a process that is no
    // longer root may not change its groups. Real, effective and saved ids are all set, so root
    // cannot be regained.
    if (::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
        ::setresuid(nobody, nobody, nobody) == 0) {
      const std::error_code error = op();
      reply[0] = error.value();
      // An error_code holds a pointer to its category, so only plain integers are sent. This flag
      // says that the number does not belong to the generic category; the parent then ignores the
      // number and returns notARegularFile().
      reply[1] = error && error.category() != std::generic_category();
    }
    // The result is dropped because the parent notices a short or absent reply by itself. The
    // child then leaves by _exit, so that it does not go on as a second copy of the test program
    // or run its exit handlers.
    const ssize_t ignored = ::write(fds[1], reply, sizeof reply);
    static_cast<void>(ignored);
    ::_exit(0);
  }
  ::close(fds[1]);
  int reply[2] = {-1, 0};
  // The parent has closed its own write end by now. If the child dies without replying, the read
  // therefore meets end of file and returns 0 instead of waiting forever.
  const ssize_t got = ::read(fds[0], reply, sizeof reply);
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  // EPERM stands for "the child could not do its job". It differs from EACCES, so a row that
  // expects permission_denied does not pass merely because root could not be given up.
  if (got != sizeof reply || reply[0] < 0) return std::make_error_code(std::errc::operation_not_permitted);
  if (reply[1] != 0) return notARegularFile();
  if (reply[0] == 0) return {};
  return {reply[0], std::generic_category()};
}

struct BackupNameCase {
  const char* name;
  const char* path;
  const char* backup;
};

// The suite needs no files at all: backupName is checked purely on the path it returns.
class BackupNameTest : public testing::TestWithParam<BackupNameCase> {};

TEST_P(BackupNameTest, DropsTheExtensionAndStaysInTheFolder) {
  EXPECT_EQ(backupName(GetParam().path), fs::path(GetParam().backup));
}

// Only the last dot of the file name counts: my.proj.mcq gives my.proj.BAK, and the dot in /d.x is
// left alone. A name that is nothing but an extension gives /d/.BAK, whereas std::filesystem's
// replace_extension would treat .mcq as the stem and give /d/.mcq.BAK.
INSTANTIATE_TEST_SUITE_P(Names, BackupNameTest,
                         testing::Values(BackupNameCase{"Project", "/d/p.mcq", "/d/p.BAK"},
                                         BackupNameCase{"Source", "/d/p.asm", "/d/p.BAK"},
                                         BackupNameCase{"TwoDots", "/d/my.proj.mcq", "/d/my.proj.BAK"},
                                         BackupNameCase{"NoDot", "/d/project", "/d/project.BAK"},
                                         BackupNameCase{"DotInFolderOnly", "/d.x/project",
                                                        "/d.x/project.BAK"},
                                         BackupNameCase{"OnlyAnExtension", "/d/.mcq", "/d/.BAK"},
                                         BackupNameCase{"NoFolder", "p.mcq", "p.BAK"},
                                         BackupNameCase{"Relative", "sub/p.mcq", "sub/p.BAK"}),
                         testing_support::RowName{});

TEST(FileIoTest, ReadsWholeFileAndReportsAMissingOne) {
  TempFolder dir;
  const fs::path path = dir / "a.mcq";
  // The explicit length of 4 is needed because the constructor would otherwise stop at the zero
  // byte after "a". Together with \xE9, which is not valid UTF-8 on its own, it shows that bytes
  // pass through unchanged.
  std::string bytes("a\0b\xE9", 4);
  put(path, bytes);
  EXPECT_EQ(readWholeFile(path, Waiting::Refused).bytes, bytes);
  const ReadResult missing = readWholeFile(dir / "none.mcq", Waiting::Allowed);
  EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
  // A folder can be opened for reading on POSIX systems and fails only when read, so it needs a
  // check of its own beside the missing file.
  EXPECT_EQ(readWholeFile(dir.path(), Waiting::Allowed).error, std::errc::is_a_directory);
}

// The settings file: its folders made as needed, replaced whole, never a
// backup, and nothing but a regular file written.
TEST(FileIoTest, SettingsFileMakesItsFolderAndReplacesTheOldOne) {
  TempFolder dir;
  // Neither config nor config/tavrune exists yet, so the first write has to create two levels of
  // folders.
  const std::filesystem::path file = dir / "config/tavrune/recent-projects";
  ASSERT_TRUE(writeSettingsFile(file, "one\n").ok());
  EXPECT_EQ(fileBytes(file), "one\n");
  ASSERT_TRUE(writeSettingsFile(file, "two\n").ok());
  EXPECT_EQ(fileBytes(file), "two\n");
  // Nothing else beside it: no backup, no temporary file left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

  // A folder where the file should be, and a file where a folder should be.
  std::filesystem::create_directories(dir / "taken");
  EXPECT_FALSE(writeSettingsFile(dir / "taken", "x").ok());
  ASSERT_TRUE(writeSettingsFile(dir / "plain", "x").ok());
  // The file "plain" written just before stands where a parent folder is needed, so creating the
  // folders must fail and the failure must be reported.
  EXPECT_FALSE(writeSettingsFile(dir / "plain/recent-projects", "x").ok());
  // A settings file may not be a device, in contrast to replaceFileWithBackup, which the
  // DeviceWrittenInPlace row expects to write to /dev/null.
  EXPECT_FALSE(writeSettingsFile("/dev/null", "x").ok());
}

// The backup holds the content from before the first save that replaced something. Saving one,
// two, three leaves "one" in p.BAK: the second save creates it, and the third finds it there and
// keeps it, so "two" is not preserved anywhere.
TEST(FileIoTest, FirstSaveMakesTheBackupLaterSavesNeverRefreshIt) {
  TempFolder dir;
  const fs::path path = dir / "p.mcq";
  ASSERT_TRUE(replaceFileWithBackup(path, "one").ok());
  EXPECT_FALSE(fs::exists(dir / "p.BAK"));  // nothing to keep yet
  ASSERT_TRUE(replaceFileWithBackup(path, "two").ok());
  EXPECT_EQ(contents(dir / "p.BAK"), "one");
  ASSERT_TRUE(replaceFileWithBackup(path, "three").ok());
  EXPECT_EQ(contents(dir / "p.BAK"), "one");
  EXPECT_EQ(contents(path), "three");
}

// Both x.mcq and x.asm map to x.BAK, and whichever is saved first claims it. Here the source is
// saved first, so the later save of the project finds the backup taken and the old text "project"
// is not kept.
TEST(FileIoTest, ProjectAndSourceShareOneBackupName) {
  TempFolder dir;
  put(dir / "x.mcq", "project");
  put(dir / "x.asm", "source");
  ASSERT_TRUE(replaceFileWithBackup(dir / "x.asm", "new source").ok());
  ASSERT_TRUE(replaceFileWithBackup(dir / "x.mcq", "new project").ok());
  EXPECT_EQ(contents(dir / "x.BAK"), "source");
  EXPECT_EQ(contents(dir / "x.mcq"), "new project");
}

TEST(FileIoTest, BackupLiesBesideTheFileWhateverTheCurrentFolder) {
  TempFolder dir;
  TempFolder elsewhere;
  fs::create_directory(dir / "sub");
  const fs::path path = dir / "sub/p.mcq";
  put(path, "old");
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere.path());
  // An EXPECT and not an ASSERT, because a failing ASSERT would return here and leave the whole
  // process in the other folder for the tests that follow.
  EXPECT_TRUE(replaceFileWithBackup(path, "new").ok());
  fs::current_path(before);
  EXPECT_EQ(contents(dir / "sub/p.BAK"), "old");
  EXPECT_FALSE(fs::exists(elsewhere / "p.BAK"));
}

TEST(FileIoTest, TheNewFileKeepsThePermissionsOfTheOld) {
  TempFolder dir;
  const fs::path path = dir / "p.mcq";
  put(path, "old");
  // Mode 0640 differs from the 0644 a new file usually gets under the common umask 022, so a
  // replacement that did not copy the mode would be noticed.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(replaceFileWithBackup(path, "new").ok());
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(contents(path), "new");
}

TEST(FileIoTest, FailedWriteLeavesTheOldFileInPlaceAndMakesNoBackup) {
  TempFolder dir;
  const fs::path path = dir / "p.mcq";
  put(path, "old content");
  // A file-size limit makes the write fail part-way, even for root.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG instead of killing the
  // process. Only the soft limit is lowered, since a process without privileges could not raise
  // the hard limit again. Of the 4096 bytes at most 16 fit, so the failure comes after some
  // content may already have been written.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const FileResult written = replaceFileWithBackup(path, std::string(4096, 'x'));
  // The limit holds for every file the process writes, so it is lifted before the checks, whose
  // output may itself go to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(written.error, std::errc::file_too_large);
  EXPECT_EQ(contents(path), "old content");
  EXPECT_FALSE(fs::exists(dir / "p.BAK"));
  // The one entry is p.mcq itself; a second would be a backup or an abandoned temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
            1);  // no temporary left
}

// --- Links, devices, FIFOs and permissions: one row per kind of target
// ---------------------------------------

// What a name in the test folder holds afterwards: bytes, "->x" for a
// symbolic link to x, "<fifo>" or "<device>", or nullptr for nothing.
struct Holds {
  const char* name;
  // An empty string and nullptr mean different things: the first asks for an empty regular file,
  // the second for no entry at all.
  const char* content;
};

// One save and its outcome. prepare fills the empty folder, target is saved with the content
// "new", and afterwards the error and the entries in after are compared. Entries that a row does
// not list are not checked, except for leftover temporary files.
struct ReplaceCase {
  std::string name;
  void (*prepare)(const fs::path& folder);
  // Joining the folder with an absolute path yields the absolute path alone, which is how a row
  // reaches /dev/null. The same holds for the names in after.
  const char* target;  // relative to the folder, or absolute
  Waiting waiting;
  bool asNobody;    // permissions only count for a user other than root
  std::errc error;  // std::errc{} for success
  std::vector<Holds> after;
};

// The link stores the text of to exactly as given, so a relative one is resolved from the folder
// the link lies in. It need not exist, which is what the dangling and looping links rely on.
void link(const fs::path& folder, const char* name, const char* to) { fs::create_symlink(to, folder / name); }
void file(const fs::path& folder, const char* name, const char* bytes, fs::perms perms = fs::perms(0666)) {
  ASSERT_TRUE(putFile(folder / name, bytes));
  // Set separately because the umask would cut the mode at creation, for example 0666 to 0644, and
  // the user nobody would then be refused for the wrong reason.
  fs::permissions(folder / name, perms);
}
// The mode is applied after creation for the same reason as in file(): the umask would otherwise
// take write permission from other users.
void folder(const fs::path& in, const char* name, fs::perms perms) {
  fs::create_directory(in / name);
  fs::permissions(in / name, perms);
}

void expectHolds(const fs::path& folder, const Holds& h) {
  const fs::path path = folder / h.name;
  const std::string content = h.content ? h.content : "";
  // Looks at the entry itself and does not follow a link. With status() a link that must stay a
  // link would look like a regular file, and a dangling one as if it were absent.
  const fs::file_status status = fs::symlink_status(path);
  if (!h.content) {
    EXPECT_FALSE(fs::exists(status)) << h.name;
  } else if (content.starts_with("->")) {
    // An ASSERT, because read_symlink throws on anything that is not a link. It leaves only this
    // helper, so the caller still checks the other entries.
    ASSERT_TRUE(fs::is_symlink(status)) << h.name << " is no longer a link";
    EXPECT_EQ(fs::read_symlink(path), content.substr(2)) << h.name;
  } else if (content == "<fifo>") {
    EXPECT_TRUE(fs::is_fifo(status)) << h.name;
  } else if (content == "<device>") {
    EXPECT_TRUE(fs::is_character_file(status)) << h.name;
  } else {
    EXPECT_TRUE(fs::is_regular_file(status)) << h.name;
    EXPECT_EQ(contents(path), content) << h.name;
  }
}

// Treats any name that starts with a dot as a leftover temporary file, so a prepare function must
// not create such names. Subfolders are searched too, because a link may lead the save into one of
// them; folder links are not followed.
void expectNoTemporaryLeft(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

class ReplaceCaseTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceCaseTest, WritesWhereTheNameLeadsAndKeepsTheOldContent) {
  const ReplaceCase& row = GetParam();
  TempFolder dir;
  // A child running as nobody must be able to enter the folder and create files in it, whatever
  // mode the folder was made with.
  fs::permissions(dir.path(), fs::perms(0777));  // for the rows run as nobody
  row.prepare(dir.path());
  const fs::path target = dir / row.target;
  std::error_code error;
  if (row.asNobody) {
    // Only the error has to be sent back. The child works on the same file system, so the parent
    // can check the files afterwards as if it had saved them itself.
    error = asNobody([&] { return replaceFileWithBackup(target, "new", row.waiting).error; });
  } else {
    error = replaceFileWithBackup(target, "new", row.waiting).error;
  }
  // The zero case is mapped by hand: make_error_code(std::errc{}) has value 0 in the generic
  // category, while a default error_code has value 0 in the system category, and the two do not
  // compare equal.
  EXPECT_EQ(error, row.error == std::errc{} ? std::error_code{} : std::make_error_code(row.error))
      << error.message();
  for (const Holds& h : row.after) expectHolds(dir.path(), h);
  expectNoTemporaryLeft(dir.path());
}

void nothing(const fs::path&) {}
void oldFile(const fs::path& d) { file(d, "p.asm", "old"); }
void oldFileAndBackup(const fs::path& d) {
  file(d, "p.asm", "old");
  file(d, "p.BAK", "older");
}
// The link and its file have different stems, so the rows can tell whose name the backup takes: it
// is x.BAK, after the name that was saved, and not real.BAK.
void linkToFile(const fs::path& d) {
  file(d, "real.asm", "old");
  link(d, "x.asm", "real.asm");
}
void linkWithBackupTaken(const fs::path& d) {
  linkToFile(d);
  file(d, "x.BAK", "older");
}
void linkIntoSubfolder(const fs::path& d) {
  folder(d, "sub", fs::perms(0777));
  file(d, "sub/real.asm", "old");
  link(d, "x.asm", "sub/real.asm");
}
// Two links in a row: a.asm leads to b.asm, which leads to real.asm. Both must survive, the last
// file gets the content, and the backup is named after the first link.
void chainOfLinks(const fs::path& d) {
  file(d, "real.asm", "old");
  link(d, "b.asm", "real.asm");
  link(d, "a.asm", "b.asm");
}
void danglingLink(const fs::path& d) { link(d, "x.asm", "real.asm"); }
// Each link leads to the other, so no file is ever reached and the system gives up with ELOOP.
void linkLoop(const fs::path& d) {
  link(d, "x.asm", "y.asm");
  link(d, "y.asm", "x.asm");
}
// No one reads from this FIFO. A blocking open for writing would hang the test, whereas a
// non-blocking one fails at once with ENXIO, the no_such_device_or_address that the row expects.
void fifo(const fs::path& d) { ASSERT_EQ(::mkfifo((d / "f.asm").c_str(), 0666), 0); }
void aFolder(const fs::path& d) { folder(d, "p.asm", fs::perms(0777)); }
void readOnlyFolder(const fs::path& d) {
  folder(d, "ro", fs::perms(0777));
  file(d, "ro/p.asm", "old");
  // Write permission is withdrawn last, since the file could not be created in the folder
  // otherwise. The file itself stays writable for everyone, so the refusal comes from the folder.
  fs::permissions(d / "ro", fs::perms(0555));
}
// Renaming a new file over this one would need write permission on the folder only, which is
// granted. The row therefore shows that the file's own read-only mode is respected as well.
void readOnlyFile(const fs::path& d) { file(d, "p.asm", "old", fs::perms(0444)); }
// The file can be written, but nothing can be created beside the link. The row expects the save to
// succeed without a backup instead of being refused.
void linkInReadOnlyFolder(const fs::path& d) {
  folder(d, "rw", fs::perms(0777));
  file(d, "rw/real.asm", "old");
  folder(d, "ro", fs::perms(0777));
  link(d, "ro/x.asm", "../rw/real.asm");
  fs::permissions(d / "ro", fs::perms(0555));
}

// A name as long as a file system allows (255 bytes).
const std::string kLongName = std::string(251, 'n') + ".asm";
// With 251 + 4 = 255 bytes there is no room for a temporary name made by adding to the file's
// name. Rows keep pointers into these two strings, so they must stay at namespace scope and be
// defined before the table.
const std::string kLongBackup = std::string(251, 'n') + ".BAK";
void oldFileOfTheLongestName(const fs::path& d) { file(d, kLongName.c_str(), "old"); }

// The /dev/null row runs as nobody so that a save which replaced its target, instead of writing
// into it, could not remove the real device when the tests run as root. Where the outcome should
// not depend on waiting, rows use either value of Waiting.
INSTANTIATE_TEST_SUITE_P(
    Targets, ReplaceCaseTest,
    testing::Values(
        ReplaceCase{
            "NewFile", nothing, "p.asm", Waiting::Allowed, false, {}, {{"p.asm", "new"}, {"p.BAK", nullptr}}},
        ReplaceCase{"OldFileBecomesTheBackup",
                    oldFile,
                    "p.asm",
                    Waiting::Refused,
                    false,
                    {},
                    {{"p.asm", "new"}, {"p.BAK", "old"}}},
        ReplaceCase{"LongestName",
                    oldFileOfTheLongestName,
                    kLongName.c_str(),
                    Waiting::Allowed,
                    false,
                    {},
                    {{kLongName.c_str(), "new"}, {kLongBackup.c_str(), "old"}}},
        ReplaceCase{"ExistingBackupIsKept",
                    oldFileAndBackup,
                    "p.asm",
                    Waiting::Allowed,
                    false,
                    {},
                    {{"p.asm", "new"}, {"p.BAK", "older"}}},
        ReplaceCase{"LinkIsWrittenThroughAndStaysALink",
                    linkToFile,
                    "x.asm",
                    Waiting::Refused,
                    false,
                    {},
                    {{"x.asm", "->real.asm"}, {"real.asm", "new"}, {"x.BAK", "old"}, {"real.BAK", nullptr}}},
        ReplaceCase{
            "LinkWithItsBackupTaken",
            linkWithBackupTaken,
            "x.asm",
            Waiting::Allowed,
            false,
            {},
            {{"x.asm", "->real.asm"}, {"real.asm", "new"}, {"x.BAK", "older"}, {"real.BAK", nullptr}}},
        ReplaceCase{"LinkIntoAnotherFolder",
                    linkIntoSubfolder,
                    "x.asm",
                    Waiting::Allowed,
                    false,
                    {},
                    {{"x.asm", "->sub/real.asm"}, {"sub/real.asm", "new"}, {"x.BAK", "old"}}},
        ReplaceCase{"ChainOfLinks",
                    chainOfLinks,
                    "a.asm",
                    Waiting::Allowed,
                    false,
                    {},
                    {{"a.asm", "->b.asm"}, {"b.asm", "->real.asm"}, {"real.asm", "new"}, {"a.BAK", "old"}}},
        ReplaceCase{"DanglingLinkCreatesItsFile",
                    danglingLink,
                    "x.asm",
                    Waiting::Allowed,
                    false,
                    {},
                    {{"x.asm", "->real.asm"}, {"real.asm", "new"}, {"x.BAK", nullptr}}},
        ReplaceCase{"LinkLoop",
                    linkLoop,
                    "x.asm",
                    Waiting::Allowed,
                    false,
                    std::errc::too_many_symbolic_link_levels,
                    {{"x.asm", "->y.asm"}}},
        ReplaceCase{"DeviceWrittenInPlace",
                    nothing,
                    "/dev/null",
                    Waiting::Refused,
                    true,
                    {},
                    {{"/dev/null", "<device>"}, {"/dev/null.BAK", nullptr}}},
        ReplaceCase{"FifoWithoutReaderIsNotWaitedFor",
                    fifo,
                    "f.asm",
                    Waiting::Refused,
                    false,
                    std::errc::no_such_device_or_address,
                    {{"f.asm", "<fifo>"}, {"f.BAK", nullptr}}},
        ReplaceCase{
            "FolderInThePlace", aFolder, "p.asm", Waiting::Allowed, false, std::errc::is_a_directory, {}},
        ReplaceCase{"MissingFolder",
                    nothing,
                    "no/such/p.asm",
                    Waiting::Allowed,
                    false,
                    std::errc::no_such_file_or_directory,
                    {}},
        ReplaceCase{"ReadOnlyFolder",
                    readOnlyFolder,
                    "ro/p.asm",
                    Waiting::Allowed,
                    true,
                    std::errc::permission_denied,
                    {{"ro/p.asm", "old"}, {"ro/p.BAK", nullptr}}},
        ReplaceCase{"ReadOnlyFile",
                    readOnlyFile,
                    "p.asm",
                    Waiting::Allowed,
                    true,
                    std::errc::permission_denied,
                    {{"p.asm", "old"}, {"p.BAK", nullptr}}},
        ReplaceCase{"BackupBesideTheLinkImpossible",
                    linkInReadOnlyFolder,
                    "ro/x.asm",
                    Waiting::Allowed,
                    true,
                    {},
                    {{"ro/x.asm", "->../rw/real.asm"}, {"rw/real.asm", "new"}, {"ro/x.BAK", nullptr}}}),
    testing_support::RowName{});

// Saving as root over a file of another user or group must not hand it to root.
// Root regenerating a user's private file (sudo make) must leave it the user's.
struct OwnerCase {
  std::string name;
  uid_t owner;
  gid_t group;
  unsigned mode;
  bool backup = true;  // replaceFileWithBackup, else writeFileSafely
};

// Uses chown to give files away, so its rows do real work only when the tests run as root.
class KeepsOwnerTest : public testing::TestWithParam<OwnerCase> {};

TEST_P(KeepsOwnerTest, TheNewFileHasTheOwnerGroupAndModeOfTheOld) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const OwnerCase& row = GetParam();
  TempFolder dir;
  fs::permissions(dir.path(), fs::perms(0777));
  const fs::path path = dir / "p.mcq";
  put(path, "old");
  ASSERT_EQ(::chown(path.c_str(), row.owner, row.group), 0);
  // The mode is set after the owner, because on Linux chown clears the set-group-ID bit of an
  // executable file. In the other order the 02750 row would start without the bit it is about.
  ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(row.mode)), 0);

  const FileResult written = row.backup ? replaceFileWithBackup(path, "new") : writeFileSafely(path, "new");
  ASSERT_TRUE(written.ok());
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, row.owner);
  EXPECT_EQ(info.st_gid, row.group);
  // The mask drops the file type but keeps the set-ID and sticky bits along with the nine
  // permission bits, so 02750 is compared in full.
  EXPECT_EQ(info.st_mode & 07777u, row.mode);
  EXPECT_EQ(contents(path), "new");
  if (row.backup) {
    EXPECT_EQ(contents(dir / "p.BAK"), "old");
  }
  // 65534 is the id that asNobody switches to, so in these rows the child is the file's owner.
  if (row.owner == 65534) {
    // The user can still overwrite it.
    EXPECT_FALSE(asNobody([&] { return writeFileSafely(path, "mine").error; }));
    EXPECT_EQ(contents(path), "mine");
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, KeepsOwnerTest,
                         testing::Values(OwnerCase{"AnotherUsersPrivateFile", 65534, 65534, 0600},
                                         OwnerCase{"AnotherUsersPrivateFileWithoutBackup", 65534, 65534, 0600,
                                                   false},
                                         OwnerCase{"AnotherGroup", 0, 65534, 0664},
                                         // A change of owner clears it; it must come back.
                                         OwnerCase{"SetGroupIdBit", 65534, 65534, 02750}),
                         testing_support::RowName{});

// Opening a FIFO blocks until the other end is opened too, so the two threads meet without further
// synchronisation. The reader gets its end of file when the save closes the FIFO, and the FIFO
// must still be there afterwards.
TEST(FileIoTest, FifoWithAReaderGetsTheBytes) {
  TempFolder dir;
  const fs::path path = dir / "f.asm";
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  std::string received;
  std::thread reader([&] { received = readWholeFile(path, Waiting::Allowed).bytes; });
  EXPECT_TRUE(replaceFileWithBackup(path, "through the pipe", Waiting::Allowed).ok());
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(fs::is_fifo(path));
}

TEST(FileIoTest, BackupAcrossFileSystemsIsACopy) {
  // A link on one file system to a file on another: no hard link can join them.
  TempFolder dir;
  const fs::path shm = "/dev/shm";
  struct stat here {
  }, there{};
  if (::stat(dir.path().c_str(), &here) != 0 || ::stat(shm.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev)
    GTEST_SKIP() << "needs /dev/shm on a file system other than " << dir.path();
  // mkdtemp overwrites the six X characters in place, so it needs a modifiable string, which
  // afterwards holds the real folder name.
  std::string linkFolder = (shm / "tavrune-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(linkFolder.data()), nullptr);
  const fs::path real = dir / "real.asm";
  put(real, "old");
  // As root, a user's private file: the copy, like a second link, stays the user's.
  const bool asRoot = ::geteuid() == 0;
  const uid_t nobody = 65534;
  if (asRoot) {
    ASSERT_EQ(::chown(real.c_str(), nobody, nobody), 0);
  }
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, fs::path(linkFolder) / "x.asm");
  const FileResult written = replaceFileWithBackup(fs::path(linkFolder) / "x.asm", "new");
  // Content and status of the backup are collected before the folder is removed, and the checks on
  // them come later. A failed check on the save thus leaves nothing behind in /dev/shm.
  const std::string backup = contents(fs::path(linkFolder) / "x.BAK");
  struct stat copied {};
  const int statted = ::stat((fs::path(linkFolder) / "x.BAK").c_str(), &copied);
  fs::remove_all(linkFolder);
  EXPECT_TRUE(written.ok()) << written.error.message();
  EXPECT_EQ(contents(real), "new");
  EXPECT_EQ(backup, "old");
  ASSERT_EQ(statted, 0);
  // A hard link would share owner and mode with the old file by itself, whereas a copy has to be
  // given them. Otherwise a private file could become readable through its backup, or belong to
  // root.
  EXPECT_EQ(copied.st_mode & 07777u, 0600u);
  if (asRoot) {
    EXPECT_EQ(copied.st_uid, nobody);
    EXPECT_EQ(copied.st_gid, nobody);
  }
}

// --- Reading
// ------------------------------------------------------------------------------------------------

struct ReadCase {
  std::string name;
  void (*prepare)(const fs::path& folder);
  const char* source;
  Waiting waiting;
  bool asNobody;
  // A function rather than an errc as in ReplaceCase, because notARegularFile() is not an error of
  // the generic category.
  std::error_code (*error)();
  const char* bytes;
};

std::error_code none() { return {}; }
std::error_code missing() { return std::make_error_code(std::errc::no_such_file_or_directory); }
std::error_code denied() { return std::make_error_code(std::errc::permission_denied); }
std::error_code isFolder() { return std::make_error_code(std::errc::is_a_directory); }

void project(const fs::path& d) { file(d, "p.mcq", "[0.1]Tavrune"); }
void privateProject(const fs::path& d) { file(d, "p.mcq", "[0.1]Tavrune", fs::perms(0600)); }
void fifoProject(const fs::path& d) { ASSERT_EQ(::mkfifo((d / "p.mcq").c_str(), 0666), 0); }
void linkedProject(const fs::path& d) {
  project(d);
  link(d, "l.mcq", "p.mcq");
}

class ReadCaseTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCaseTest, ReadsRegularFilesAndRefusesWhatWouldHoldTheWindow) {
  const ReadCase& row = GetParam();
  TempFolder dir;
  fs::permissions(dir.path(), fs::perms(0777));
  row.prepare(dir.path());
  const fs::path source = dir / row.source;
  // Only an error code comes back from the child, so the bytes of such a row are not compared.
  if (row.asNobody) {
    EXPECT_EQ(asNobody([&] { return readWholeFile(source, row.waiting).error; }), row.error());
    return;
  }
  const ReadResult read = readWholeFile(source, row.waiting);
  EXPECT_EQ(read.error, row.error()) << read.error.message();
  EXPECT_EQ(read.bytes, row.bytes);
}

// /dev/zero never ends, so a read that did not refuse it would not return; /dev/null ends at once
// and can be used for the allowed case. The folder row names the test folder itself as ".".
INSTANTIATE_TEST_SUITE_P(
    Sources, ReadCaseTest,
    testing::Values(
        ReadCase{"RegularFile", project, "p.mcq", Waiting::Refused, false, none, "[0.1]Tavrune"},
        ReadCase{"ThroughALink", linkedProject, "l.mcq", Waiting::Refused, false, none, "[0.1]Tavrune"},
        ReadCase{"FifoRefusedWithoutWaiting", fifoProject, "p.mcq", Waiting::Refused, false, notARegularFile,
                 ""},
        ReadCase{"DeviceRefused", nothing, "/dev/zero", Waiting::Refused, false, notARegularFile, ""},
        ReadCase{"DeviceReadWhenAllowed", nothing, "/dev/null", Waiting::Allowed, false, none, ""},
        ReadCase{"Folder", nothing, ".", Waiting::Allowed, false, isFolder, ""},
        ReadCase{"Missing", nothing, "none.mcq", Waiting::Refused, false, missing, ""},
        ReadCase{"Unreadable", privateProject, "p.mcq", Waiting::Refused, true, denied, ""}),
    testing_support::RowName{});

// Whether the thread waits in the given system call.
bool inSystemCall(pid_t thread, long number) {
  // The first field of this Linux file is the number of the system call in which the thread is
  // blocked. A running thread shows a word there, which does not parse as a number, and if the
  // file cannot be opened the -1 stays and matches no call.
  std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/syscall");
  long current = -1;
  in >> current;
  return current == number;
}

// Polls every millisecond for about ten seconds at most, so a condition that never comes true
// gives false instead of a hanging test. The steady clock keeps the deadline unaffected by changes
// to the system time.
bool waitUntil(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(FileIoTest, RefusedFifoIsNotEvenOpened) {
  // Opening it would let a writer waiting for a reader go on, and what it
  // then wrote would be lost; a device may act on being opened.
  TempFolder dir;
  const fs::path path = dir / "p.mcq";
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  std::atomic<bool> writerOpened = false;
  std::atomic<pid_t> writerThread = 0;
  std::thread writer([&] {
    writerThread = ::gettid();
    // Blocks here until someone opens the FIFO for reading, so writerOpened turns true only once a
    // reader has appeared.
    const int fd = ::open(path.c_str(), O_WRONLY);
    writerOpened = true;
    if (fd >= 0) ::close(fd);
  });
  // The writer must already be stuck in the open, otherwise the test would prove nothing. The
  // thread id is checked first because it is 0 until the thread has started.
  const bool waiting = waitUntil([&] { return writerThread != 0 && inSystemCall(writerThread, SYS_openat); });
  const std::error_code error = waiting ? readWholeFile(path, Waiting::Refused).error : std::error_code{};
  // Had the read opened the FIFO, the writer would now be released; the pause gives it time to
  // record that.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Taken before the next open, which releases the writer on purpose and makes the flag true in
  // any case.
  const bool openedMeanwhile = writerOpened;
  // A non-blocking open for reading succeeds even without a writer. It must happen also when the
  // test is about to be skipped, since join() would otherwise wait forever and destroying an
  // unjoined thread ends the program.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer go
  writer.join();
  ::close(reader);
  if (!waiting) GTEST_SKIP() << "this system does not show what a thread waits in";
  EXPECT_EQ(error, notARegularFile());
  EXPECT_FALSE(openedMeanwhile) << "the FIFO was opened";
}

TEST(FileIoTest, NonBlockingOutputIsWrittenWhole) {
  // A standard output left non-blocking by the caller (some build tools do):
  // a full pipe is waited for, not a failure halfway through the source.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::fcntl(fds[1], F_SETPIPE_SZ, 4096);
  // The flag is set on the write end only; the reader's end keeps blocking normally.
  ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
  std::string received;
  std::thread reader([&] {
    int queued = 0;
    // Reads only once the pipe is full, so that the writer meets it full.
    waitUntil([&] { return ::ioctl(fds[0], FIONREAD, &queued) == 0 && queued >= 4096; });
    char buffer[1024];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      received.append(buffer, static_cast<std::size_t>(got));
  });
  // Nearly five times the 4096 bytes asked for as pipe size, so the writer has to wait for space
  // several times and not just once.
  const std::string bytes(20000, 's');
  const std::error_code error = systemfile::writeAll(fds[1], bytes);
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  EXPECT_FALSE(error) << error.message();
  // Comparing the size is enough to show lost or repeated output, as all the bytes are the same
  // letter.
  EXPECT_EQ(received.size(), bytes.size());
}

TEST(FileIoTest, NonBlockingInputIsReadToItsEnd) {
  // The same for a standard input left non-blocking: empty for now is not the end.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
  const std::string bytes(20000, 'i');
  std::thread writer([&] {
    // During the pause the non-blocking read gets EAGAIN. Only a read of 0 bytes, which comes
    // after the writer closes its end, is the end of the input.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the reader finds it empty
    systemfile::writeAll(fds[1], bytes);
    ::close(fds[1]);
  });
  std::string received;
  const std::error_code error = systemfile::readToEnd(fds[0], received, 0);
  writer.join();
  ::close(fds[0]);
  EXPECT_FALSE(error) << error.message();
  EXPECT_EQ(received.size(), bytes.size());
}

TEST(FileIoTest, PipeIsReadToItsEnd) {
  // A pipe says its size is 0; all of it must come through all the same.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // More than the 65536 bytes a Linux pipe holds by default, so writing must run in a thread
  // beside the read; in a single thread it would block for good.
  const std::string bytes(200000, 'p');
  std::thread writer([&] {
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const ssize_t put = ::write(fds[1], rest.data(), rest.size());
      if (put <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(put));
    }
    ::close(fds[1]);
  });
  // The path under /proc/self/fd names the open pipe, which lets a function that takes a path read
  // from it. Waiting must be allowed because a pipe is not a regular file.
  const ReadResult read = readWholeFile("/proc/self/fd/" + std::to_string(fds[0]), Waiting::Allowed);
  writer.join();
  ::close(fds[0]);
  EXPECT_TRUE(read.ok()) << read.error.message();
  EXPECT_EQ(read.bytes.size(), bytes.size());
  EXPECT_EQ(read.bytes, bytes);
}

// --- Reading within limits
// ------------------------------------------------------------------------------------------------

// Where the bytes of a limited read come from.
enum class From {
  File,           // a regular file of `size` bytes
  SparseFile,     // a file of `size` bytes that are holes, never written
  Pipe,           // a pipe that gets `size` bytes and is closed
  EndlessPipe,    // a pipe whose writer goes on until the reader has gone
  Device,         // /dev/zero
  InputFile,      // standard input redirected from a file of `size` bytes
  InputHalfRead,  // the same, with `offset` bytes already taken from it
};

// One read under ReadLimits. The table combines a kind of source, its size, the byte limit and the
// choice of stopping at an "x" with the expected error and amount.
struct LimitCase {
  std::string name;
  From from;
  std::size_t size;
  std::size_t maxBytes;
  bool stopAtAnX;  // keepReading refuses the first piece with an "x" in it
  std::error_code (*error)();
  // Exact when the read succeeds. When it fails, the result must be empty and this is only an
  // upper bound on what keepReading was given, since the size of the pieces is not fixed.
  std::size_t bytesRead;  // what the result holds, or at most what keepReading saw
  std::size_t offset = 0;
};

std::error_code tooLarge() { return std::make_error_code(std::errc::file_too_large); }

// Byte i of every source but the device: a letter, with an "x" from 1500 on.
char byteAt(std::size_t i) { return i >= 1500 ? 'x' : static_cast<char>('a' + i % 23); }

// Covers from up to but not including to. Before position 1500 the letters run from "a" to "w", as
// i % 23 is at most 22, so no "x" can occur early by chance.
std::string bytesOf(std::size_t from, std::size_t to) {
  std::string bytes;
  for (std::size_t i = from; i < to; ++i) bytes += byteAt(i);
  return bytes;
}

class ReadLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(ReadLimitTest, StopsAtTheLimitOrWhenThePiecesShowItIsNotWanted) {
  const LimitCase& row = GetParam();
  std::signal(SIGPIPE, SIG_IGN);  // the endless writer learns so that the reader has gone
  TempFolder dir;
  const fs::path file = dir / "p.mcq";
  std::string seen;           // every piece keepReading was given, in order
  std::size_t lastPiece = 0;  // where the last of them starts in seen
  // The callback records each piece before judging it, so the piece that was refused is part of
  // seen. Its start is noted before the text is appended.
  const ReadLimits limits{row.maxBytes, [&, stop = row.stopAtAnX](std::string_view piece) {
                            lastPiece = seen.size();
                            seen += piece;
                            return !stop || piece.find('x') == std::string_view::npos;
                          }};

  ReadResult read;
  int fds[2] = {-1, -1};
  std::thread writer;
  // The first switch sets up the source and the second reads it. Pipes need their writer running
  // before the read starts, as an endless one could never be filled in advance.
  switch (row.from) {
    case From::File:
    case From::InputFile:
    case From::InputHalfRead:
      putFile(file, bytesOf(0, row.size));
      break;
    case From::SparseFile:
      putFile(file, "");
      // Growing an empty file leaves a hole, so a file of one gibibyte takes almost no disk space
      // and no time to make.
      fs::resize_file(file, row.size);
      break;
    case From::Pipe:
    case From::EndlessPipe:
      ASSERT_EQ(::pipe(fds), 0);
      // The descriptor is copied into the thread, which owns the write end from here on and closes
      // it. For the finite pipe that close is what ends the read.
      writer = std::thread([&, fd = fds[1]] {
        for (std::size_t i = 0; row.from == From::EndlessPipe || i < row.size; ++i) {
          const char c = byteAt(i);
          if (::write(fd, &c, 1) != 1) break;
        }
        ::close(fd);
      });
      break;
    case From::Device:
      break;
  }
  switch (row.from) {
    case From::File:
    case From::SparseFile:
      read = readWholeFile(file, Waiting::Refused, limits);
      break;
    case From::Pipe:
    case From::EndlessPipe:
      // The read opens the pipe anew through this path, so fds[0] remains a second reader. The
      // endless writer goes on until that one is closed as well, which has to happen before the
      // join.
      read = readWholeFile("/proc/self/fd/" + std::to_string(fds[0]), Waiting::Allowed, limits);
      ::close(fds[0]);  // now the endless writer fails and ends
      writer.join();
      break;
    case From::Device:
      read = readWholeFile("/dev/zero", Waiting::Allowed, limits);
      break;
    case From::InputFile:
    case From::InputHalfRead: {
      // Keeps the real standard input under another descriptor so that it can be put back after
      // the read.
      const int saved = ::dup(0);
      const int input = ::open(file.c_str(), O_RDONLY);
      ASSERT_GE(input, 0);
      // dup2 shares the file position with the original descriptor, so moving it here makes
      // standard input start at offset, as if another program had already read that much.
      ASSERT_EQ(::lseek(input, static_cast<off_t>(row.offset), SEEK_SET), static_cast<off_t>(row.offset));
      ::dup2(input, 0);
      ::close(input);
      read = readStandardInput(limits);
      ::dup2(saved, 0);
      ::close(saved);
      break;
    }
  }

  EXPECT_EQ(read.error, row.error()) << read.error.message();
  if (!read.error) {
    EXPECT_EQ(read.bytes, bytesOf(row.offset, row.offset + row.bytesRead));
    // The pieces joined together must be exactly the result: nothing skipped, repeated or held
    // back from keepReading.
    EXPECT_EQ(seen, read.bytes);
  } else {
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_LE(seen.size(), row.bytesRead);
    // What was seen came in order and whole, up to where the read ended.
    if (row.from != From::Device) {
      EXPECT_EQ(seen, bytesOf(0, seen.size()));
    }
    // Ended by the first piece that was not wanted.
    if (read.error == readStopped()) {
      // The first "x" in all that was seen is also the first one in the last piece, so no earlier
      // piece had one and the read stopped at once. The next check is needed because two searches
      // that find nothing would also be equal.
      EXPECT_EQ(seen.find('x'), seen.find('x', lastPiece));
      EXPECT_NE(seen.find('x'), std::string::npos);
    }
  }
}

constexpr std::size_t kGiB = std::size_t{1} << 30;

// For the unwanted endless pipe, a piece that starts just before byte 1500 may still bring a full
// buffer of 65536, hence the sum as bound. The unwanted file may arrive in one piece, so all 4000
// bytes are allowed. In the last row 1500 - 600 = 900 bytes remain, which is within the limit of
// 1000 although the file as a whole is not.
INSTANTIATE_TEST_SUITE_P(
    Limits, ReadLimitTest,
    testing::Values(LimitCase{"FileBelowTheLimit", From::File, 999, 1000, false, none, 999},
                    LimitCase{"FileAtTheLimit", From::File, 1000, 1000, false, none, 1000},
                    // Refused by its size, before a byte is read.
                    LimitCase{"FileOneByteOver", From::File, 1001, 1000, false, tooLarge, 0},
                    LimitCase{"SparseGibibyte", From::SparseFile, kGiB, 64 << 20, false, tooLarge, 0},
                    LimitCase{"PipeAtTheLimit", From::Pipe, 1000, 1000, false, none, 1000},
                    // A pipe tells no size: one byte beyond the limit shows it, and no more is read.
                    LimitCase{"PipeOneByteOver", From::Pipe, 1001, 1000, false, tooLarge, 1001},
                    LimitCase{"EndlessPipe", From::EndlessPipe, 0, 100000, false, tooLarge, 100001},
                    LimitCase{"EndlessDevice", From::Device, 0, 1 << 20, false, tooLarge, (1 << 20) + 1},
                    // The "x" from byte 1500 on ends the read long before the limit,
                    // within one pipe's buffer of it.
                    LimitCase{"EndlessPipeNotWanted", From::EndlessPipe, 0, 1 << 20, true, readStopped,
                              1500 + 65536},
                    LimitCase{"FileNotWanted", From::File, 4000, 1 << 20, true, readStopped, 4000},
                    LimitCase{"WantedFileReadWhole", From::File, 1400, 1 << 20, true, none, 1400},
                    LimitCase{"InputFileOver", From::InputFile, 1001, 1000, false, tooLarge, 0},
                    // Only what is left of a file half read counts.
                    LimitCase{"InputHalfRead", From::InputHalfRead, 1500, 1000, false, none, 900, 600}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
