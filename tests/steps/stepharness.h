#pragma once
// What the step-window tests share: one project with fake dialogs, clicks
// where a person would make them, and reading what a radio group shows from
// its buttons rather than from its own bookkeeping.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string_view>

#include "steps/appcontext.h"
#include "support/fakedialogs.h"
#include "catalogue/textcatalogue.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

namespace tavrune::testing_support {

// The context outlives the windows built on it: declare it first.
struct StepContext {
  FakeDialogService dialogs;
  AppContext context;
  StepContext() { context.dialogs = &dialogs; }
};

// On the round indicator, as a person clicks; a disabled button ignores it.
inline void clickItem(RadioGroup* group, int item) {
  QRadioButton* button = group->button(item);
  QVERIFY2(button, qPrintable(group->objectName()));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void clickButton(QPushButton* button) {
  QVERIFY(button);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces the field's text by typing, as a person would, one key per
// character (characters beyond Latin-1 as key events that carry their text).
inline void type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  for (const QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(edit, character.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
  }
}

// The checked item, -1 when none; fails when more than one is checked.
inline int shown(const RadioGroup* group) {
  int checked = -1;
  for (int i = 0; i < group->count(); ++i) {
    if (!group->button(i)->isChecked()) continue;
    if (checked != -1) return -2;
    checked = i;
  }
  return checked;
}

inline QString caption(std::string_view window, std::string_view control, UiLanguage language) {
  return toQString(TextCatalogue::text(window, control, TextKind::Caption, language));
}

inline QStringList catalogueItems(std::string_view window, std::string_view control, UiLanguage language) {
  QStringList items;
  for (std::string_view item : TextCatalogue::items(window, control, language)) items.append(toQString(item));
  return items;
}

}  // namespace tavrune::testing_support
