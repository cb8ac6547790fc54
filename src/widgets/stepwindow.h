#pragma once
// The frame of one wizard step: fixed size, tooltip-coloured background, the
// ">>" and "<<" buttons at their fixed places, and the title-bar buttons of
// its step. Step windows place their controls on body() at absolute pixel
// positions; body() lies under the menu bar when the window has one.
// Shown, a step takes the keyboard focus on its first control; Tab follows
// the reading order of the controls, and the focused one is always marked.

#include "widgets/windowplacement.h"

#include <QWidget>

#include <vector>

class QMenuBar;
class QPushButton;

namespace tavrune {

class StepWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 696;
  static constexpr int kHeight = 480;
  static constexpr int kFirstStepHeight = 500;
  static constexpr int kLastStep = 11;

  // step 1 to 11: decides the size, the buttons and the title-bar buttons.
  explicit StepWindow(int step, QWidget* parent = nullptr);

  int step() const { return step_; }
  QWidget* body() const { return body_; }

  // Puts the menu bar at the top and takes ownership; body() moves below it.
  void setMenuBar(QMenuBar* menuBar);

  // ">>", nullptr on the last step; "<<", nullptr on step 1.
  QPushButton* Button1suivant = nullptr;
  QPushButton* Button2precedant = nullptr;

 signals:
  void nextClicked();
  void previousClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  // Tab again in reading order, for a window whose shown controls change
  // while it is on screen (the pages of a tab widget).
  void orderTabStops();
  // Only step 1 can be closed; the others have no close command at all.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls of body() that can take the focus, in reading order.
  std::vector<QWidget*> readingOrder() const;
  void takeKeyboardFocus();

  int step_;
  QWidget* body_;
  WindowPlacement placement_;
};

}  // namespace tavrune
