#include "steps/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "catalogue/textcatalogue.h"
#include "rules/cyclecalculator.h"
#include "steps/choicebinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

// The fuse groups: the long OSC items in bold need a size below the default.
constexpr qreal kFusePoints = 8.0;

}  // namespace

TForm2::TForm2(AppContext& context, QWidget* parent) : StepWindow(2, parent), context_(context) {
  setObjectName(QStringLiteral("Form2"));
  QWidget* page = body();

  GroupBox1bitconfiguration = named(new QGroupBox(page), "GroupBox1bitconfiguration");
  GroupBox1bitconfiguration->setGeometry(8, 8, 392, 392);
  const QStringList onOff{QStringLiteral("ON"), QStringLiteral("OFF")};
  auto fuseGroup = [&](const char* name, const QString& caption, const QStringList& items, Field field,
                       QRect place) {
    auto* group = named(new RadioGroup(caption, items, GroupBox1bitconfiguration), name);
    setPointSize(group, kFusePoints);
    group->setItemStyle(kFuseColour, true);
    group->setGeometry(place);
    bindings_.push_back(new ChoiceBinding(context_.project, field, group));
    return group;
  };
  RadioGroup1CP = fuseGroup("RadioGroup1CP", QStringLiteral("CP (Code Protection bit)"), onOff, Field::CP,
                            QRect(8, 24, 376, 64));
  RadioGroup1WDT = fuseGroup("RadioGroup1WDT", QStringLiteral("WDT (Watchdog Timer Enable bit)"), onOff,
                             Field::WDT, QRect(8, 96, 376, 64));
  RadioGroup1PWRTE = fuseGroup("RadioGroup1PWRTE", QStringLiteral("PWRTE (Power-up Timer Enable bit)"), onOff,
                               Field::PWRTE, QRect(8, 168, 376, 64));
  RadioGroup1OSC = fuseGroup("RadioGroup1OSC", QStringLiteral("OSC (Oscillator Selection bits) "), {},
                             Field::OSC, QRect(8, 240, 376, 140));
  oscillator_ = bindings_.back();
  RadioGroup1CPD = fuseGroup("RadioGroup1CPD", QStringLiteral("CPD (Data EE Memory Code Protection bit)"),
                             onOff, Field::CPD, {});
  RadioGroup1LVP = fuseGroup("RadioGroup1LVP", QStringLiteral("LVP (Low-Voltage Programming Enable bit)"),
                             onOff, Field::LVP, {});
  RadioGroup1BOREN = fuseGroup("RadioGroup1BOREN", QStringLiteral("BOREN (Brown-out Reset Enable bit)"),
                               onOff, Field::BOREN, {});
  RadioGroup1MCLRE = fuseGroup("RadioGroup1MCLRE", QStringLiteral("MCLRE (RA5/MCLR Pin Function Select bit)"),
                               onOff, Field::MCLRE, {});

  GroupBoxschemaOSC = named(new QGroupBox(page), "GroupBoxschemaOSC");
  GroupBoxschemaOSC->setGeometry(408, 8, 280, 144);
  Button1RC = named(new QPushButton(GroupBoxschemaOSC), "Button1RC");
  Button1ext = named(new QPushButton(GroupBoxschemaOSC), "Button1ext");
  Button2quartz = named(new QPushButton(GroupBoxschemaOSC), "Button2quartz");
  Button1RC->setGeometry(50, 28, 180, 28);
  Button1ext->setGeometry(50, 66, 180, 28);
  Button2quartz->setGeometry(50, 104, 180, 28);
  connect(Button1RC, &QPushButton::clicked, this, &TForm2::Button1RCClick);
  connect(Button1ext, &QPushButton::clicked, this, &TForm2::Button1extClick);
  connect(Button2quartz, &QPushButton::clicked, this, &TForm2::Button2quartzClick);

  GroupBox1cycle = named(new QGroupBox(page), "GroupBox1cycle");
  GroupBox1cycle->setGeometry(408, 160, 280, 176);
  Label1 = named(new QLabel(QStringLiteral("f OSC1 (MHz)"), GroupBox1cycle), "Label1");
  Label2 = named(new QLabel(QStringLiteral("f OSC1 / 4 (MHz)"), GroupBox1cycle), "Label2");
  Label3 = named(new QLabel(toQString("cycle (\xB5"
                                      "s)"),
                            GroupBox1cycle),
                 "Label3");
  Edit1 = named(new QLineEdit(toQString(kCycleEdit1Initial), GroupBox1cycle), "Edit1");
  Edit2 = named(new QLineEdit(toQString(kCycleEdit2Initial), GroupBox1cycle), "Edit2");
  Edit3 = named(new QLineEdit(toQString(kCycleEdit3Initial), GroupBox1cycle), "Edit3");
  Edit1->setValidator(new Windows1252Validator(Edit1));
  new EditTextGuard(Edit1);
  Edit2->setReadOnly(true);
  Edit3->setReadOnly(true);
  int y = 30;
  for (auto [label, edit] : {std::pair{Label1, Edit1}, std::pair{Label2, Edit2}, std::pair{Label3, Edit3}}) {
    label->setGeometry(16, y, 120, 22);
    edit->setGeometry(140, y, 124, 22);
    label->setBuddy(edit);
    y += 32;
  }
  Button1 = named(new QPushButton(GroupBox1cycle), "Button1");
  Button1->setGeometry(140, 128, 124, 28);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  applyWindowTexts(*this, "Form2", UiLanguage::French, bindings_, ItemReplacement::Fill);
  showChip(UiLanguage::French);
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) showChip(context_.language);
    if (change.kind == Change::Kind::Choice && change.field == Field::OSC) takeInternalClock();
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Chip ||
        (change.kind == Change::Kind::Setting && change.setting == Setting::Frequency))
      showFrequency();
  });
}

