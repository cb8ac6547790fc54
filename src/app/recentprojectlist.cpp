/*
 * Keeps the list in memory and mirrors it to a settings file, read once at construction. add,
 * remove and clear each work out a whole new list and pass it to keep, which alone stores it,
 * writes it and signals the change.
 */
#include "app/recentprojectlist.h"

#include "app/filepath.h"
#include "fileio/fileio.h"
#include "projectfile/recentprojects.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace tavrune {

namespace {

// Makes the path absolute, so that "a" and "/home/u/a" give the same bytes when the working folder
// is /home/u. Links are not resolved.
std::string pathBytes(const QString& path) {
  return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

}  // namespace

RecentProjectList::RecentProjectList(QObject* parent) : QObject(parent) {
  const QString file = settingsFile();
  if (file.isEmpty()) return;
  const ReadResult read = readWholeFile(toFilePath(file), Waiting::Refused, {kMaxRecentProjectsFileSize, {}});
  if (read.ok()) paths_ = readRecentProjects(read.bytes);
}

QStringList RecentProjectList::paths() const {
  QStringList paths;
  for (const std::string& path : paths_) paths << QFile::decodeName(QByteArray::fromStdString(path));
  return paths;
}

void RecentProjectList::add(const QString& path) { keep(withRecentProject(paths_, pathBytes(path))); }

void RecentProjectList::remove(const QString& path) { keep(withoutRecentProject(paths_, pathBytes(path))); }

void RecentProjectList::clear() { keep({}); }

QString RecentProjectList::settingsFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/tavrune/recent-projects");
}

void RecentProjectList::keep(std::vector<std::string> paths) {
  // An unchanged list, as after clear() on an empty one, causes neither a write nor a signal.
  if (paths == paths_) return;
  paths_ = std::move(paths);
  // Written at once, not at quit: a run that ends any other way keeps it too.
  // A list that cannot be written is still the list of this run.
  if (const QString file = settingsFile(); !file.isEmpty())
    if (const FileResult written = writeSettingsFile(toFilePath(file), writeRecentProjects(paths_));
        !written.ok())
      qWarning("%s", qPrintable(failureLine(file, written.error)));
  // Sent even if the write failed; paths() already returns the new list.
  emit changed();
}

}  // namespace tavrune
