/*
 * Edits the project's delay list in a fixed set of rows. Finishing a field runs store, which
 * rebuilds the whole list from the rows and hands it to the project; showDelays then writes the
 * stored list back into the rows, and showResults composes the text beside each. Changes made
 * elsewhere come in through the subscription, which redraws either the rows or only the results.
 * The project keeps whole microseconds, with 0 for a duration that cannot be read, so the typed
 * text is read again to explain an error or a rounding.
 */
#include "steps/form9bis.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

#include "catalogue/textcatalogue.h"
#include "rules/delayrules.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

constexpr std::string_view kWindow = "Form9bis";

std::string_view durationErrorKey(DurationError error) {
  switch (error) {
    case DurationError::Empty:
      return "DurationEmpty";
    case DurationError::NotANumber:
      return "DurationNotANumber";
    case DurationError::NoUnit:
      return "DurationNoUnit";
    case DurationError::UnknownUnit:
      return "DurationUnknownUnit";
    case DurationError::Zero:
      return "DurationZero";
    case DurationError::TooLong:
      return "DurationTooLong";
  }
  // Reached only by a value that is none of the listed errors. Leaving out a default label lets a
  // compiler warn when an enumerator has no case.
  return "DurationNotANumber";
}

// The microseconds a typed duration is stored as, rounded to the nearest;
// 0 when it cannot be read (the rules refuse 0).
std::int64_t storedMicroseconds(const Duration& d) { return d.error ? 0 : (d.nanoseconds + 500) / 1000; }

// Row k starts at 44 + 32 * k, so the eighth starts at 268 and its edits end at 292, inside the
// box's height of 312.
constexpr int kTop = 44;
constexpr int kRowStep = 32;

}  // namespace

TForm9bis::TForm9bis(AppContext& context, QWidget* parent) : StepWindow(9, parent), context_(context) {
  setObjectName(QStringLiteral("Form9bis"));
  GroupBox1 = named(new QGroupBox(body()), "GroupBox1");
  GroupBox1->setGeometry(8, 8, 680, 312);
  LabelNom = named(new QLabel(GroupBox1), "LabelNom");
  LabelDuree = named(new QLabel(GroupBox1), "LabelDuree");
  LabelResultat = named(new QLabel(GroupBox1), "LabelResultat");
  LabelNom->setGeometry(40, 20, 150, 20);
  LabelDuree->setGeometry(200, 20, 110, 20);
  LabelResultat->setGeometry(320, 20, 352, 20);
  for (int k = 0; k < kRows; ++k) {
    // Object names count from 1 while the arrays count from 0: EditNom[0] is EditNom1. The number
    // also keeps the row labels apart from the column heading LabelResultat.
    const QByteArray n = QByteArray::number(k + 1);
    const int y = kTop + k * kRowStep;
    LabelNumero[k] = named(new QLabel(QString::number(k + 1), GroupBox1), ("LabelNumero" + n).constData());
    LabelNumero[k]->setGeometry(12, y, 24, 24);
    EditNom[k] = named(new QLineEdit(GroupBox1), ("EditNom" + n).constData());
    EditNom[k]->setGeometry(40, y, 150, 24);
    EditDuree[k] = named(new QLineEdit(GroupBox1), ("EditDuree" + n).constData());
    EditDuree[k]->setGeometry(200, y, 110, 24);
    LabelResultatRow[k] = named(new QLabel(GroupBox1), ("LabelResultat" + n).constData());
    LabelResultatRow[k]->setGeometry(320, y - 3, 352, 30);
    LabelResultatRow[k]->setWordWrap(true);
    for (QLineEdit* edit : {EditNom[k], EditDuree[k]}) {
      edit->setValidator(new Windows1252Validator(edit));
      new EditTextGuard(edit);
      // The signal comes on Return as well as on leaving the field, so store can run while the
      // focus stays where it is.
      connect(edit, &QLineEdit::editingFinished, this, &TForm9bis::store);
    }
  }
  LabelHorloge = named(new QLabel(body()), "LabelHorloge");
  LabelHorloge->setGeometry(8, 326, 680, 22);
  LabelAide = named(new QLabel(body()), "LabelAide");
  LabelAide->setGeometry(8, 350, 680, 44);
  LabelAide->setWordWrap(true);

  // This also fills the rows, through showDelays, so the window is complete before the first
  // change arrives.
  retranslate(context_.language);
  subscription_ = context_.project.subscribe([this](const Change& change) {
    switch (change.kind) {
      case Change::Kind::Delays:
      case Change::Kind::Variables:
      case Change::Kind::Chip:
      case Change::Kind::Whole:
        showDelays();
        break;
      case Change::Kind::Setting:
      case Change::Kind::Choice:
        // A setting or a choice can alter the clock or a fault but not the list itself, so the
        // edits are left alone, even one being typed in.
        showResults();
        break;
      default:
        break;
    }
  });
}

TForm9bis::~TForm9bis() { context_.project.unsubscribe(subscription_); }

QString TForm9bis::own(std::string_view key) const {
  return toQString(TextCatalogue::text(kWindow, key, TextKind::Caption, context_.language));
}

