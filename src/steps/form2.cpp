/*
 * Shows the project's fuses, offers the oscillator pictures and runs the cycle calculator in one
 * window. The groups are made once, in the constructor, and bound to the model; showChip then
 * refills the lists that depend on the chip or the language and lets placeGroups decide which
 * groups show and where. Changes of the project come in through one subscription, which picks the
 * part of the window to redraw. The calculator works in both directions: Button1Click offers the
 * typed frequency to the project, and showFrequency writes the project's frequency into the boxes.
 * The groups and their bindings must exist before the texts are applied, and the texts before the
 * first showChip.
 */
#include "steps/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

#include "catalogue/textcatalogue.h"
#include "rules/cyclecalculator.h"
#include "steps/choicebinding.h"
#include "steps/settingbinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/pagekeys.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

// The fuse groups: the long OSC items in bold need a size below the default.
constexpr qreal kFusePoints = 8.0;
// A fuse of one line of items, and the distance to the next.
constexpr int kFuseHeight = 44;
constexpr int kFuseStep = 46;
// Added to kFuseHeight when WRT's four items take two rows: 44 + 22 = 66 pixels.
constexpr int kWrtSecondRow = 22;
// The oscillator modes in two columns, in the one box beside "<<" and ">>".
constexpr int kCompactBoxHeight = 464;
// The least height the oscillator modes need when the box is tested for room. In the compact
// layout the group gets whatever is left above the bottom margin, so it may be taller.
constexpr int kOscillatorHeight = 110;
// On a page: the modes in one column, the speeds in two lines of four.
constexpr int kOscillatorColumnHeight = 176;
constexpr int kSpeedHeight = 64;
constexpr int kSpeedColumns = 4;

// WRT's items of the 16F87 and 16F88; a chip whose header names other ranges
// gives its own (ConfigSetting::item).
QStringList wrtItems(const Chip& chip) {
  // The first WRT field whose first setting has an item gives the whole list. The later settings
  // are not tested, so one without an item would leave a blank line in the group.
  for (const ConfigWord& word : chip.configWords)
    for (const ConfigField& f : word.fields)
      if (f.field == Field::WRT && !f.settings.empty() && !f.settings.front().item.empty()) {
        QStringList items;
        for (const ConfigSetting& setting : f.settings) items.append(toQString(setting.item));
        return items;
      }
  // The second text is 11 characters long, the longest that placeGroups still puts in four
  // columns.
  return {QStringLiteral("OFF"), QStringLiteral("0x000-0x0FF"), QStringLiteral("0x000-0x7FF"), QStringLiteral("ALL")};
}

}  // namespace

