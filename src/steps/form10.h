#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm10 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm10(AppContext& context, QWidget* parent = nullptr);
  ~TForm10() override;

  void retranslate(UiLanguage language);

 private:
  AppContext& context_;
};

}  // namespace tavrune
