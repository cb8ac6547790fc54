#pragma once
// The MSSP's page of step 3 bis, on the chips that have one (16F876A,
// 16F877A): its mode, SPI's clock edge, idle level and sampling, the I2C
// master's rate calculator, and the pins the mode takes, bound to the
// model's settings. The page lives in the step's tab widget while the box does.

#include <QString>

#include <string_view>
#include <vector>

#include "steps/appcontext.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace tavrune {

class EditTextGuard;
class SettingBinding;

class MsspBox {
 public:
  // Appends its page to tabs.
  MsspBox(AppContext& context, QTabWidget* tabs);
  ~MsspBox();
  MsspBox(const MsspBox&) = delete;
  MsspBox& operator=(const MsspBox&) = delete;

  // The captions and the modes' items in the language, the bound controls
  // showing their settings again.
  void applyItems(UiLanguage language);
  // Which controls can be used, the bit rate, SSPADD and the pins, from the model.
  void showResults();

  QWidget* TabSheetMSSP;
  QLabel* LabelSspMode;
  QComboBox* ComboSspMode;
  QLabel* LabelSspPins;
  QGroupBox* GroupBoxSpi;
  QCheckBox* CheckBoxCkp;
  QCheckBox* CheckBoxCke;
  QCheckBox* CheckBoxSmp;
  QLabel* LabelSpiRate;
  QGroupBox* GroupBoxI2c;
  QLabel* LabelI2cRate;
  QComboBox* ComboI2cRate;
  QLabel* LabelI2cResult;
  QLabel* LabelI2cNote;

 private:
  QString text(std::string_view key) const;
  QString filled(std::string_view key, std::initializer_list<std::string_view> values) const;
  void onRateTyped(const QString& typed);
  void showSpi();
  void showI2c();
  void showPins();

  AppContext& context_;
  QTabWidget* tabs_;
  std::vector<SettingBinding*> bindings_;
  EditTextGuard* rateGuard_ = nullptr;
  // The rate typed is not one the model takes: the field keeps it, the page says why.
  bool rateRefused_ = false;
};

}  // namespace tavrune
