#pragma once
// Step 2: the configuration fuses, the oscillator pictures and the cycle
// calculator. The calculator's three texts belong to this window; on a chip
// with peripherals its frequency, once calculated, is the project's too.

#include <vector>

#include "rules/cyclecalculator.h"
#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tavrune {

class ChoiceBinding;
class RadioGroup;
class SettingBinding;

class TForm2 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm2(AppContext& context, QWidget* parent = nullptr);
  ~TForm2() override;

  void retranslate(UiLanguage language);
  // The pictures the help buttons open, in the order of the buttons.
  void setOscillatorPictures(QDialog* rc, QDialog* ext, QDialog* quartz);

  // The separator the calculator reads and writes: the system's regional one.
  static char regionalSeparator();

  QGroupBox* GroupBox1bitconfiguration;
  RadioGroup* RadioGroup1CP;
  RadioGroup* RadioGroup1WDT;
  RadioGroup* RadioGroup1PWRTE;
  RadioGroup* RadioGroup1OSC;
  // The fuses of the family, shown on the chips that have them.
  RadioGroup* RadioGroup1CPD;
  RadioGroup* RadioGroup1LVP;
  RadioGroup* RadioGroup1BOREN;
  RadioGroup* RadioGroup1MCLRE;
  // The 16F87's and 16F88's: the rest of CONFIG1, CONFIG2, and OSCCON's
  // IRCF, the internal oscillator's speed. Too many for one box, they share
  // it in two pages, the oscillator's on the second.
  RadioGroup* RadioGroup1CCPMX;
  RadioGroup* RadioGroup1WRT;
  RadioGroup* RadioGroup1DEBUG;
  RadioGroup* RadioGroup1IESO;
  RadioGroup* RadioGroup1FCMEN;
  RadioGroup* RadioGroup1IRCF;
  QTabWidget* TabControlFusibles;
  QWidget* TabSheetFusibles;
  QWidget* TabSheetOscillateur;
  QGroupBox* GroupBoxschemaOSC;
  QPushButton* Button1RC;
  QPushButton* Button1ext;
  QPushButton* Button2quartz;
  QGroupBox* GroupBox1cycle;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QPushButton* Button1;

 private:
  // The chip's fuses and oscillator modes, placed to fit the box.
  void showChip(UiLanguage language);
  // Where each group goes: the one box, or the pages when the chip has too many.
  // Whether fuses went on the oscillator's page.
  bool placeGroups();
  // The speed can be chosen while the internal oscillator is.
  void showSpeedChoice();
  void takeInternalClock();
  void Button1RCClick();
  void Button1extClick();
  void Button2quartzClick();
  void Button1Click();
  void showCycle(const CycleResult& result);
  // The project's frequency in the calculator, on a chip that keeps one.
  void showFrequency();
  void showPicture(QDialog* picture);

  AppContext& context_;
  std::vector<ChoiceBinding*> bindings_;
  ChoiceBinding* wrt_ = nullptr;
  ChoiceBinding* oscillator_ = nullptr;
  SettingBinding* ircf_ = nullptr;
  int subscription_ = 0;
  QDialog* pictureRC_ = nullptr;
  QDialog* pictureExt_ = nullptr;
  QDialog* pictureQuartz_ = nullptr;
};

}  // namespace tavrune
