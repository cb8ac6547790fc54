#pragma once
// The projects opened or saved last, as the Project menu lists them: read
// from the user's configuration folder when the program starts and written
// back there whenever the list changes. The list and its file format are the
// core's (projectfile/recentprojects.h); this is only where they meet Qt.

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tavrune {

class RecentProjectList : public QObject {
  Q_OBJECT

 public:
  // Reads the list; a file that is missing, unreadable or no such list gives
  // an empty one.
  explicit RecentProjectList(QObject* parent = nullptr);

  // Newest first, full paths.
  QStringList paths() const;

  // An opened or saved project comes first.
  void add(const QString& path);
  void remove(const QString& path);
  void clear();

  // $XDG_CONFIG_HOME/tavrune/recent-projects, or ~/.config/tavrune/recent-projects.
  static QString settingsFile();

 signals:
  void changed();

 private:
  void keep(std::vector<std::string> paths);

  std::vector<std::string> paths_;
};

}  // namespace tavrune
