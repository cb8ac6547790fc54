/*
 * Saves the project and writes the assembler source generated from it, two commands tied together
 * by savedProject_ and the state of the generate button. The save writes the file first, then
 * notes its path and checks completeness, which decides whether generating is possible. Generating
 * refuses the project file as its target, builds the source in memory, compares it with what the
 * target already holds, asks if needed, and writes last. Leaving the file dialog or the question
 * without a choice ends the command with nothing written.
 */
#include "app/form11.h"

#include "app/filefilters.h"
#include "app/filepath.h"
#include "app/recentprojectlist.h"
#include "app/regeneratewindow.h"
#include "catalogue/textcatalogue.h"
#include "fileio/fileio.h"
#include "generator/asmsource.h"
#include "generator/keepcode.h"
#include "generator/sourcediff.h"
#include "model/projectinfo.h"
#include "projectfile/projectfile.h"
#include "rules/completeness.h"
#include "widgets/text1252.h"

#include <QGroupBox>
#include <QPushButton>

namespace tavrune {

namespace {

constexpr int kCommandWidth = 240;
constexpr int kCommandHeight = 25;
constexpr QSize kQuitSize(105, 25);
constexpr int kBoxMargin = 24;
constexpr int kBoxWidth = kCommandWidth + 2 * kBoxMargin;
// Three rows of 25, two gaps of 20 and two margins of 24 give 163. The constructor steps down by
// the same 25 + 20, so a new gap has to be changed there as well.
constexpr int kBoxHeight = 3 * kCommandHeight + 2 * 20 + 2 * kBoxMargin;

QString catalogueText(std::string_view control, TextKind kind, UiLanguage language) {
  return toQString(TextCatalogue::text("Form11", control, kind, language));
}

QPushButton* makeButton(const char* name, QRect geometry, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  return button;
}

}  // namespace

TForm11::TForm11(AppContext& context, QWidget* parent) : StepWindow(11, parent), context_(context) {
  setObjectName(QStringLiteral("Form11"));
  Button2precedant->setObjectName(QStringLiteral("Button2precedant"));
  SaveDialog1.kind = FileDialog::Kind::Save;

  GroupBox1 = new QGroupBox(body());
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry((kWidth - kBoxWidth) / 2, 100, kBoxWidth, kBoxHeight);

  // The rows start at 24, 69 and 114; the last ends at 139, which leaves the bottom margin of 24
  // inside the box height of 163.
  int top = kBoxMargin;
  ButtonSauvegardeConfig =
      makeButton("ButtonSauvegardeConfig", QRect(kBoxMargin, top, kCommandWidth, kCommandHeight), GroupBox1);
  top += kCommandHeight + 20;
  ButtonGenererCode =
      makeButton("ButtonGenererCode", QRect(kBoxMargin, top, kCommandWidth, kCommandHeight), GroupBox1);
  top += kCommandHeight + 20;
  ButtonQuitter = makeButton("ButtonQuitter",
                             QRect(QPoint((kBoxWidth - kQuitSize.width()) / 2, top), kQuitSize), GroupBox1);
  QFont bold = ButtonQuitter->font();
  bold.setBold(true);
  ButtonQuitter->setFont(bold);

  ButtonGenererCode->setEnabled(false);

  connect(ButtonSauvegardeConfig, &QPushButton::clicked, this, [this] { ButtonSauvegardeConfigClick(); });
  connect(ButtonGenererCode, &QPushButton::clicked, this, [this] { ButtonGenererCodeClick(); });
  connect(ButtonQuitter, &QPushButton::clicked, this, [this] { ButtonQuitterClick(); });

  // Comes after the three buttons are made, because it sets their texts without a null check. The
  // window starts in French whatever context_.language holds, until retranslate is called again.
  retranslate(UiLanguage::French);
}

TForm11::~TForm11() = default;

void TForm11::retranslate(UiLanguage language) {
  setWindowTitle(catalogueText("Form11", TextKind::Title, language));
  ButtonGenererCode->setText(catalogueText("ButtonGenererCode", TextKind::Caption, language));
  ButtonSauvegardeConfig->setText(catalogueText("ButtonSauvegardeConfig", TextKind::Caption, language));
  ButtonQuitter->setText(catalogueText("ButtonQuitter", TextKind::Caption, language));
}

void TForm11::ButtonSauvegardeConfigClick() {
  // Suffix and filter are set on each click, since the other command leaves its own in the shared
  // dialog.
  SaveDialog1.defaultSuffix = kProjectSuffix;
  SaveDialog1.filter = projectFileFilter(context_.language);
  // Saving a project opened from a file offers that file, in its folder,
  // rather than a blank name in the working folder.
  if (SaveDialog1.fileName.isEmpty() && !context_.openedProject.empty())
    SaveDialog1.fileName = fromFilePath(context_.openedProject);
  const std::optional<QString> path = context_.dialogs->chooseFile(this, SaveDialog1);
  if (!path) return;

  // A save that wrote nothing must not open the way to generating.
  if (const FileResult written =
          replaceFileWithBackup(toFilePath(*path), writeProjectFile(context_.project), Waiting::Refused);
      !written.ok()) {
    context_.dialogs->message(this, QStringLiteral("Error 11.2"), writeFailedText(*path, written.error));
    return;
  }
  // Noted before the completeness check: an incomplete project is on the disk too, so it belongs
  // in the recent list and must be guarded against being overwritten by the source.
  savedProject_ = toFilePath(*path);
  if (recent_) recent_->add(*path);
  if (!isComplete(context_.project)) {
    // A name only a project file can bring stays until the user renames it
    // in step 9: say which and why.
    QString text = QStringLiteral("Incomplete data capture !");
    for (const std::string& line : reservedVariableLines(context_.project, context_.language))
      text += QLatin1Char('\n') + toQString(line);
    context_.dialogs->message(this, QStringLiteral("Error 11.1"), text);
    // An earlier save of a complete project may have left the button enabled.
    ButtonGenererCode->setEnabled(false);
    return;
  }
  ButtonGenererCode->setEnabled(true);
}

void TForm11::ButtonGenererCodeClick() {
  SaveDialog1.defaultSuffix = kSourceSuffix;
  SaveDialog1.filter = sourceFileFilter(context_.language);
  const std::optional<QString> path = context_.dialogs->chooseFile(this, SaveDialog1);
  if (!path) return;

  // The dialog offers the name last chosen, most often the project's own.
  // With its backup name taken, the project would be gone from the disk.
  std::error_code notTheSame;
  // Compares the files themselves, not the spelling of their paths, so a link to the project is
  // caught as well. With the error code argument, a target that does not exist yet gives false
  // instead of an exception, and generating goes on.
  if (std::filesystem::equivalent(toFilePath(*path), savedProject_, notTheSame)) {
    context_.dialogs->message(
        this, QStringLiteral("Error 11.3"),
        kWriteFailed + QLatin1Char('\n') + *path + QStringLiteral(": it is the project file"));
    return;
  }
  // Both the comparison and the write below use this one result, so the user is asked about the
  // very text that will be written.
  const AsmSource source = BuildAsmSource(context_.project, context_.language);
  std::string bytes = joinAsmLines(source.lines);
  // A source of ours that holds the user's code is not replaced without asking.
  if (const ReadResult existing =
          readWholeFile(toFilePath(*path), Waiting::Refused, {kMaxSourceFileSize, {}});
      existing.ok()) {
    // Reached only when the target could be read; a new file name skips the question. The plan
    // also carries the text with the user's code kept, ready to be written in place of bytes.
    Regeneration plan = planRegeneration(existing.bytes, context_.project, bytes);
    if (plan.offer != RegenerationOffer::Replace) {
      RegenerateWindow window(plan, context_.language, this);
      const int choice = context_.dialogs->execModal(&window);
      // Keeping counts only if the plan offered it, and then swaps in the merged text. Replace
      // leaves bytes as generated, and every other result returns before the file is touched.
      if (choice == RegenerateWindow::KeepCode && plan.offer == RegenerationOffer::KeepOrReplace) {
        bytes = std::move(plan.written);
      } else if (choice != RegenerateWindow::Replace) {
        return;
      }
    }
  }
  // Nothing was generated, so the user may try another place at once.
  if (const FileResult written = replaceFileWithBackup(toFilePath(*path), bytes, Waiting::Refused);
      !written.ok()) {
    context_.dialogs->message(this, QStringLiteral("Error 11.3"), writeFailedText(*path, written.error));
    return;
  }
  if (source.incomplete) {
    context_.dialogs->message(this, QStringLiteral("Error 11.0"),
                              QStringLiteral("Unexpected error !\nThank you to inform me by email\n") +
                                  toQString(info::kContactAddress));
  }
  // A cancelled dialog or a failed write returns earlier, so the button closes only once a source
  // is written. The next generation then needs a new save.
  ButtonGenererCode->setEnabled(false);
}

void TForm11::ButtonQuitterClick() { emit quitRequested(); }

}  // namespace tavrune
