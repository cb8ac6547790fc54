#pragma once
// Answers the real Qt message boxes of a test: watches for a modal box,
// records what it shows and clicks the button with the given caption.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace tavrune::testing_support {

class BoxAnswerer : public QObject {
 public:
  struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
  };

  explicit BoxAnswerer(QString answer) : answer_(std::move(answer)) {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(5);
  }

  std::vector<Seen> seen;

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    Seen shown{box->windowTitle(), box->text(), box->icon(), {}};
    QAbstractButton* chosen = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      shown.buttons << button->text();
      if (button->text() == answer_) chosen = button;
    }
    shown.buttons.sort();
    seen.push_back(shown);
    // A box without the expected button is closed anyway, so that no test waits.
    if (chosen) {
      chosen->click();
    } else {
      box->done(QDialog::Rejected);
    }
  }

  QString answer_;
  QTimer timer_;
};

}  // namespace tavrune::testing_support
