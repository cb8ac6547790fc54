#pragma once
// A captioned group of exclusive radio buttons, one per item, stacked top to
// bottom. The item list can be replaced at run time (language switch), the
// selection can be "none" (-1), and only a user's choice of an item that was
// not already selected is reported, so code that sets the selection from the
// model never runs the model's rules a second time. A choice is the same
// whichever way the user makes it: a click, Space, an arrow key, or the
// toggle or press action of an assistive tool. The group is one Tab stop.

#include <QColor>
#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QGridLayout;

namespace tavrune {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(QWidget* parent = nullptr);
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

  // Replaces every item; afterwards nothing is selected.
  void setItems(const QStringList& items);
  QStringList items() const;
  int count() const;

  // -1, or an index out of range, selects nothing. Emits nothing.
  void setSelection(int index);
  int selection() const { return selection_; }

  // Colour and weight of the item texts; a disabled group still greys them.
  void setItemStyle(const QColor& colour, bool bold);

  // Items in rows of that many, left to right; 1 (the default) stacks them.
  void setColumns(int columns);

  // The radio button of an item, nullptr out of range.
  QRadioButton* button(int index) const;

 signals:
  // The user chose an item that was not selected before.
  void itemChosen(int index);

 private:
  void applyStyle(QRadioButton* button) const;
  void placeButtons();
  void onButtonToggled(int index, bool checked);
  // Tab enters the group at its selected item, or at the first one.
  void placeTabStop();

  QButtonGroup* group_;
  QGridLayout* layout_;
  int columns_ = 1;
  std::vector<QRadioButton*> buttons_;
  int selection_ = -1;
  QColor itemColour_;
  bool itemBold_ = false;
};

}  // namespace tavrune