TForm2::~TForm2() { context_.project.unsubscribe(subscription_); }

void TForm2::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form2", language, bindings_, ItemReplacement::ThroughModel);
  showChip(language);
}

void TForm2::takeInternalClock() {
  // An internal oscillator has one frequency: the calculator shows its cycle.
  const int hz = context_.project.internalHz();
  if (hz <= 0) return;
  Edit1->setText(toQString(formatGeneral(hz / 1e6, regionalSeparator())));
  Button1Click();
}

void TForm2::showChip(UiLanguage language) {
  const Chip& chip = context_.project.chip();
  // The four fuses of the 16F84A keep their places; a chip with more gets
  // them in rows of one line each, the oscillator modes below.
  const std::vector<RadioGroup*> fuses{RadioGroup1CP,  RadioGroup1WDT,   RadioGroup1PWRTE, RadioGroup1CPD,
                                       RadioGroup1LVP, RadioGroup1BOREN, RadioGroup1MCLRE};
  const Field fields[] = {Field::CP,  Field::WDT,   Field::PWRTE, Field::CPD,
                          Field::LVP, Field::BOREN, Field::MCLRE};
  int shown = 0;
  for (std::size_t i = 0; i < fuses.size(); ++i) {
    fuses[i]->setVisible(chip.has(fields[i]));
    if (chip.has(fields[i])) ++shown;
  }
  // Compact: ON and OFF side by side, the oscillator modes in two columns,
  // and the box down to the bottom of the page beside "<<" and ">>".
  const bool compact = shown > 3;
  constexpr int kCompactBoxHeight = 464;
  GroupBox1bitconfiguration->setGeometry(8, 8, 392, compact ? kCompactBoxHeight : 392);
  int y = 24;
  for (std::size_t i = 0; i < fuses.size(); ++i) {
    if (!chip.has(fields[i])) continue;
    fuses[i]->setColumns(compact ? 2 : 1);
    fuses[i]->setGeometry(compact ? QRect(8, y, 376, 44) : QRect(8, y, 376, 64));
    y += compact ? 46 : 72;
  }
  RadioGroup1OSC->setColumns(compact ? 2 : 1);
  RadioGroup1OSC->setGeometry(8, y, 376, compact ? kCompactBoxHeight - 8 - y : 140);
  // The 16F84A's four modes come from its own rows; more modes from the chip's.
  QStringList items;
  const std::string_view list = chip.itemCount(Field::OSC) > 4 ? "RadioGroup1OSCFamily" : "RadioGroup1OSC";
  for (std::string_view item : TextCatalogue::items("Form2", list, language)) items.append(toQString(item));
  if (RadioGroup1OSC->items() != items) oscillator_->replaceItems(items);
}

void TForm2::setOscillatorPictures(QDialog* rc, QDialog* ext, QDialog* quartz) {
  pictureRC_ = rc;
  pictureExt_ = ext;
  pictureQuartz_ = quartz;
}

char TForm2::regionalSeparator() { return decimalSeparator(QLocale::system()); }

void TForm2::Button1RCClick() { showPicture(pictureRC_); }
void TForm2::Button1extClick() { showPicture(pictureExt_); }
void TForm2::Button2quartzClick() { showPicture(pictureQuartz_); }

void TForm2::showPicture(QDialog* picture) {
  if (picture) context_.dialogs->execModal(picture);
}

void TForm2::Button1Click() {
  const CycleResult result = calculateCycle(windows1252Text(Edit1), regionalSeparator());
  if (result.error)
    context_.dialogs->message(this, toQString(result.error->title()), toQString(result.error->text));
  showCycle(result);
  // A chip with peripherals keeps the frequency in the project for their
  // calculators; the model refuses one that the oscillator mode contradicts.
  ProjectConfig& project = context_.project;
  if (result.error || !project.chip().hasPeripherals()) return;
  const std::optional<double> mhz = readDecimal(result.edit1, regionalSeparator());
  if (mhz && !project.setSetting(Setting::Frequency, static_cast<int>(std::lround(*mhz * 1e6))))
    showFrequency();
}

void TForm2::showCycle(const CycleResult& result) {
  Edit1->setText(toQString(result.edit1));
  Edit2->setText(toQString(result.edit2));
  Edit3->setText(toQString(result.edit3));
}

void TForm2::showFrequency() {
  const ProjectConfig& project = context_.project;
  if (!project.chip().hasPeripherals()) return;
  const int hz = project.setting(Setting::Frequency);
  // An unknown frequency leaves nothing of another project's in the box.
  if (hz <= 0) {
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
      if (!edit->text().isEmpty()) edit->clear();
    return;
  }
  const char separator = regionalSeparator();
  const std::optional<double> shown = readDecimal(windows1252Text(Edit1), separator);
  if (shown && std::lround(*shown * 1e6) == hz) return;
  showCycle(calculateCycle(formatGeneral(hz / 1e6, separator), separator));
}

}  // namespace tavrune
