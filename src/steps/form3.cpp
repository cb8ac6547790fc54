/*
 * Shows the option bits and the prescaler as radio groups, each tied to one project field by a
 * binding. The bindings are the only path between the groups and the project: the window has no
 * subscription and keeps no values itself. The constructor builds the groups, fills the French
 * texts and then adjusts three items; a later language switch replaces the texts through the
 * model.
 */
#include "steps/form3.h"

#include <QGroupBox>
#include <QLabel>

#include "steps/choicebinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/radiogroup.h"

namespace tavrune {

namespace {

// Four option groups beside two pairs of prescaler groups leave about 260
// pixels for the longest option item and 200 for a captioned rate group.
constexpr qreal kGroupPoints = 7.5;

}  // namespace

// The texts come after all the groups, because applyWindowTexts works on the finished window and
// its list of bindings.
TForm3::TForm3(AppContext& context, QWidget* parent) : StepWindow(3, parent), context_(context) {
  setObjectName(QStringLiteral("Form3"));
  GroupBox1OPTION_REG = named(new QGroupBox(body()), "GroupBox1OPTION_REG");
  GroupBox1OPTION_REG->setGeometry(8, 4, 680, 398);

  // Creates the group without items and appends its binding, so the order of these calls is also
  // the order of bindings_. The items arrive from applyWindowTexts, or from setItems below for the
  // two derived groups.
  auto makeGroup = [&](QWidget* box, const char* name, const QString& caption, Field field, QRect place) {
    QStringList items;
    auto* group = named(new RadioGroup(caption, items, box), name);
    setPointSize(group, kGroupPoints);
    tightenItems(group);
    group->setGeometry(place);
    bindings_.push_back(new ChoiceBinding(context_.project, field, group));
    return group;
  };

  // The order of creation is the catalogue's order of the lists, so a
  // language switch runs the Timer0 rule before the watchdog rule.
  RadioGroup1NOT_RBPU = makeGroup(GroupBox1OPTION_REG, "RadioGroup1NOT_RBPU",
                                  QStringLiteral("NOT_RBPU (Port B Pull-up enable bit)"), Field::NOT_RBPU,
                                  QRect(6, 22, 262, 76));
  RadioGroup1INTEDG =
      makeGroup(GroupBox1OPTION_REG, "RadioGroup1INTEDG",
                QStringLiteral("INTEDG (Interrupt Edge select bit)"), Field::INTEDG, QRect(6, 102, 262, 76));
  RadioGroup1T0CS =
      makeGroup(GroupBox1OPTION_REG, "RadioGroup1T0CS", QStringLiteral("T0CS (TMR0 Clock Source select bit)"),
                Field::T0CS, QRect(6, 182, 262, 76));
  RadioGroup1T0SE =
      makeGroup(GroupBox1OPTION_REG, "RadioGroup1T0SE", QStringLiteral("T0SE (TMR0 Source Edge select bit)"),
                Field::T0SE, QRect(6, 262, 262, 76));
  for (RadioGroup* group : {RadioGroup1NOT_RBPU, RadioGroup1INTEDG, RadioGroup1T0CS, RadioGroup1T0SE})
    group->setItemStyle(kFuseColour, false);

  Label1 = named(new QLabel(GroupBox1OPTION_REG), "Label1");
  Label1->setGeometry(8, 344, 260, 44);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  GroupBox1prescaler =
      named(new QGroupBox(QStringLiteral("Prescaler"), GroupBox1OPTION_REG), "GroupBox1prescaler");
  GroupBox1prescaler->setGeometry(272, 16, 404, 376);
  RadioGroup1prescalerTmr0 = makeGroup(GroupBox1prescaler, "RadioGroup1prescalerTmr0", QString(),
                                       Field::prescalerTmr0, QRect(6, 20, 176, 182));
  RadioGroup1PS2PS1PS0 = makeGroup(GroupBox1prescaler, "RadioGroup1PS2PS1PS0",
                                   QStringLiteral("PS2 PS1 PS0 (Prescaler rate select bits)"),
                                   Field::PS2PS1PS0, QRect(186, 20, 212, 182));
  RadioGroup1prescalerWDT = makeGroup(GroupBox1prescaler, "RadioGroup1prescalerWDT", QString(),
                                      Field::prescalerWDT, QRect(6, 206, 206, 164));
  RadioGroup1PSA =
      makeGroup(GroupBox1prescaler, "RadioGroup1PSA", QStringLiteral("PSA (Prescaler assignment bit)"),
                Field::PSA, QRect(218, 206, 180, 62));
  for (RadioGroup* group : {RadioGroup1prescalerTmr0, RadioGroup1prescalerWDT})
    group->setItemStyle(kPrescalerColour, true);
  // Bit patterns read the same in every language, so they are set here. Their order is the binary
  // value: "101" is item 5.
  RadioGroup1PS2PS1PS0->setItems({QStringLiteral("000"), QStringLiteral("001"), QStringLiteral("010"),
                                  QStringLiteral("011"), QStringLiteral("100"), QStringLiteral("101"),
                                  QStringLiteral("110"), QStringLiteral("111")});
  RadioGroup1PSA->setItems({QStringLiteral("0"), QStringLiteral("1")});
  // Derived from the two rates: shown, never clicked.
  RadioGroup1PS2PS1PS0->setEnabled(false);
  RadioGroup1PSA->setEnabled(false);

  applyWindowTexts(*this, "Form3", UiLanguage::French, bindings_, ItemReplacement::Fill);
  showStartupItems();
}

TForm3::~TForm3() = default;

// Does not call showStartupItems, so the blanks added at startup disappear with the first switch.
void TForm3::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form3", language, bindings_, ItemReplacement::ThroughModel);
}

// Runs once, after the French items are in place, and changes only what is displayed.
void TForm3::showStartupItems() {
  // Until the first language switch three items end in a blank, as they always have.
  QStringList edges = RadioGroup1T0SE->items();
  // The size is tested because the two items are changed by index; a shorter list is left alone.
  if (edges.size() > 1) {
    edges[0] += QLatin1Char(' ');
    edges[1] += QLatin1Char(' ');
    RadioGroup1T0SE->setItems(edges);
  }
  QStringList rates = RadioGroup1prescalerTmr0->items();
  if (!rates.isEmpty()) {
    rates[0] += QLatin1Char(' ');
    RadioGroup1prescalerTmr0->setItems(rates);
  }
  // The lists were set on the groups directly, past their bindings, so each binding shows the
  // project's choice again.
  for (ChoiceBinding* binding : bindings_) binding->refresh();
}

}  // namespace tavrune
