/*
 * Turns the list of recent projects into the bytes of its file and back, and edits the list in
 * memory. The reader and the insertion share one path test, so withRecentProject adds only paths
 * that the reader would take. The writer checks nothing itself and relies on being given such a
 * list.
 */
#include "projectfile/recentprojects.h"

#include <algorithm>

namespace tavrune {

namespace {

bool storable(std::string_view path) {
  return !path.empty() && path.front() == '/' &&
         path.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

}  // namespace

std::vector<std::string> readRecentProjects(std::string_view bytes) {
  std::vector<std::string> paths;
  if (bytes.size() > kMaxRecentProjectsFileSize || bytes.empty() || bytes.back() != '\n') return {};
  // With the last LF gone, the last path is the line with no LF after it, which ends the loop.
  // Kept, it would leave an empty line that storable refuses.
  bytes.remove_suffix(1);
  bool first = true;
  while (true) {
    const std::size_t lf = bytes.find('\n');
    const std::string_view line = bytes.substr(0, lf);
    if (first) {
      if (line != kRecentProjectsMark) return {};
      first = false;
    } else {
      if (!storable(line) || paths.size() == kMaxRecentProjects) return {};
      if (std::find(paths.begin(), paths.end(), line) != paths.end()) return {};
      paths.emplace_back(line);
    }
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
  return paths;
}

std::string writeRecentProjects(const std::vector<std::string>& paths) {
  std::string bytes(kRecentProjectsMark);
  bytes += '\n';
  for (const std::string& path : paths) {
    bytes += path;
    bytes += '\n';
  }
  return bytes;
}

std::vector<std::string> withRecentProject(std::vector<std::string> paths, const std::string& path) {
  if (!storable(path)) return paths;
  // Removing first keeps each path single, as the reader demands, and brings a reopened project to
  // the front.
  paths = withoutRecentProject(std::move(paths), path);
  paths.insert(paths.begin(), path);
  if (paths.size() > kMaxRecentProjects) paths.resize(kMaxRecentProjects);
  return paths;
}

std::vector<std::string> withoutRecentProject(std::vector<std::string> paths, const std::string& path) {
  std::erase(paths, path);
  return paths;
}

}  // namespace tavrune