// Makes the groups of all the supported fuses, whatever the chip at the start. A change of chip
// then hides, shows and moves them without deleting one, so the public pointers and the bindings
// stay valid as long as the window.
TForm2::TForm2(AppContext& context, QWidget* parent) : StepWindow(2, parent), context_(context) {
  setObjectName(QStringLiteral("Form2"));
  QWidget* page = body();

  GroupBox1bitconfiguration = named(new QGroupBox(page), "GroupBox1bitconfiguration");
  GroupBox1bitconfiguration->setGeometry(8, 8, 392, 392);
  const QStringList onOff{QStringLiteral("ON"), QStringLiteral("OFF")};
  // Makes a group in the fuses' style together with its binding. The binding belongs to the group,
  // so bindings_ holds plain pointers that are not to be deleted. The new binding is the last in
  // bindings_ when the call returns.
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
  // The modes depend on the chip and the language, so no items are given here; showChip checks the
  // list before the constructor ends.
  RadioGroup1OSC = fuseGroup("RadioGroup1OSC", QStringLiteral("OSC (Oscillator Selection bits) "), {},
                             Field::OSC, QRect(8, 240, 376, 140));
  // Must stay right after the OSC call: the next fuseGroup puts another binding at the back.
  oscillator_ = bindings_.back();
  // From here on the fuse groups get an empty rectangle, as placeGroups sets their place once it
  // knows that the chip has them.
  RadioGroup1CPD = fuseGroup("RadioGroup1CPD", QStringLiteral("CPD (Data EE Memory Code Protection bit)"),
                             onOff, Field::CPD, {});
  RadioGroup1LVP = fuseGroup("RadioGroup1LVP", QStringLiteral("LVP (Low-Voltage Programming Enable bit)"),
                             onOff, Field::LVP, {});
  RadioGroup1BOREN = fuseGroup("RadioGroup1BOREN", QStringLiteral("BOREN (Brown-out Reset Enable bit)"),
                               onOff, Field::BOREN, {});
  RadioGroup1MCLRE = fuseGroup("RadioGroup1MCLRE", QStringLiteral("MCLRE (RA5/MCLR Pin Function Select bit)"),
                               onOff, Field::MCLRE, {});

  RadioGroup1CCPMX = fuseGroup("RadioGroup1CCPMX", QStringLiteral("CCPMX (CCP1 Pin Selection bit)"),
                               {QStringLiteral("RB0"), QStringLiteral("RB3")}, Field::CCPMX, {});
  // A starting list, which showChip replaces if the chip's own ranges differ.
  RadioGroup1WRT = fuseGroup("RadioGroup1WRT", QStringLiteral("WRT (Flash Program Memory Write Enable bits)"),
                             wrtItems(chipOf(ChipId::PIC16F88)), Field::WRT, {});
  RadioGroup1WRT->setColumns(4);
  wrt_ = bindings_.back();
  RadioGroup1DEBUG = fuseGroup("RadioGroup1DEBUG", QStringLiteral("DEBUG (In-Circuit Debugger Mode bit)"),
                               onOff, Field::DEBUG, {});
  RadioGroup1IESO = fuseGroup("RadioGroup1IESO", QStringLiteral("IESO (Internal External Switchover bit)"),
                              onOff, Field::IESO, {});
  RadioGroup1FCMEN =
      fuseGroup("RadioGroup1FCMEN", QStringLiteral("FCMEN (Fail-Safe Clock Monitor Enable bit)"), onOff,
                Field::FCMEN, {});
  // IRCF is a setting and not a choice field, so it has a SettingBinding and stays out of
  // bindings_. The calls that work on bindings_ therefore pass it by, and showChip looks after its
  // items and its title.
  RadioGroup1IRCF = named(new RadioGroup(GroupBox1bitconfiguration), "RadioGroup1IRCF");
  setPointSize(RadioGroup1IRCF, kFusePoints);
  RadioGroup1IRCF->setItemStyle(kFuseColour, true);
  ircf_ = new SettingBinding(context_.project, Setting::Ircf, RadioGroup1IRCF);

  // The pages hold the groups only on a chip whose fuses do not fit the box.
  TabControlFusibles = named(new QTabWidget(GroupBox1bitconfiguration), "TabControlFusibles");
  TabControlFusibles->setFocusPolicy(Qt::NoFocus);
  new PageKeys(TabControlFusibles);
  TabSheetFusibles = named(new QWidget, "TabSheetFusibles");
  TabSheetOscillateur = named(new QWidget, "TabSheetOscillateur");
  TabControlFusibles->addTab(TabSheetFusibles, QString());
  TabControlFusibles->addTab(TabSheetOscillateur, QString());
  TabControlFusibles->hide();
  // The page in front decides which controls Tab can reach, so the order is made again at each
  // turn of the page.
  connect(TabControlFusibles, &QTabWidget::currentChanged, this, [this] { orderTabStops(); });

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
  // B5 is the micro sign's byte in Windows-1252; alone it is not valid UTF-8.
  Label3 = named(new QLabel(toQString("cycle (\xB5"
                                      "s)"),
                            GroupBox1cycle),
                 "Label3");
  Edit1 = named(new QLineEdit(toQString(kCycleEdit1Initial), GroupBox1cycle), "Edit1");
  Edit2 = named(new QLineEdit(toQString(kCycleEdit2Initial), GroupBox1cycle), "Edit2");
  Edit3 = named(new QLineEdit(toQString(kCycleEdit3Initial), GroupBox1cycle), "Edit3");
  Edit1->setValidator(new Windows1252Validator(Edit1));
  new EditTextGuard(Edit1);
  // The two results are written by the calculator and cannot be typed; Button1Click reads Edit1
  // alone.
  Edit2->setReadOnly(true);
  Edit3->setReadOnly(true);
  int y = 30;
  // The rows begin at 30, 62 and 94, and the last one ends at 116, above the button at 128.
  for (auto [label, edit] : {std::pair{Label1, Edit1}, std::pair{Label2, Edit2}, std::pair{Label3, Edit3}}) {
    label->setGeometry(16, y, 120, 22);
    edit->setGeometry(140, y, 124, 22);
    label->setBuddy(edit);
    y += 32;
  }
  Button1 = named(new QPushButton(GroupBox1cycle), "Button1");
  Button1->setGeometry(140, 128, 124, 28);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  // The window starts in French until retranslate gives another language. The general texts come
  // first, then showChip puts those that depend on the chip over them.
  applyWindowTexts(*this, "Form2", UiLanguage::French, bindings_, ItemReplacement::Fill);
  showChip(UiLanguage::French);
  showSpeedChoice();
  // The internal clock is taken over on a choice of OSC alone, so an opened file, which arrives as
  // Whole, keeps the frequency it brings. On a change of chip showChip comes first: the speed's
  // items and places are then settled before the group is enabled or disabled.
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) showChip(context_.language);
    if (change.kind == Change::Kind::Choice && change.field == Field::OSC) takeInternalClock();
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Chip ||
        (change.kind == Change::Kind::Setting && change.setting == Setting::Ircf))
      showSpeedChoice();
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Chip ||
        (change.kind == Change::Kind::Setting && change.setting == Setting::Frequency))
      showFrequency();
  });
}

