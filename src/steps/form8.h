#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm8 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm8(AppContext& context, QWidget* parent = nullptr);
  ~TForm8() override;

  void retranslate(UiLanguage language);
  void setInterruptLogic(QDialog* window);

 private:
  AppContext& context_;
  QDialog* interruptLogic_ = nullptr;
};

}  // namespace tavrune
