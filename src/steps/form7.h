#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm7 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm7(AppContext& context, QWidget* parent = nullptr);
  ~TForm7() override;

  void retranslate(UiLanguage language);

 private:
  AppContext& context_;
};

}  // namespace tavrune