// The subscribed function holds this window's address and the project may outlive the window, so
// the subscription has to end here.
TForm2::~TForm2() { context_.project.unsubscribe(subscription_); }

// The new words go in through the model, so a field gets its value back after its list is
// replaced. showChip must follow, as the general texts don't know the chip's own lists.
void TForm2::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form2", language, bindings_, ItemReplacement::ThroughModel);
  showChip(language);
}

// Writes the frequency as if it had been typed and presses the button, so the project receives it
// as well. For 4000000 Hz the box gets 4, and the calculator gives 1 MHz and a cycle of 1
// microsecond. Without an internal frequency the boxes stay as they are.
void TForm2::takeInternalClock() {
  // An internal oscillator has one frequency: the calculator shows its cycle.
  const int hz = context_.project.internalHz();
  if (hz <= 0) return;
  Edit1->setText(toQString(formatGeneral(hz / 1e6, regionalSeparator())));
  Button1Click();
}

// Lists are compared before they are replaced: replaceItems runs the field's selection rule again
// as after a click, which a redraw with the same items should not do.
void TForm2::showChip(UiLanguage language) {
  const Chip& chip = context_.project.chip();
  QStringList items;
  for (std::string_view item : TextCatalogue::items("Form2", chip.oscillatorItems, language))
    items.append(toQString(item));
  if (RadioGroup1OSC->items() != items) oscillator_->replaceItems(items);
  // WRT's ranges as the chip's program memory has them (8K words: a quarter, half).
  const QStringList wrt = wrtItems(chip);
  // Has to be done before placeGroups, which measures WRT's second item to choose between one row
  // and two.
  if (RadioGroup1WRT->items() != wrt) wrt_->replaceItems(wrt);

  QStringList frequencies;
  for (std::string_view item : TextCatalogue::items("Form2", "RadioGroup1IRCF", language))
    frequencies.append(toQString(item));
  // New items come without the project's selection, so the binding shows the value again after
  // setItems.
  if (RadioGroup1IRCF->items() != frequencies) {
    RadioGroup1IRCF->setItems(frequencies);
    ircf_->refresh();
  }
  RadioGroup1IRCF->setTitle(
      toQString(TextCatalogue::text("Form2", "RadioGroup1IRCF", TextKind::Caption, language)));
  // The second page names DEBUG only where the first could not hold it.
  const bool overflow = placeGroups();
  for (auto [sheet, key] :
       {std::pair<QWidget*, std::string_view>{TabSheetFusibles, "TabSheetFusibles"},
        std::pair<QWidget*, std::string_view>{TabSheetOscillateur,
                                              overflow ? "TabSheetOscillateur" : "TabSheetOscillateurSeul"}})
    TabControlFusibles->setTabText(TabControlFusibles->indexOf(sheet),
                                   toQString(TextCatalogue::text("Form2", key, TextKind::Caption, language)));
}

