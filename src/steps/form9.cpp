/*
 * Builds the variables step and keeps it in line with the project's register table. The create,
 * modify and delete handlers hand the three edit texts to a rule function, and showResult puts the
 * returned fields back and reports an error. The handlers do not touch the grid: the subscription
 * taken in the constructor redraws it when the project announces a change. Because the rows after
 * the variables show the delays' counters, the table is also redrawn on changes that alter how
 * many counters are needed. The callback captures this, so the destructor has to end the
 * subscription.
 */
#include "steps/form9.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/textcatalogue.h"
#include "rules/delayrules.h"
#include "rules/variablerules.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/text1252.h"
#include "widgets/textgrid.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

// The edit is passed to both helpers as well, since setValidator does not take ownership of the
// validator.
QLineEdit* makeEdit(QWidget* parent, const char* name, QRect place) {
  auto* edit = named(new QLineEdit(parent), name);
  edit->setGeometry(place);
  edit->setValidator(new Windows1252Validator(edit));
  new EditTextGuard(edit);
  return edit;
}

}  // namespace

TForm9::TForm9(AppContext& context, QWidget* parent) : StepWindow(9, parent), context_(context) {
  setObjectName(QStringLiteral("Form9"));
  GroupBox1 = named(new QGroupBox(body()), "GroupBox1");
  GroupBox1->setGeometry(8, 8, 680, 352);

  // The row count given here is provisional: showTable sets it to the size of the project's table
  // before filling any cell.
  StringGrid1 = named(new TextGrid(kGprRows, 3, GroupBox1), "StringGrid1");
  StringGrid1->setColumnWidths({80, 162, 111});
  StringGrid1->move(8, 24);

  GroupBox2 = named(new QGroupBox(GroupBox1), "GroupBox2");
  GroupBox2->setGeometry(400, 24, 272, 312);
  ButtonNew = named(new QPushButton(GroupBox2), "ButtonNew");
  ButtonModif = named(new QPushButton(GroupBox2), "ButtonModif");
  ButtonSup = named(new QPushButton(GroupBox2), "ButtonSup");
  ButtonNew->setGeometry(16, 16, 110, 28);
  ButtonModif->setGeometry(140, 16, 110, 28);
  ButtonSup->setGeometry(140, 52, 110, 28);

  Label1 = named(new QLabel(GroupBox2), "Label1");
  Label2 = named(new QLabel(GroupBox2), "Label2");
  Label3 = named(new QLabel(GroupBox2), "Label3");
  Label1->setGeometry(16, 104, 118, 22);
  Label2->setGeometry(16, 136, 118, 22);
  Label3->setGeometry(16, 168, 118, 22);
  EditAdresse = makeEdit(GroupBox2, "EditAdresse", QRect(140, 104, 41, 22));
  EditNom = makeEdit(GroupBox2, "EditNom", QRect(140, 136, 121, 22));
  EditValeur = makeEdit(GroupBox2, "EditValeur", QRect(140, 168, 41, 22));
  Label1->setBuddy(EditAdresse);
  Label2->setBuddy(EditNom);
  Label3->setBuddy(EditValeur);
  Label4 = named(new QLabel(GroupBox2), "Label4");
  Label4->setGeometry(16, 208, 248, 22);
  ButtonEffacer = named(new QPushButton(GroupBox2), "ButtonEffacer");
  ButtonEffacer->setGeometry(140, 248, 110, 28);

  connect(ButtonNew, &QPushButton::clicked, this, &TForm9::ButtonNewClick);
  connect(ButtonModif, &QPushButton::clicked, this, &TForm9::ButtonModifClick);
  connect(ButtonSup, &QPushButton::clicked, this, &TForm9::ButtonSupClick);
  connect(ButtonEffacer, &QPushButton::clicked, this, &TForm9::ButtonEffacerClick);

  // The count the table holds, kept beside it but never shown.
  Label5 = named(new QLabel(QStringLiteral("Nombre de variables :"), body()), "Label5");
  Label5->setGeometry(8, 408, 130, 22);
  EditNbVariables = named(new QLineEdit(body()), "EditNbVariables");
  EditNbVariables->setGeometry(140, 408, 41, 22);
  EditNbVariables->setReadOnly(true);
  Label5->hide();
  EditNbVariables->hide();

  // The captions start in French whatever context_.language holds; retranslate puts another
  // language in. showRange comes after applyWindowTexts so that the title naming the chip's
  // registers is the one that stays.
  applyWindowTexts(*this, "Form9", UiLanguage::French, {}, ItemReplacement::Fill);
  showRange(UiLanguage::French);
  fitGrid();
  showTable();
  // The setting and choice changes are filtered by what changed: a new Frequency redraws the
  // table, while another setting leaves it alone.
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) showRange(context_.language);
    // The clock and the watchdog decide how many counters the delays take.
    const bool counters = change.kind == Change::Kind::Delays ||
                          (change.kind == Change::Kind::Setting && change.setting == Setting::Frequency) ||
                          (change.kind == Change::Kind::Choice && change.field == Field::WDT);
    if (change.kind == Change::Kind::Variables || change.kind == Change::Kind::Whole || counters) showTable();
  });
}

