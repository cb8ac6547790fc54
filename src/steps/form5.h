#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm5 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm5(AppContext& context, QWidget* parent = nullptr);
  ~TForm5() override;

  void retranslate(UiLanguage language);

 private:
  AppContext& context_;
};

}  // namespace tavrune