// Splits the chip's groups into fuses and clock fuses, tries the single box and otherwise fills
// the two pages. It can run again after any change of chip or language, since parent, columns,
// place and visibility are set anew for the groups it lays out.
bool TForm2::placeGroups() {
  const Chip& chip = context_.project.chip();
  // The fuses in the order of the box, the 16F84A's four in their places;
  // those of the clock go with the oscillator modes.
  const std::pair<RadioGroup*, Field> fuses[] = {
      {RadioGroup1CP, Field::CP},       {RadioGroup1WDT, Field::WDT},     {RadioGroup1PWRTE, Field::PWRTE},
      {RadioGroup1CPD, Field::CPD},     {RadioGroup1LVP, Field::LVP},     {RadioGroup1BOREN, Field::BOREN},
      {RadioGroup1MCLRE, Field::MCLRE}, {RadioGroup1CCPMX, Field::CCPMX}, {RadioGroup1WRT, Field::WRT},
      {RadioGroup1DEBUG, Field::DEBUG},  // on the 16F88 the second page's, after the clock

  };
  const std::pair<RadioGroup*, Field> clockFuses[] = {{RadioGroup1IESO, Field::IESO},
                                                      {RadioGroup1FCMEN, Field::FCMEN}};
  std::vector<RadioGroup*> shown;
  for (auto [group, field] : fuses)
    if (chip.has(field)) shown.push_back(group);
  std::vector<RadioGroup*> clock;
  for (auto [group, field] : clockFuses)
    if (chip.has(field)) clock.push_back(group);
  // With a single internal frequency there is nothing to choose, so the speed group needs both the
  // setting and at least two frequencies.
  const bool speeds = chip.internalFrequencies.size() > 1 && chip.has(Setting::Ircf);
  for (auto [group, field] : fuses) group->setVisible(chip.has(field));
  for (auto [group, field] : clockFuses) group->setVisible(chip.has(field));

  // Seven fuses are the most that fit: 24 + 46 * 7 + 110 = 456, exactly the 464 - 8 allowed. An
  // eighth makes 502 and calls for the pages.
  const int oneBox = 24 + kFuseStep * static_cast<int>(shown.size() + clock.size()) + kOscillatorHeight;
  if (!speeds && oneBox <= kCompactBoxHeight - 8) {
    // One box. Compact: ON and OFF side by side, the oscillator modes in two
    // columns, and the box down to the bottom of the page beside "<<" and ">>".
    TabControlFusibles->hide();
    RadioGroup1IRCF->hide();
    // The groups may come from a page. Qt hides a widget when its parent changes, hence the show()
    // after each one is placed.
    for (RadioGroup* group : shown) group->setParent(GroupBox1bitconfiguration);
    RadioGroup1OSC->setParent(GroupBox1bitconfiguration);
    // Up to three fuses keep the roomy layout: they start at 24, 96 and 168, and the oscillator at
    // 240 with a height of 140, the places given in the constructor. With six fuses the compact
    // rows end at 300 and leave the oscillator 456 - 300 = 156 pixels.
    const bool compact = shown.size() > 3;
    GroupBox1bitconfiguration->setGeometry(8, 8, 392, compact ? kCompactBoxHeight : 392);
    int y = 24;
    for (RadioGroup* group : shown) {
      group->setColumns(compact ? 2 : 1);
      group->setGeometry(compact ? QRect(8, y, 376, kFuseHeight) : QRect(8, y, 376, 64));
      group->show();
      y += compact ? kFuseStep : 72;
    }
    RadioGroup1OSC->setColumns(compact ? 2 : 1);
    RadioGroup1OSC->setGeometry(8, y, 376, compact ? kCompactBoxHeight - 8 - y : 140);
    RadioGroup1OSC->show();
    return false;
  }

  // Two pages: the fuses, then the oscillator with its speed and the clock's
  // fuses; fuses that the first page cannot hold follow on the second.
  GroupBox1bitconfiguration->setGeometry(8, 8, 392, kCompactBoxHeight);
  TabControlFusibles->setGeometry(4, 20, 384, kCompactBoxHeight - 24);
  TabControlFusibles->show();
  // The page: the widget less its tab bar and frame.
  const int pageHeight = TabControlFusibles->height() - TabControlFusibles->tabBar()->sizeHint().height() - 2;
  // Moves the group to the sheet and advances the caller's y past it with a gap of one pixel, so
  // successive calls stack the groups. The show() is needed because setParent hides the widget.
  auto put = [](QWidget* sheet, RadioGroup* group, int& y, int height) {
    group->setParent(sheet);
    group->setGeometry(2, y, 376, height);
    group->show();
    y += height + 1;
  };
  // WRT's four ranges take two rows where they are four digits long.
  const bool wideWrt = RadioGroup1WRT->items().size() == 4 && RadioGroup1WRT->items().at(1).size() > 11;
  const auto columns = [&](RadioGroup* group) { return group != RadioGroup1WRT ? 2 : wideWrt ? 2 : 4; };
  const auto height = [&](RadioGroup* group) {
    return group == RadioGroup1WRT && wideWrt ? kFuseHeight + kWrtSecondRow : kFuseHeight;
  };
  int y = 2;
  std::size_t first = 0;
  // Stops at the first group that does not fit, even if a later one is lower, so the fuses keep
  // their order across the pages. Rows follow each other by 45 pixels: with a page height of 414,
  // nine of 44 fit, the ninth ending at 406. first then marks where the second page takes over.
  for (; first < shown.size() && y + height(shown[first]) <= pageHeight; ++first) {
    shown[first]->setColumns(columns(shown[first]));
    put(TabSheetFusibles, shown[first], y, height(shown[first]));
  }
  y = 2;
  RadioGroup1OSC->setColumns(1);
  // With the speeds and both clock fuses below it, the groups start at 2, 179, 244 and 289, and
  // the first fuse left over from the other page at 334.
  put(TabSheetOscillateur, RadioGroup1OSC, y, kOscillatorColumnHeight);
  RadioGroup1IRCF->setColumns(kSpeedColumns);
  if (speeds) {
    put(TabSheetOscillateur, RadioGroup1IRCF, y, kSpeedHeight);
  } else {
    RadioGroup1IRCF->hide();
  }
  for (RadioGroup* group : clock) {
    group->setColumns(2);
    put(TabSheetOscillateur, group, y, kFuseHeight);
  }
  for (std::size_t i = first; i < shown.size(); ++i) {
    shown[i]->setColumns(columns(shown[i]));
    put(TabSheetOscillateur, shown[i], y, height(shown[i]));
  }
  return first < shown.size();
}

