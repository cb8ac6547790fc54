#include "widgets/stepwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrune {

namespace {

constexpr QSize kButtonSize(75, 25);

Qt::WindowFlags flagsFor(int step) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (step == 1) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  return flags;
}

QPushButton* makeButton(const char* name, const QString& caption, QPoint topLeft, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  button->setGeometry(QRect(topLeft, kButtonSize));
  return button;
}

}  // namespace

StepWindow::StepWindow(int step, QWidget* parent)
    : QWidget(parent, flagsFor(step)), step_(step), body_(new QWidget(this)) {
  setFixedSize(kWidth, step == 1 ? kFirstStepHeight : kHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(body_);

  QPalette palette = body_->palette();
  palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
  body_->setPalette(palette);
  body_->setAutoFillBackground(true);

  if (step < kLastStep) {
    Button1suivant =
        makeButton("Button1suivant", QStringLiteral(">>"), QPoint(600, step == 1 ? 400 : 408), body_);
    connect(Button1suivant, &QPushButton::clicked, this, &StepWindow::nextClicked);
  }
  if (step > 1) {
    Button2precedant = makeButton("Button2precedant", QStringLiteral("<<"), QPoint(520, 408), body_);
    connect(Button2precedant, &QPushButton::clicked, this, &StepWindow::previousClicked);
  }
}

void StepWindow::setMenuBar(QMenuBar* menuBar) {
  menuBar->setParent(this);
  layout()->setMenuBar(menuBar);
}

void StepWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) placement_.beforeShow(this);
  QWidget::showEvent(event);
}

void StepWindow::closeEvent(QCloseEvent* event) {
  if (step_ == 1) {
    QWidget::closeEvent(event);
    return;
  }
  event->ignore();
}

}  // namespace tavrune