TForm9::~TForm9() { context_.project.unsubscribe(subscription_); }

// showTable and the counters' caption read context_.language, not the parameter, so the context
// must already hold the new language when this is called.
void TForm9::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form9", language, {}, ItemReplacement::ThroughModel);
  showRange(language);
  fitGrid();
  // The delays' counters are named in the language.
  if (delayCounterCount(context_.project) > 0) showTable();
}

void TForm9::showRange(UiLanguage language) {
  // The box names the registers of the project's chip.
  const std::optional<std::string> caption = variableRangeCaption(context_.project.chip(), language);
  // Without a caption for the chip, the catalogue's fixed text stands in. The view points into the
  // local string, which outlives this call.
  GroupBox1->setTitle(
      toQString(caption ? std::string_view(*caption)
                        : TextCatalogue::text("Form9", "GroupBox1", TextKind::Caption, language)));
}

void TForm9::fitGrid() { StringGrid1->resize(StringGrid1->sizeShowing(kVisibleRows)); }

// Fills the grid in two passes. The first writes all rows from the model, which also wipes counter
// marks that no longer apply; the second overwrites name and value in the rows after the variables
// and leaves their addresses. With 3 variables and 2 counters, rows 3 and 4 (counted from 0) are
// overwritten.
void TForm9::showTable() {
  const auto& table = context_.project.gpr();
  // As many rows as the chip has variable registers: 68 on the 16F84A.
  StringGrid1->setRows(static_cast<int>(table.size()));
  for (int row = 0; row < static_cast<int>(table.size()); ++row) {
    const GprRow& cells = table[static_cast<std::size_t>(row)];
    StringGrid1->setCell(row, 0, toQString(cells.address));
    StringGrid1->setCell(row, 1, toQString(cells.name));
    StringGrid1->setCell(row, 2, toQString(cells.value));
  }
  // The rows the delays' counters take, after the variables.
  const std::vector<int> counters = delayCounterAddresses(context_.project);
  // Only the number of addresses is used, not their values. There must be a name in
  // kDelayCounterNames for each, and enough rows left after the variables.
  for (std::size_t k = 0; k < counters.size(); ++k) {
    const int row = context_.project.nbVariables() + static_cast<int>(k);
    StringGrid1->setCell(row, 1, toQString(kDelayCounterNames[k]));
    StringGrid1->setCell(
        row, 2,
        toQString(TextCatalogue::text("Form9", "DelayCounter", TextKind::Caption, context_.language)));
  }
  EditNbVariables->setText(QString::number(context_.project.nbVariables()));
}

void TForm9::ButtonNewClick() {
  // The new address shows at once, also behind an error box about the name or value.
  const int n = context_.project.nbVariables();
  const Chip& chip = context_.project.chip();
  // Written before the texts are read, because createVariable gets the address from the edit. With
  // 68 rows, n = 67 still has an address; at n = 68 the table is full, the edit keeps its text and
  // the rule decides.
  if (n < chip.variableRows) EditAdresse->setText(toQString(hexAddress(chip.variableAddress(n))));
  showResult(createVariable(
      context_.project, {windows1252Text(EditAdresse), windows1252Text(EditNom), windows1252Text(EditValeur)},
      context_.language));
}

void TForm9::ButtonModifClick() {
  showResult(modifyVariable(
      context_.project, {windows1252Text(EditAdresse), windows1252Text(EditNom), windows1252Text(EditValeur)},
      context_.language));
}

void TForm9::ButtonSupClick() {
  // Read before the edits are cleared, since deleteVariable needs what was typed.
  const VariableFields typed{windows1252Text(EditAdresse), windows1252Text(EditNom),
                             windows1252Text(EditValeur)};
  // Name and value go first, whatever the address check finds.
  EditNom->clear();
  EditValeur->clear();
  showResult(deleteVariable(context_.project, typed));
}

// The rule is given no project, so this empties the input through showResult without changing the
// table.
void TForm9::ButtonEffacerClick() { showResult(clearVariableFields()); }

// The edits are replaced on failure too, so a rule that returns an error must still fill in the
// fields it wants shown.
void TForm9::showResult(const VariableResult& result) {
  if (result.error)
    context_.dialogs->message(this, toQString(result.error->title()), toQString(result.error->text));
  EditAdresse->setText(toQString(result.fields.address));
  EditNom->setText(toQString(result.fields.name));
  EditValeur->setText(toQString(result.fields.value));
}

}  // namespace tavrune
