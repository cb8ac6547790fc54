#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm9 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm9(AppContext& context, QWidget* parent = nullptr);
  ~TForm9() override;

  void retranslate(UiLanguage language);

 private:
  AppContext& context_;
};

}  // namespace tavrune
