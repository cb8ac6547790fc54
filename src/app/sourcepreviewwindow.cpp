/*
 * Keeps a read-along text window in step with the project and avoids rebuilding it where it can. A
 * model change passes from the subscription through a queued call to followProject, which splices
 * only the differing lines into the document, while a language switch, a newly opened project or a
 * stale showing goes through rewrite. Both paths store the result in shown_, and the next
 * comparison and splice work from it, so the document must hold one block for each line of shown_.
 * The find bar moves the caret in the same text and never alters it.
 */
#include "app/sourcepreviewwindow.h"

#include "catalogue/textcatalogue.h"
#include "model/projectconfig.h"
#include "widgets/numberedtextview.h"
#include "widgets/text1252.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrune {

namespace {

constexpr int kColumns = 112;

QString ownText(std::string_view control, TextKind kind, UiLanguage language) {
  return toQString(TextCatalogue::text("FormSourcePreview", control, kind, language));
}

// Joins the half-open range [first, end) with no line end after the last line, so callers add the
// one they need: lines a, b, c with 1 and 3 give "b\nc". An empty range gives an empty string.
QString joinedLines(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
  QString text;
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) text += QLatin1Char('\n');
    text += toQString(lines[i]);
  }
  return text;
}

}  // namespace

// Generates no source: stale_ starts true and the window is still hidden, so the first showing
// fills the text.
TFormSourcePreview::TFormSourcePreview(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), language_(context.language) {
  setObjectName(QStringLiteral("FormSourcePreview"));

  LabelIncomplete = new QLabel(this);
  LabelIncomplete->setObjectName(QStringLiteral("LabelIncomplete"));
  LabelIncomplete->setWordWrap(true);
  LabelIncomplete->setTextFormat(Qt::PlainText);
  LabelIncomplete->hide();

  SourceText = new NumberedTextView(this);
  SourceText->setObjectName(QStringLiteral("SourceText"));

  FindBar = new QWidget(this);
  FindBar->setObjectName(QStringLiteral("FindBar"));
  LabelFind = new QLabel(FindBar);
  LabelFind->setObjectName(QStringLiteral("LabelFind"));
  EditFind = new QLineEdit(FindBar);
  EditFind->setObjectName(QStringLiteral("EditFind"));
  LabelFind->setBuddy(EditFind);
  ButtonFindNext = new QPushButton(FindBar);
  ButtonFindNext->setObjectName(QStringLiteral("ButtonFindNext"));
  ButtonFindPrevious = new QPushButton(FindBar);
  ButtonFindPrevious->setObjectName(QStringLiteral("ButtonFindPrevious"));
  LabelNotFound = new QLabel(FindBar);
  LabelNotFound->setObjectName(QStringLiteral("LabelNotFound"));
  LabelNotFound->hide();
  auto* findLayout = new QHBoxLayout(FindBar);
  findLayout->setContentsMargins(0, 0, 0, 0);
  findLayout->addWidget(LabelFind);
  findLayout->addWidget(EditFind, 1);
  findLayout->addWidget(ButtonFindNext);
  findLayout->addWidget(ButtonFindPrevious);
  findLayout->addWidget(LabelNotFound);
  FindBar->hide();
  // Enter is caught in eventFilter, which can see whether Shift is held.
  EditFind->installEventFilter(this);
  connect(ButtonFindNext, &QPushButton::clicked, this, [this] { find(false); });
  connect(ButtonFindPrevious, &QPushButton::clicked, this, [this] { find(true); });
  connect(EditFind, &QLineEdit::textEdited, this, [this] { LabelNotFound->hide(); });

  LabelState = new QLabel(this);
  LabelState->setObjectName(QStringLiteral("LabelState"));
  LabelState->setTextFormat(Qt::PlainText);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelIncomplete);
  layout->addWidget(SourceText, 1);
  layout->addWidget(FindBar);
  layout->addWidget(LabelState);
  setTabOrder(SourceText, EditFind);
  setTabOrder(EditFind, ButtonFindNext);
  setTabOrder(ButtonFindNext, ButtonFindPrevious);

  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] { showFind(); });
  auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escapeKey, &QShortcut::activated, this, [this] { escape(); });

  subscription_ = context_.project.subscribe([this](const Change& change) { onProjectChange(change); });
  // Needs every label and button above to exist, since it sets their texts.
  retranslate(language_);
  // Wide enough for the longest lines the generator writes (110 columns, the
  // family's French port comments), so that no horizontal scroll bar has to
  // be laid out and drawn again at each change; tall enough for a section.
  const QFontMetrics metrics(SourceText->font());
  const int scrollBar = SourceText->verticalScrollBar()->sizeHint().width();
  resize(SourceText->marginWidth() + metrics.horizontalAdvance(QLatin1Char('x')) * kColumns + scrollBar + 32,
         metrics.lineSpacing() * 40);
}

