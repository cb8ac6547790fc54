#pragma once
// Step 3 bis: the peripherals of the chips that have them, one tab each
// (USART, Timer1, Timer2 and CCP1, CCP2 where the chip has it, comparators
// and the voltage reference, the ADC and the parallel slave port where the
// chip has them).
// Every control is bound to one of the model's settings; the calculators
// are the core's pure functions: the window reads the wanted values from
// its fields, writes the results into the settings as a click would, and
// shows, live from the model, what the settings give at the project's
// frequency (kept in the project by step 2).

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tavrune {

class CcpBox;
class MsspBox;
class EditTextGuard;
class PcfgBinding;
class RadioGroup;
class SettingBinding;

class TForm3bis : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm3bis(AppContext& context, QWidget* parent = nullptr);
  ~TForm3bis() override;

  void retranslate(UiLanguage language);
  // The MSSP's page, on a chip that has one; nullptr otherwise.
  MsspBox* msspBox() const { return msspBox_.get(); }

  QTabWidget* TabControlPeripheriques;
  QLabel* LabelFrequence;

  QWidget* TabSheetUSART;
  RadioGroup* RadioGroupUsart;
  RadioGroup* RadioGroupUsartBits;
  QCheckBox* CheckBoxTxen;
  QCheckBox* CheckBoxCren;
  QLabel* LabelUsartPins;
  QGroupBox* GroupBoxBaud;
  QLabel* LabelBaud;
  QComboBox* ComboBaud;
  RadioGroup* RadioGroupBrgh;
  QLabel* LabelUsartResult;
  QLabel* LabelUsartNote;

  QWidget* TabSheetTimer1;
  RadioGroup* RadioGroupTimer1;
  RadioGroup* RadioGroupT1ckps;
  QCheckBox* CheckBoxT1sync;
  QLabel* LabelTmr1;
  QSpinBox* SpinTmr1;
  QLabel* LabelTimer1Overflow;
  QGroupBox* GroupBoxTimer1Calc;
  QLabel* LabelTimer1Period;
  QLineEdit* EditTimer1Period;
  QPushButton* ButtonTimer1Calc;
  QLabel* LabelTimer1Clock;
  QLineEdit* EditTimer1Clock;
  QLabel* LabelTimer1Result;

  QWidget* TabSheetTimer2;
  QGroupBox* GroupBoxTimer2;
  QCheckBox* CheckBoxTmr2on;
  RadioGroup* RadioGroupT2ckps;
  QLabel* LabelToutps;
  QComboBox* ComboToutps;
  QLabel* LabelPr2;
  QSpinBox* SpinPr2;
  QLabel* LabelTimer2Match;
  QLabel* LabelTimer2Period;
  QLineEdit* EditTimer2Period;
  QPushButton* ButtonTimer2Calc;
  QLabel* LabelTimer2Result;
  QGroupBox* GroupBoxCcp1;
  QLabel* LabelCcp1Mode;
  QComboBox* ComboCcp1;
  QLabel* LabelCcpr1;
  QSpinBox* SpinCcpr1;
  QLabel* LabelCcp1Note;
  QLabel* LabelPwmFrequency;
  QLineEdit* EditPwmFrequency;
  QLabel* LabelPwmDuty;
  QLineEdit* EditPwmDuty;
  QPushButton* ButtonPwmCalc;
  QLabel* LabelPwmResult;

  QWidget* TabSheetComparateurs;
  QGroupBox* GroupBoxCmcon;
  QLabel* LabelCm;
  QComboBox* ComboCm;
  QLabel* LabelCmDescription;
  QCheckBox* CheckBoxCis;
  QCheckBox* CheckBoxC1inv;
  QCheckBox* CheckBoxC2inv;
  QGroupBox* GroupBoxVrcon;
  QCheckBox* CheckBoxVren;
  QCheckBox* CheckBoxVroe;
  QLabel* LabelVroeNote;
  RadioGroup* RadioGroupVrr;
  QLabel* LabelVr;
  QSpinBox* SpinVr;
  QLabel* LabelVrefWanted;
  QLineEdit* EditVref;
  QLabel* LabelVdd;
  QLineEdit* EditVdd;
  QPushButton* ButtonVrefCalc;
  QLabel* LabelVrefResult;

  // The ADC, on a chip that has one (the 16F88).
  QWidget* TabSheetADC;
  QGroupBox* GroupBoxAdcInputs;
  QCheckBox* CheckBoxAdon;
  QLabel* LabelAnsel;
  std::vector<QCheckBox*> CheckBoxAn;  // AN0 to AN7, CheckBoxAn0 ..., those the chip lacks hidden
  QLabel* LabelAdcChannel;
  QComboBox* ComboAdcChannel;
  QLabel* LabelAnselValue;
  QGroupBox* GroupBoxAdcConversion;
  QLabel* LabelAdcClock;
  QComboBox* ComboAdcClock;
  QLabel* LabelAdcTad;
  RadioGroup* RadioGroupAdfm;
  RadioGroup* RadioGroupVcfg;
  // Where one code of ADCON1's PCFG picks the analog pins and the
  // references together (the 16F876A/877A): the list of the chip's codes
  // stands for ANSEL's boxes and the references, and the channels are the
  // code's inputs.
  QLabel* LabelPcfg;
  QListWidget* ListPcfg;

  // The parallel slave port, a page only on a chip that has it (the 16F877A).
  QWidget* TabSheetPSP;
  QGroupBox* GroupBoxPsp;
  QCheckBox* CheckBoxPspmode;
  QLabel* LabelPspNote;

 private:
  // The item lists of the catalogue, the bound controls showing their settings again.
  void applyItems(UiLanguage language);
  // The live results, the notes and which controls can be used, from the model.
  void showResults();
  void showUsart();
  void showTimer1();
  void showTimer2();
  void showComparators();
  void showAdc();
  // The ADC page's controls for the chip's analog select: ANSEL's boxes, or the list of PCFG codes.
  void placeAdc(bool pcfg);
  // The PCFG list's items and the channels offered, where they changed.
  void showPcfgItems();
  // The ADC page's inputs: ANSEL's boxes or the PCFG list; false while the ADC is off.
  bool showAnselInputs();
  bool showPcfgInputs();
  // The TAD the clock chosen gives at the project's frequency.
  void showAdcClock();
  // The PSP's page in the tabs on a chip with the PSP, its check box and what it takes.
  void showPsp();
  // The texts that name a pin where the chip table puts it.
  void showPinNames();
  // The voltage reference's texts name the chip's register and bits.
  void showReferenceNames();
  // One CCP box per module of the chip, the first on the Timer2 page.
  void makeCcpBoxes();
  // The CCP boxes' modules, their registers and their pages' captions.
  void showCcpNames();
  // The MSSP's page while the chip has the peripheral.
  void makeMsspBox();
  void onBaudTyped(const QString& text);
  void ButtonTimer1CalcClick();
  void ButtonTimer2CalcClick();
  void ButtonVrefCalcClick();
  // The catalogue text of this window in the language in force, filled.
  QString text(std::string_view key) const;
  QString filled(std::string_view key, std::initializer_list<std::string_view> values) const;
  // The VREF calculator's message for a VDD outside the chip's range.
  QString badVoltage() const;
  // The project's frequency in Hz, 0 while unknown; what Timer1 counts (0 unknown).
  double fosc() const;
  double timer1Clock() const;

  AppContext& context_;
  std::vector<SettingBinding*> bindings_;
  PcfgBinding* pcfgBinding_ = nullptr;
  SettingBinding* channelBinding_ = nullptr;
  int adcLayout_ = -1;  // placeAdc's last: 1 the PCFG list, 0 ANSEL's boxes
  std::vector<std::unique_ptr<CcpBox>> ccpBoxes_;
  std::unique_ptr<MsspBox> msspBox_;
  // The PSP's page while it is out of the tabs, so that it is no child of a chip without it.
  std::unique_ptr<QWidget> pspPage_;
  EditTextGuard* baudGuard_ = nullptr;
  // The rate typed is not one the model takes: the field keeps it, the page says why.
  bool baudRefused_ = false;
  int subscription_ = 0;
};

}  // namespace tavrune
