#pragma once

#include "app/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;

namespace tavrune {

class TForm2 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm2(AppContext& context, QWidget* parent = nullptr);
  ~TForm2() override;

  void retranslate(UiLanguage language);
  // The three oscillator pictures the help buttons open, in the order RC, ext, quartz.
  void setOscillatorPictures(QDialog* rc, QDialog* ext, QDialog* quartz);

 private:
  AppContext& context_;
  QDialog* pictureRC_ = nullptr;
  QDialog* pictureExt_ = nullptr;
  QDialog* pictureQuartz_ = nullptr;
};

}  // namespace tavrune