// The subscribed lambda holds this, so the subscription must end before the object does. A queued
// update still waiting is dropped by Qt with its receiver.
TFormSourcePreview::~TFormSourcePreview() { context_.project.unsubscribe(subscription_); }

// language_ is set first because rewrite generates the text from it.
void TFormSourcePreview::retranslate(UiLanguage language) {
  language_ = language;
  setWindowTitle(ownText("FormSourcePreview", TextKind::Title, language));
  SourceText->setAccessibleName(ownText("SourceText", TextKind::Caption, language));
  LabelFind->setText(ownText("LabelFind", TextKind::Caption, language));
  ButtonFindNext->setText(ownText("ButtonFindNext", TextKind::Caption, language));
  ButtonFindPrevious->setText(ownText("ButtonFindPrevious", TextKind::Caption, language));
  LabelNotFound->setText(ownText("NotFound", TextKind::Caption, language));
  EditFind->setAccessibleName(LabelFind->text());
  if (isVisible())
    rewrite();
  else
    stale_ = true;
}

void TFormSourcePreview::open(const QWidget* beside) {
  // Stored before show(), because showEvent reads it to place the window. The pointer is not
  // owned.
  beside_ = beside;
  show();
  raise();
  activateWindow();
}

void TFormSourcePreview::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as a restore after minimizing, and must
  // not move the window.
  if (!event->spontaneous()) placement_.beforeShowBeside(this, beside_);
  if (stale_) rewrite();
  QWidget::showEvent(event);
}

void TFormSourcePreview::onProjectChange(const Change& change) {
  // Stays set through later, smaller changes and while the window is hidden; only a rewrite or
  // followProject clears it.
  if (change.kind == Change::Kind::Whole) wholeProject_ = true;
  scheduleUpdate();
}

void TFormSourcePreview::scheduleUpdate() {
  // A hidden window generates nothing until it is shown.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  // Three changes in a row post one call: the first sets the flag and the other two return here.
  if (updatePending_) return;
  updatePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the update runs, so that a change arriving during it can post another.
        updatePending_ = false;
        followProject();
      },
      Qt::QueuedConnection);
}

