#include "steps/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "steps/choicebinding.h"
#include "rules/cyclecalculator.h"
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
}

TForm2::~TForm2() = default;

void TForm2::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form2", language, bindings_, ItemReplacement::ThroughModel);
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
  Edit1->setText(toQString(result.edit1));
  Edit2->setText(toQString(result.edit2));
  Edit3->setText(toQString(result.edit3));
}

}  // namespace tavrune
