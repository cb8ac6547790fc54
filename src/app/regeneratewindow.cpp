#include "app/regeneratewindow.h"

#include "catalogue/textcatalogue.h"
#include "widgets/text1252.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

namespace tavrune {

namespace {

constexpr QSize kSize(820, 560);
constexpr int kContextAbove = 3;  // lines shown above the line the view opens at

std::string_view own(std::string_view control, UiLanguage language) {
  return TextCatalogue::text("FormRegenerer", control, TextKind::Caption, language);
}

QString ownText(std::string_view control, UiLanguage language) { return toQString(own(control, language)); }

// "12 lignes ..." or "1 ligne ...": French takes the singular for 0 and 1.
std::string counted(std::size_t n, std::string_view many, std::string_view one, UiLanguage language) {
  const bool singular = n == 1 || (n == 0 && language == UiLanguage::French);
  return formatText(singular ? one : many, {std::to_string(n)});
}

QString summary(const Regeneration& plan, UiLanguage language) {
  // Lines that differ only by their end are not counted as changes; that the
  // write gives them CR LF is said once.
  const bool ends = plan.diff.lineEndsBecomeCrLf;
  if (plan.offer == RegenerationOffer::ReplaceOnly) {
    QString text = toQString(formatText(own("CannotKeep", language), {keepCodeMessage(plan.kept, language)}));
    if (ends) {
      QString note = ownText("SummaryLineEnds", language);
      note.front() = note.front().toUpper();
      text += QLatin1Char('\n') + note + QLatin1Char('.');
    }
    return text;
  }
  const std::string kept =
      counted(plan.diff.keptLines, own("SummaryKept", language), own("SummaryKeptOne", language), language);
  const std::string changed = plan.diff.changedLines == 0
                                  ? std::string(own("SummaryUnchanged", language))
                                  : counted(plan.diff.changedLines, own("SummaryChanged", language),
                                            own("SummaryChangedOne", language), language);
  std::string text = formatText(own("SummaryJoin", language), {kept, changed});
  if (ends)
    text = formatText(own("SummaryJoin", language), {text, std::string(own("SummaryLineEnds", language))});
  // Which blocks of the routine keep code, and what waits after END.
  if (const std::string places = keptPlacesSummary(plan.kept, language); !places.empty())
    text += "\n" + places;
  return toQString(text);
}

// The colour of a line, told by its sign; none for an unchanged line.
QColor signColour(QChar sign) {
  switch (sign.unicode()) {
    case '+':
      return QColor(0xd8, 0xf5, 0xd8);
    case '-':
      return QColor(0xfa, 0xdc, 0xdc);
    case '=':
      return QColor(0xdc, 0xe8, 0xfa);
    default:
      return {};
  }
}

// The view paints each visible line's colour from the sign that starts it.
// A colour per line set in the document (an extra selection or a block
// format each) made Qt lay out all of a long file's lines before the window
// could show; this way only the lines on screen cost anything.
class DiffView : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter painter(viewport());
      const QPointF offset = contentOffset();
      const int width = viewport()->width();
      for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingGeometry(block).translated(offset);
        if (r.top() > event->rect().bottom()) break;
        const QColor colour = signColour(block.text().isEmpty() ? QChar() : block.text().front());
        if (colour.isValid()) painter.fillRect(QRectF(0, r.top(), width, r.height()), colour);
      }
    }
    QPlainTextEdit::paintEvent(event);
  }
};

