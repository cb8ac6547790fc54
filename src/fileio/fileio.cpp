#include "fileio/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrune {

std::optional<std::string> readWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file.size();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  qint64 done = 0;
  while (done < size) {
    const qint64 got = file.read(bytes.data() + done, size - done);
    if (got <= 0) return std::nullopt;
    done += got;
  }
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

QString backupName(const QString& path) {
  const QFileInfo info(path);
  QString base = info.fileName();
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0) base.truncate(dot);
  return info.dir().filePath(base + QStringLiteral(".BAK"));
}

bool makeBackupCopy(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  // QFile::rename refuses an existing target, which keeps an older backup.
  return QFile::rename(path, backupName(path));
}

namespace {

// Writes everything to a temporary file beside the target; before() runs only
// once all bytes are down, just before the temporary file replaces the target.
template <typename Before>
bool writeThenReplace(const QString& path, std::string_view bytes, Before before) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const qint64 size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  before();
  return file.commit();
}

}  // namespace

bool writeFileSafely(const QString& path, std::string_view bytes) {
  return writeThenReplace(path, bytes, [] {});
}

bool replaceFileWithBackup(const QString& path, std::string_view bytes) {
  // The backup is made only once the new content is safely written, so a
  // failed write leaves the old file where it was.
  return writeThenReplace(path, bytes, [&path] { makeBackupCopy(path); });
}

}  // namespace tavrune
