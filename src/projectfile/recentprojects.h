#pragma once
// The projects the user opened or saved last, newest first, kept between runs
// in a small text file of the user's configuration folder: a first line that
// marks the file, then one full path per line, each ended by LF. Paths are
// the bytes the system knows a file by. No file access here: the window side
// reads and writes the bytes through the file layer.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrune {

inline constexpr std::size_t kMaxRecentProjects = 8;
inline constexpr std::string_view kRecentProjectsMark = "Tavrune recent projects 1";
// Far more than 8 paths of the longest length Linux takes; a larger file is none of ours.
inline constexpr std::size_t kMaxRecentProjectsFileSize = 64 * 1024;

// The list the bytes hold, or an empty one when they are not such a list as
// this program writes: another mark, a line cut short, a path that is not
// absolute or holds a NUL, a path twice, more than kMaxRecentProjects paths.
// A file that is partly right is ignored whole, not half trusted.
std::vector<std::string> readRecentProjects(std::string_view bytes);

// The bytes of the file for a list that readRecentProjects accepts.
std::string writeRecentProjects(const std::vector<std::string>& paths);

// path first, an earlier entry of it gone, the oldest dropped beyond
// kMaxRecentProjects. A path the file cannot hold (not absolute, or with a
// line end or NUL in it) leaves the list as it is.
std::vector<std::string> withRecentProject(std::vector<std::string> paths, const std::string& path);

std::vector<std::string> withoutRecentProject(std::vector<std::string> paths, const std::string& path);

}  // namespace tavrune
