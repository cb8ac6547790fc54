#include "widgets/stepwindow.h"

#include "widgets/accessiblenames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

// One widget of a container in reading order: a control that takes the focus,
// or a box whose controls are read together before the next one.
struct Block {
  QWidget* widget;
  QRect place;
};

void readInto(QWidget* container, std::vector<QWidget*>& order);

bool holdsControl(const QWidget* widget) {
  if (widget->focusPolicy() != Qt::NoFocus) return true;
  for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && !child->isHidden() && holdsControl(child)) return true;
  }
  return false;
}

// Reading order of the blocks of one container: bands that no block crosses
// from top to bottom, in each band columns that no block crosses from left to
// right, and so on down, so that a column of boxes beside another is read
// box by box and not line by line across both.
void orderBlocks(std::vector<Block> blocks, std::vector<QWidget*>& order) {
  if (blocks.size() > 1) {
    for (const bool across : {true, false}) {
      const auto start = [across](const Block& b) { return across ? b.place.top() : b.place.left(); };
      const auto end = [across](const Block& b) {
        return across ? b.place.top() + b.place.height() : b.place.left() + b.place.width();
      };
      std::stable_sort(blocks.begin(), blocks.end(),
                       [&](const Block& a, const Block& b) { return start(a) < start(b); });
      std::vector<std::vector<Block>> parts(1);
      int reach = end(blocks.front());
      parts.back().push_back(blocks.front());
      for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (start(blocks[i]) >= reach) parts.emplace_back();
        parts.back().push_back(blocks[i]);
        reach = std::max(reach, end(blocks[i]));
      }
      if (parts.size() > 1) {
        for (std::vector<Block>& part : parts) orderBlocks(std::move(part), order);
        return;
      }
    }
    // Overlapping blocks: top to bottom, then left to right.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
      if (a.place.top() != b.place.top()) return a.place.top() < b.place.top();
      return a.place.left() < b.place.left();
    });
  }
  for (const Block& block : blocks) {
    if (block.widget->focusPolicy() != Qt::NoFocus) {
      order.push_back(block.widget);
    } else {
      readInto(block.widget, order);
    }
  }
}

void readInto(QWidget* container, std::vector<QWidget*>& order) {
  // The items of a radio group get their places from its layout.
  if (QLayout* layout = container->layout()) layout->activate();
  std::vector<Block> blocks;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->isHidden() || !holdsControl(child)) continue;
    blocks.push_back({child, child->geometry()});
  }
  orderBlocks(std::move(blocks), order);
}

}  // namespace

StepWindow::StepWindow(int step, QWidget* parent)
    : QWidget(parent, flagsFor(step)), step_(step), body_(new QWidget(this)) {
  setFixedSize(kWidth, step == 1 ? kFirstStepHeight : kHeight);
  installGroupBoxNames();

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
  if (!event->spontaneous()) takeKeyboardFocus();
}

std::vector<QWidget*> StepWindow::readingOrder() const {
  std::vector<QWidget*> order;
  readInto(body_, order);
  return order;
}

void StepWindow::orderTabStops() {
  const std::vector<QWidget*> order = readingOrder();
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void StepWindow::takeKeyboardFocus() {
  orderTabStops();
  const std::vector<QWidget*> order = readingOrder();
  const auto first = std::find_if(order.begin(), order.end(), [](const QWidget* control) {
    return control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  });
  if (first != order.end()) (*first)->setFocus(Qt::OtherFocusReason);
  // Mark the focused control from the start, not only after the first Tab:
  // the styles frame a focused button only after a move by the keyboard, and
  // Qt forgets the last such move each time a window is shown.
  setAttribute(Qt::WA_KeyboardFocusChange);
  activateWindow();
}

void StepWindow::closeEvent(QCloseEvent* event) {
  if (step_ == 1) {
    QWidget::closeEvent(event);
    return;
  }
  event->ignore();
}

}  // namespace tavrune
