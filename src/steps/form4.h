#pragma once
// Step 4: the direction of each pin of port A. A pin that becomes an output
// enables its level group in step 5; the rule lives in the model.

#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tavrune {

class ChoiceBinding;
class PortPins;
class RadioGroup;

class TForm4 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm4(AppContext& context, QWidget* parent = nullptr);
  ~TForm4() override;

  void retranslate(UiLanguage language);
  // The pin diagram that "Brochage" opens.
  void setPinDiagram(QDialog* window);

 signals:
  // "Brochage" on a chip that the pin diagram does not show.
  void pinViewRequested();

 public:
  QGroupBox* GroupBox1TRISA;
  // RA7 to RA5: on the chips that have them.
  RadioGroup* RadioGroup1RA7;
  RadioGroup* RadioGroup1RA6;
  RadioGroup* RadioGroup1RA5;
  RadioGroup* RadioGroup1RA4;
  RadioGroup* RadioGroup1RA3;
  RadioGroup* RadioGroup1RA2;
  RadioGroup* RadioGroup1RA1;
  RadioGroup* RadioGroup1RA0;
  QLabel* Label1;
  // Beside RA4 on the family: its output is open drain.
  QLabel* LabelRA4note;
  QPushButton* Button1brochage;

 private:
  void Button1brochageClick();
  void showNote(UiLanguage language);

  AppContext& context_;
  std::vector<ChoiceBinding*> bindings_;
  PortPins* pins_ = nullptr;
  int subscription_ = 0;
  QDialog* pinDiagram_ = nullptr;
};

}  // namespace tavrune
