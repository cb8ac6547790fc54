#include "widgets/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace tavrune {

namespace {

// Qt reads a filter's patterns from the parentheses at its end, separated by
// blanks; the "description|pattern" form separates several patterns with ';'.
QString qtFilterEntry(const QString& rawDescription, const QString& rawPattern) {
  QString pattern = rawPattern.trimmed();
  pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
  pattern = pattern.simplified();
  if (pattern.isEmpty()) pattern = QStringLiteral("*");
  QString description = rawDescription.trimmed();
  for (const QString& written : {rawPattern.trimmed(), pattern}) {
    const QString suffix = QLatin1Char('(') + written + QLatin1Char(')');
    if (description.endsWith(suffix)) {
      description.chop(suffix.size());
      description = description.trimmed();
      break;
    }
  }
  if (description.isEmpty()) description = pattern;
  return description + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

// Room a title bar takes beside its text: the window icon and up to three
// buttons. Qt sizes a box for its text and buttons and leaves only a little
// more for the title, so a box with a short text ("Nonvalid value !") came up
// with its title "Error 2.1" cut to "Er...1".
constexpr int kTitleBarAllowance = 120;

void widenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // Window managers mostly draw titles in bold.
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
  grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

QString qtFilterFromPairs(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList entries;
  // A description left without its pattern is dropped rather than guessed at.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].trimmed().isEmpty() && parts[i + 1].trimmed().isEmpty()) continue;
    entries.append(qtFilterEntry(parts[i], parts[i + 1]));
  }
  return entries.join(QStringLiteral(";;"));
}

QString suffixOfFilter(const QString& entry, const QString& fallback) {
  const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
  const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return fallback;
  const QStringList patterns =
      entry.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& pattern : patterns) {
    if (!pattern.startsWith(QStringLiteral("*."))) continue;
    const QString suffix = pattern.mid(2);
    const bool plain = !suffix.isEmpty() && std::none_of(suffix.begin(), suffix.end(), [](QChar c) {
      return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
    });
    return plain ? suffix : fallback;
  }
  return fallback;
}

QtDialogService::QtDialogService() : settingsFolder_(std::make_unique<QTemporaryDir>()) {
  // Without a temporary folder, point at a place where nothing can be written.
  const QString folder =
      settingsFolder_->isValid() ? settingsFolder_->path() : QStringLiteral("/dev/null/settings");
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder);
}

QtDialogService::~QtDialogService() = default;

void QtDialogService::message(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  widenForTitle(box);
  box.exec();
}

namespace {

bool askOkOrCancel(QWidget* parent, const QString& question, bool cancelByDefault) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), question, QMessageBox::NoButton,
                  parent);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
  box.setDefaultButton(cancelByDefault ? cancel : ok);
  box.setEscapeButton(cancel);
  widenForTitle(box);
  box.exec();
  return box.clickedButton() == ok;
}

}  // namespace

bool QtDialogService::confirm(QWidget* parent, const QString& question) {
  return askOkOrCancel(parent, question, false);
}

bool QtDialogService::confirmLoss(QWidget* parent, const QString& question) {
  return askOkOrCancel(parent, question, true);
}

void QtDialogService::unexpectedError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Initialisation PIC 16F84A"), text, QMessageBox::Ok,
                  parent);
  widenForTitle(box);
  box.exec();
}

std::optional<QString> QtDialogService::chooseFile(QWidget* parent, FileDialog& dialog) {
  QFileDialog fileDialog(parent);
  // Qt's own dialog on every platform: the open dialog must take a name that
  // does not exist yet, which some native dialogs refuse.
  fileDialog.setOption(QFileDialog::DontUseNativeDialog);
  fileDialog.setOption(QFileDialog::DontConfirmOverwrite);
  fileDialog.setAcceptMode(dialog.kind == FileDialog::Kind::Save ? QFileDialog::AcceptSave
                                                                 : QFileDialog::AcceptOpen);
  fileDialog.setFileMode(QFileDialog::AnyFile);
  const QString filter = qtFilterFromPairs(dialog.filter);
  if (!filter.isEmpty()) fileDialog.setNameFilter(filter);
  fileDialog.setDefaultSuffix(dialog.defaultSuffix);
  // A name typed without extension gets the one of the filter chosen: the
  // pin view's PNG filter gives ".png", not the dialog's first ".svg".
  QObject::connect(&fileDialog, &QFileDialog::filterSelected, &fileDialog,
                   [&fileDialog, fallback = dialog.defaultSuffix](const QString& entry) {
                     fileDialog.setDefaultSuffix(suffixOfFilter(entry, fallback));
                   });
  if (!dialog.fileName.isEmpty()) fileDialog.selectFile(dialog.fileName);
  if (fileDialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = fileDialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  dialog.fileName = chosen.front();
  return dialog.fileName;
}

int QtDialogService::execModal(QDialog* window) {
  if (!window) return QDialog::Rejected;
  return window->exec();
}

}  // namespace tavrune