QPushButton* makeButton(const char* name, std::string_view control, UiLanguage language, QWidget* parent) {
  auto* button = new QPushButton(ownText(control, language), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

QChar markSign(LineMark mark) {
  switch (mark) {
    case LineMark::Added:
      return QLatin1Char('+');
    case LineMark::Removed:
      return QLatin1Char('-');
    case LineMark::Kept:
      return QLatin1Char('=');
    case LineMark::Unchanged:
      break;
  }
  return QLatin1Char(' ');
}

RegenerateWindow::RegenerateWindow(const Regeneration& plan, UiLanguage language, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FormRegenerer"));
  setWindowTitle(toQString(TextCatalogue::text("FormRegenerer", "FormRegenerer", TextKind::Title, language)));
  setModal(true);
  resize(kSize);

  LabelResume = new QLabel(summary(plan, language), this);
  LabelResume->setObjectName(QStringLiteral("LabelResume"));
  LabelResume->setWordWrap(true);

  LabelLangue = new QLabel(this);
  LabelLangue->setObjectName(QStringLiteral("LabelLangue"));
  if (plan.offer == RegenerationOffer::KeepOrReplace && plan.kept.language != language)
    LabelLangue->setText(
        ownText(plan.kept.language == UiLanguage::French ? "FileInFrench" : "FileInEnglish", language));
  LabelLangue->setVisible(!LabelLangue->text().isEmpty());

  MemoDifferences = new DiffView(this);
  MemoDifferences->setObjectName(QStringLiteral("MemoDifferences"));
  MemoDifferences->setAccessibleName(ownText("MemoDifferences", language));
  MemoDifferences->setReadOnly(true);
  // Read-only, yet reached by Tab and scrolled and selected from the keyboard.
  MemoDifferences->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  MemoDifferences->setFocusPolicy(Qt::StrongFocus);
  MemoDifferences->setTabChangesFocus(true);
  MemoDifferences->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoDifferences->setUndoRedoEnabled(false);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  MemoDifferences->setFont(fixed);
  MemoDifferences->setTabStopDistance(8 * QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')));

  // The sign is part of the text, so assistive tools read it with the line.
  QString text;
  text.reserve(static_cast<qsizetype>(plan.diff.lines.size()) * 40);
  for (std::size_t i = 0; i < plan.diff.lines.size(); ++i) {
    const MarkedLine& line = plan.diff.lines[i];
    if (i > 0) text += QLatin1Char('\n');
    text += markSign(line.mark);
    text += QLatin1Char(' ');
    text += toQString(line.text);
  }
  MemoDifferences->setPlainText(text);
  // At the first change; when the configuration does not change, at the
  // user's first kept line, which is then what the write is about.
  std::optional<std::size_t> opening = plan.diff.firstChange;
  for (std::size_t i = 0; !opening && i < plan.diff.lines.size(); ++i)
    if (plan.diff.lines[i].mark == LineMark::Kept) opening = i;
  if (opening) {
    openingLine_ = static_cast<int>(*opening);
    MemoDifferences->setTextCursor(QTextCursor(MemoDifferences->document()->findBlockByNumber(openingLine_)));
  }

  // Keeping is offered only when the code can be kept; then it is the default.
  if (plan.offer == RegenerationOffer::KeepOrReplace)
    ButtonConserver = makeButton("ButtonConserver", "ButtonConserver", language, this);
  ButtonRemplacer = makeButton("ButtonRemplacer", "ButtonRemplacer", language, this);
  ButtonAnnuler = makeButton("ButtonAnnuler", "ButtonAnnuler", language, this);
  // Without the choice to keep, Return must not drop the user's code.
  QPushButton* byDefault = ButtonConserver ? ButtonConserver : ButtonAnnuler;
  byDefault->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (ButtonConserver) buttons->addWidget(ButtonConserver);
  buttons->addWidget(ButtonRemplacer);
  buttons->addWidget(ButtonAnnuler);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelResume);
  layout->addWidget(LabelLangue);
  layout->addWidget(MemoDifferences, 1);
  layout->addLayout(buttons);

  QWidget::setTabOrder(MemoDifferences, ButtonConserver ? ButtonConserver : ButtonRemplacer);
  if (ButtonConserver) QWidget::setTabOrder(ButtonConserver, ButtonRemplacer);
  QWidget::setTabOrder(ButtonRemplacer, ButtonAnnuler);
  byDefault->setFocus();

  if (ButtonConserver) connect(ButtonConserver, &QPushButton::clicked, this, [this] { done(KeepCode); });
  connect(ButtonRemplacer, &QPushButton::clicked, this, [this] { done(Replace); });
  connect(ButtonAnnuler, &QPushButton::clicked, this, [this] { done(Cancel); });
}

void RegenerateWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opens at its line, with a few lines before it; the scroll bar counts lines without wrapping.
  if (openingLine_ >= 0)
    MemoDifferences->verticalScrollBar()->setValue(std::max(0, openingLine_ - kContextAbove));
}

}  // namespace tavrune
