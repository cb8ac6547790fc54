#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm3 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm3(AppContext& context, QWidget* parent = nullptr);
  ~TForm3() override;

  void retranslate(UiLanguage language);

 private:
  AppContext& context_;
};

}  // namespace tavrune
