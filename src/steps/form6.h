#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm6 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm6(AppContext& context, QWidget* parent = nullptr);
  ~TForm6() override;

  void retranslate(UiLanguage language);
  void setPinDiagram(QDialog* window);

 private:
  AppContext& context_;
  QDialog* pinDiagram_ = nullptr;
};

}  // namespace tavrune
