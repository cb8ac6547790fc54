#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm4 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm4(AppContext& context, QWidget* parent = nullptr);
  ~TForm4() override;

  void retranslate(UiLanguage language);
  void setPinDiagram(QDialog* window);

 private:
  AppContext& context_;
  QDialog* pinDiagram_ = nullptr;
};

}  // namespace tavrune