// own and showResults read context_.language, not the parameter, so the context must hold the new
// language first.
void TForm9bis::retranslate(UiLanguage language) {
  // The window's title and the captions of its controls; the other rows are
  // the texts it composes.
  std::vector<CatalogueRow> rows;
  for (const CatalogueRow& row : TextCatalogue::ownRows())
    if (row.window == kWindow &&
        (row.kind == TextKind::Title ||
         findChild<QWidget*>(QString::fromLatin1(row.control.data(), static_cast<int>(row.control.size())))))
      rows.push_back(row);
  applyWindowTexts(*this, rows, language, {}, ItemReplacement::ThroughModel);
  for (int k = 0; k < kRows; ++k) {
    const std::string n = std::to_string(k + 1);
    EditNom[k]->setAccessibleName(
        toQString(formatText(TextCatalogue::text(kWindow, "NameOfRow", TextKind::Caption, language), {n})));
    EditDuree[k]->setAccessibleName(toQString(
        formatText(TextCatalogue::text(kWindow, "DurationOfRow", TextKind::Caption, language), {n})));
  }
  showDelays();
}

// Reads all the rows, not just the one left. A row with only one field filled is kept, but one
// with both empty is skipped, so list and row positions can differ until showDelays runs: with
// rows 1 and 3 filled, the second entry comes from row 3 and is then shown in row 2.
void TForm9bis::store() {
  std::vector<DelayRow> delays;
  for (int k = 0; k < kRows; ++k) {
    const std::string name = windows1252Text(EditNom[k]);
    const std::string duration = windows1252Text(EditDuree[k]);
    if (name.empty() && duration.empty()) continue;
    // "4.7 us" is 4700 ns and is stored as (4700 + 500) / 1000 = 5. Anything under 500 ns becomes
    // 0, the same value as an unreadable text.
    delays.push_back({name, storedMicroseconds(readDuration(duration))});
  }
  context_.project.setDelays(std::move(delays));
  // Called here whether or not the list changed: replacing one unreadable duration by another
  // stores 0 both times, yet the message beside it may have to differ.
  showDelays();
}

void TForm9bis::showDelays() {
  const std::vector<DelayRow>& delays = context_.project.delays();
  for (int k = 0; k < kRows; ++k) {
    if (k >= static_cast<int>(delays.size())) {
      EditNom[k]->clear();
      EditDuree[k]->clear();
      continue;
    }
    // A typed text that stands for what the project holds stays as typed:
    // "4.7 us" for 5 us, an unreadable duration for 0.
    const DelayRow& delay = delays[static_cast<std::size_t>(k)];
    if (windows1252Text(EditNom[k]) != delay.name) EditNom[k]->setText(toQString(delay.name));
    if (storedMicroseconds(readDuration(windows1252Text(EditDuree[k]))) != delay.microseconds)
      EditDuree[k]->setText(delay.microseconds > 0
                                ? toQString(formatNanoseconds(delay.microseconds * 1000, context_.language))
                                : "");
  }
  showResults();
}

void TForm9bis::showResults() {
  const ProjectConfig& project = context_.project;
  const UiLanguage language = context_.language;
  const int hz = delayClockHz(project);
  LabelHorloge->setText(
      hz > 0 ? toQString(formatText(
                   std::string(TextCatalogue::text(kWindow, "ClockKnown", TextKind::Caption, language)),
                   {formatHertz(hz, language)}))
             : own("ClockUnknown"));
  const std::vector<DelayRow>& delays = project.delays();
  for (int k = 0; k < kRows; ++k) {
    QLabel* result = LabelResultatRow[k];
    if (k >= static_cast<int>(delays.size())) {
      result->clear();
      continue;
    }
    const DelayRow& delay = delays[static_cast<std::size_t>(k)];
    // The project records neither why a duration was refused nor what rounding took away, so both
    // come from the edit. For "4.7 us" the remainder 4700 % 1000 = 700 brings the rounding note at
    // the end.
    const Duration typed = readDuration(windows1252Text(EditDuree[k]));
    std::string text;
    // The text's error counts only while 0 is stored. A setting can change while the field holds
    // unfinished typing, and the row is then judged by its stored duration.
    if (typed.error && delay.microseconds == 0) {
      text = TextCatalogue::text(kWindow, durationErrorKey(*typed.error), TextKind::Caption, language);
    } else if (const DelayFault fault = delayFault(project, k); fault != DelayFault::None) {
      text = delayFaultText(fault, language);
    } else if (const std::optional<DelayTiming> timing = delayTiming(project, delay.microseconds)) {
      // An instruction cycle is four clock periods: 10 us is 10 cycles at 4 MHz but 7.5 at 3 MHz.
      // Where the timing is not exact, the text adds the whole cycles used and what they last.
      const std::int64_t ns = delay.microseconds * 1000;
      const std::string asked = formatNanoseconds(ns, language);
      const std::string cycles = formatExactCycles(ns, hz, language);
      text =
          timing->cycles.exact
              ? formatText(TextCatalogue::text(kWindow, "Exact", TextKind::Caption, language),
                           {asked, cycles, formatHertz(hz, language)})
              : formatText(TextCatalogue::text(kWindow, "Rounded", TextKind::Caption, language),
                           {asked, cycles, formatHertz(hz, language), std::to_string(timing->cycles.cycles),
                            formatNanoseconds(timing->nanoseconds, language)});
    }
    // What was typed finer than the microsecond the project keeps.
    if (!typed.error && typed.nanoseconds % 1000 != 0 && delay.microseconds > 0 &&
        storedMicroseconds(typed) == delay.microseconds)
      text +=
          " " + formatText(TextCatalogue::text(kWindow, "RoundedToMicrosecond", TextKind::Caption, language),
                           {formatNanoseconds(delay.microseconds * 1000, language)});
    result->setText(toQString(text));
  }
}

}  // namespace tavrune