void TFormSourcePreview::followProject() {
  // Checked again because the window may have been hidden between the posting and this call.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  if (std::exchange(wholeProject_, false)) {
    rewrite();
    return;
  }
  SourcePreview next = buildSourcePreview(context_.project, language_);
  const PreviewChange change = comparePreview(shown_.lines, next.lines);
  if (change.firstChange) {
    // Only the lines between the common first and last ones are replaced:
    // the caret and the selection elsewhere stay where the reader left them.
    const std::vector<std::string>& before = shown_.lines;
    const std::vector<std::string>& after = next.lines;
    // head and tail count the equal lines at the start and the end. Going from a, b, c, d to a, x,
    // d gives head 1 and tail 1, so oldEnd is 3 and newEnd is 2: b and c give way to x.
    const CommonEnds ends = commonEnds(before, after);
    const std::size_t head = ends.head;
    const std::size_t tail = ends.tail;
    QTextDocument* document = SourceText->document();
    QTextCursor cursor(document);
    const std::size_t oldEnd = before.size() - tail;
    const std::size_t newEnd = after.size() - tail;
    // Each replaced line with its line end; at the end of the text, the one before it.
    if (head < oldEnd) {
      cursor.setPosition(document->findBlockByNumber(static_cast<int>(head)).position());
      if (oldEnd < before.size()) {
        cursor.setPosition(document->findBlockByNumber(static_cast<int>(oldEnd)).position(),
                           QTextCursor::KeepAnchor);
      } else {
        if (head > 0) {
          // Removing the last lines leaves no line end after them to take, so the one before goes
          // instead. Going from a, b, c to a, b, block 2 starts at position 4 and the selection
          // from 3 removes "\nc".
          cursor.setPosition(document->findBlockByNumber(static_cast<int>(head)).position() - 1);
        }
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      }
      cursor.removeSelectedText();
      if (head < newEnd) {
        // The line end goes back on the side it was removed from, which keeps blocks and lines
        // matched.
        QString text = joinedLines(after, head, newEnd);
        if (oldEnd < before.size())
          text += QLatin1Char('\n');
        else if (head > 0)
          text.prepend(QLatin1Char('\n'));
        cursor.insertText(text);
      }
    } else if (head < newEnd) {
      // Lines added alone, before line head.
      QString text = joinedLines(after, head, newEnd);
      if (head < before.size()) {
        cursor.setPosition(document->findBlockByNumber(static_cast<int>(head)).position());
        text += QLatin1Char('\n');
      } else {
        cursor.movePosition(QTextCursor::End);
        // An empty document already has one empty block, which the first line fills without a line
        // end before it.
        if (!before.empty()) text.prepend(QLatin1Char('\n'));
      }
      cursor.insertText(text);
    }
  }
  // Compared before the move below replaces shown_.
  const bool incompleteChanged = next.incompleteLine != shown_.incompleteLine;
  shown_ = std::move(next);
  // Set even when no text changed, since a line can read the same and yet stop or start coming
  // from a power-on value.
  SourceText->setSecondStyleLines(shown_.fromPowerOn);
  if (incompleteChanged) showIncomplete();
  // A change that leaves the text as it was leaves the highlight too.
  if (!change.firstChange) return;
  SourceText->setHighlightedLines(change.changedLines);
  SourceText->scrollToLine(static_cast<int>(*change.firstChange));
  setState(toQString(changedLinesText(change.count, language_)));
}

void TFormSourcePreview::rewrite() {
  stale_ = false;
  wholeProject_ = false;
  shown_ = buildSourcePreview(context_.project, language_);
  // Highlights are line numbers into the old text, so they go before the new text arrives.
  SourceText->setHighlightedLines({});
  // The styles first: the new blocks are styled as they are laid out.
  SourceText->setSecondStyleLines({});
  SourceText->setPlainText(joinedLines(shown_.lines, 0, shown_.lines.size()));
  SourceText->setSecondStyleLines(shown_.fromPowerOn);
  showIncomplete();
  setState(QString());
}

void TFormSourcePreview::showIncomplete() {
  const QString line = toQString(shown_.incompleteLine);
  LabelIncomplete->setText(line);
  LabelIncomplete->setVisible(!line.isEmpty());
  // Heard with the text, which is what has the focus.
  SourceText->setAccessibleDescription(line);
}

void TFormSourcePreview::setState(const QString& text) {
  LabelState->setText(text);
  // An unchanged message is not announced again; rewrite empties it, so the next count is heard
  // even if it equals the last.
  if (accessibleDescription() == text) return;
  setAccessibleDescription(text);
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void TFormSourcePreview::showFind() {
  // Shown before the focus is set, as a hidden field cannot take it at once. Selecting the old
  // text lets typing replace it.
  FindBar->show();
  EditFind->setFocus(Qt::ShortcutFocusReason);
  EditFind->selectAll();
}

void TFormSourcePreview::escape() {
  if (FindBar->isVisible()) {
    FindBar->hide();
    // Otherwise the focus would be left to Qt when the field holding it is hidden.
    SourceText->setFocus(Qt::OtherFocusReason);
    return;
  }
  close();
}

// Searches from the caret, and no case flag is given, so capitals and small letters match alike.
void TFormSourcePreview::find(bool backwards) {
  const QString text = EditFind->text();
  if (text.isEmpty()) return;
  const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = SourceText->find(text, flags);
  if (!found) {
    // Round the end of the text, as editors do.
    const QTextCursor kept = SourceText->textCursor();
    SourceText->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
    found = SourceText->find(text, flags);
    if (!found) SourceText->setTextCursor(kept);
  }
  LabelNotFound->setVisible(!found);
}

bool TFormSourcePreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditFind && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Shift+Enter searches backwards. Returning true keeps the key from the field; other keys
      // reach it as usual.
      find(key->modifiers().testFlag(Qt::ShiftModifier));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tavrune