void TForm2::showSpeedChoice() {
  // The speed is OSCCON's while the internal oscillator runs; without it IRCF is -1.
  RadioGroup1IRCF->setEnabled(context_.project.setting(Setting::Ircf) >= 0);
}

// The dialogs are kept as plain pointers and not deleted here. Until this is called they are null,
// and the help buttons do nothing.
void TForm2::setOscillatorPictures(QDialog* rc, QDialog* ext, QDialog* quartz) {
  pictureRC_ = rc;
  pictureExt_ = ext;
  pictureQuartz_ = quartz;
}

// Goes by the system's locale and not by the window's language, so changing the language does not
// alter how a number in Edit1 is read.
char TForm2::regionalSeparator() { return decimalSeparator(QLocale::system()); }

void TForm2::Button1RCClick() { showPicture(pictureRC_); }
void TForm2::Button1extClick() { showPicture(pictureExt_); }
void TForm2::Button2quartzClick() { showPicture(pictureQuartz_); }

void TForm2::showPicture(QDialog* picture) {
  if (picture) context_.dialogs->execModal(picture);
}

// Shows the calculated texts even after an error, then offers the frequency to the project if
// there was no error and the chip keeps one. The frequency is read from the result's own text,
// with the separator it was written with.
void TForm2::Button1Click() {
  const CycleResult result = calculateCycle(windows1252Text(Edit1), regionalSeparator());
  if (result.error)
    context_.dialogs->message(this, toQString(result.error->title()), toQString(result.error->text));
  showCycle(result);
  // The project keeps the frequency for the peripherals' calculators and the
  // delays; the model refuses one that the oscillator mode contradicts.
  ProjectConfig& project = context_.project;
  if (result.error || !project.chip().has(Setting::Frequency)) return;
  const std::optional<double> mhz = readDecimal(result.edit1, regionalSeparator());
  // The project keeps whole hertz: 3.2768 MHz becomes 3276800. Rounding matters, since the product
  // in floating point can fall just below the integer. After a refusal showFrequency puts the
  // project's value back in the boxes.
  if (mhz && !project.setSetting(Setting::Frequency, static_cast<int>(std::lround(*mhz * 1e6))))
    showFrequency();
}

// The three texts come from one result, so the boxes agree with each other.
void TForm2::showCycle(const CycleResult& result) {
  Edit1->setText(toQString(result.edit1));
  Edit2->setText(toQString(result.edit2));
  Edit3->setText(toQString(result.edit3));
}

// Brings the project's frequency into the boxes without sending it back, so a change coming from
// the model cannot start another one.
void TForm2::showFrequency() {
  const ProjectConfig& project = context_.project;
  if (!project.chip().has(Setting::Frequency)) return;
  const int hz = project.setting(Setting::Frequency);
  // An unknown frequency leaves nothing of another project's in the box.
  if (hz <= 0) {
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
      if (!edit->text().isEmpty()) edit->clear();
    return;
  }
  const char separator = regionalSeparator();
  const std::optional<double> shown = readDecimal(windows1252Text(Edit1), separator);
  // The comparison is made in hertz and not on the texts: for 4000000 Hz a box that reads 4.0
  // (with the regional separator) keeps the user's writing. It also ends the round trip after
  // Button1Click, whose text already matches.
  if (shown && std::lround(*shown * 1e6) == hz) return;
  showCycle(calculateCycle(formatGeneral(hz / 1e6, separator), separator));
}

}  // namespace tavrune
