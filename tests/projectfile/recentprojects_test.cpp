/*
 * Checks the code that keeps a short list of project paths, newest first, and stores it as text: a
 * fixed first line, then one path per line. A table of byte strings goes through the reader, where
 * a flawed file gives an empty list, just as empty input does. The other tests read written lists
 * back and pass a list through additions and removals, each call returning the list the next one
 * starts from.
 */
#include "projectfile/recentprojects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/paramname.h"

namespace tavrune {
namespace {

using Paths = std::vector<std::string>;

// The last line gets its newline too. A row that needs an unfinished line appends it to the
// result.
std::string fileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  return bytes;
}

const std::string kMark(kRecentProjectsMark);

Paths numbered(std::size_t n) {
  Paths paths;
  for (std::size_t i = 0; i < n; ++i) paths.push_back("/home/eve/p" + std::to_string(i) + ".mcq");
  return paths;
}

// An empty expected list stands both for a valid file with no paths and for a refused one, as the
// reader's result does not tell them apart.
struct ReadRow {
  std::string name;
  std::string bytes;
  Paths expected;
};

void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

class RecentProjectsReadTest : public testing::TestWithParam<ReadRow> {};

TEST_P(RecentProjectsReadTest, TakesOnlyAListAsTheProgramWritesIt) {
  EXPECT_EQ(readRecentProjects(GetParam().bytes), GetParam().expected);
}

Paths withMark(const Paths& paths) {
  Paths lines{kMark};
  lines.insert(lines.end(), paths.begin(), paths.end());
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    RecentProjects, RecentProjectsReadTest,
    testing::Values(ReadRow{"EmptyList", fileOf({kMark}), {}},
                    ReadRow{"TwoPaths",
                            fileOf({kMark, "/home/eve/blink.mcq", "/tmp/a b/\xE9t\xE9.mcq"}),
                            {"/home/eve/blink.mcq", "/tmp/a b/\xE9t\xE9.mcq"}},
                    ReadRow{"EightPaths", fileOf(withMark(numbered(8))), numbered(8)},
                    ReadRow{"NineAreNoneOfOurs", fileOf(withMark(numbered(9))), {}},
                    ReadRow{"NoFileAtAll", "", {}},
                    ReadRow{"AnotherMark", fileOf({"Tavrune recent projects 2", "/a.mcq"}), {}},
                    ReadRow{"NoMark", fileOf({"/a.mcq", "/b.mcq"}), {}},
                    ReadRow{"LastLineCutShort", fileOf({kMark, "/a.mcq"}) + "/b.m", {}},
                    ReadRow{"RelativePath", fileOf({kMark, "/a.mcq", "b.mcq"}), {}},
                    ReadRow{"EmptyLine", fileOf({kMark, "/a.mcq", "", "/b.mcq"}), {}},
                    ReadRow{"CrLfLines", kMark + "\r\n/a.mcq\r\n", {}},
                    ReadRow{"NulInAPath", fileOf({kMark, std::string("/a\0b.mcq", 8)}), {}},
                    ReadRow{"APathTwice", fileOf({kMark, "/a.mcq", "/b.mcq", "/a.mcq"}), {}},
                    ReadRow{"BinaryNonsense", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}},
                    ReadRow{"IniWrittenByHand", "[General]\nrecent=/a.mcq\n", {}},
                    ReadRow{
                        "TooLarge", fileOf({kMark, "/" + std::string(kMaxRecentProjectsFileSize, 'a')}), {}}),
    testing_support::RowName{});

TEST(RecentProjectsTest, WhatIsWrittenReadsBack) {
  for (const Paths& paths : {Paths{}, numbered(1), numbered(8), Paths{"/tmp/\xE9t\xE9 [1].mcq", "/x"}})
    EXPECT_EQ(readRecentProjects(writeRecentProjects(paths)), paths);
  // The exact bytes are checked as well, since a writer and a reader that changed together would
  // still pass the round trip.
  EXPECT_EQ(writeRecentProjects({"/a.mcq"}), kMark + "\n/a.mcq\n");
}

TEST(RecentProjectsTest, NewestFirstOnceEachAtMostEight) {
  Paths paths;
  for (const std::string& path : numbered(10)) paths = withRecentProject(paths, path);
  // The last eight, newest first.
  Paths expected = numbered(10);
  // p8 and p9 pushed out p0 and p1, so p9 down to p2 remain.
  expected.erase(expected.begin(), expected.begin() + 2);
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(paths, expected);

  // One of them again comes to the front, and stays once.
  paths = withRecentProject(paths, "/home/eve/p5.mcq");
  EXPECT_EQ(paths.front(), "/home/eve/p5.mcq");
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/home/eve/p5.mcq"), 1);
  EXPECT_EQ(paths.size(), kMaxRecentProjects);

  paths = withoutRecentProject(paths, "/home/eve/p5.mcq");
  EXPECT_EQ(paths.size(), kMaxRecentProjects - 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/home/eve/p5.mcq"), 0);
  EXPECT_EQ(withoutRecentProject(paths, "/nowhere.mcq"), paths);
}

TEST(RecentProjectsTest, APathTheFileCannotHoldLeavesTheListAsItIs) {
  const Paths before = numbered(3);
  // If the path with \n were written out, the reader would see the lines /a and b.mcq, and the
  // relative second one would cost the whole list.
  for (const std::string& path : {std::string("relative.mcq"), std::string("/a\nb.mcq"),
                                  std::string("/a\rb.mcq"), std::string("/a\0b.mcq", 8), std::string()})
    EXPECT_EQ(withRecentProject(before, path), before) << path;
}

}  // namespace
}  // namespace tavrune
