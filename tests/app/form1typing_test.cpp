// Step 1: typing inside a text that is already there. Each key writes the
// model, and the model tells the window back; the field must not take that
// echo as a new text, which would throw the cursor to the end of the line.

#include "appfixture.h"

#include "widgets/text1252.h"

#include <QLineEdit>

namespace tavrune {

using testing_support::Program;
using testing_support::typeText;

namespace {

QLineEdit* fieldOf(const TForm1& form, TextField field) {
  switch (field) {
    case TextField::ProjectName:
      return form.EditNom;
    case TextField::Author:
      return form.EditAuteur;
    case TextField::Date:
      return form.EditDate;
  }
  return nullptr;
}

}  // namespace

class Form1TypingTest : public QObject {
  Q_OBJECT

 private slots:
  void typingInTheMiddleKeepsTheCursorAfterEachKey_data() {
    QTest::addColumn<TextField>("field");
    QTest::addColumn<bool>("fromProject");  // the text came from the project, not from the keyboard
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("after");

    QTest::newRow("name, typed, middle") << TextField::ProjectName << false << "blink" << 2 << "X"
                                         << "Y"
                                         << "blXYink";
    QTest::newRow("name, typed, start") << TextField::ProjectName << false << "blink" << 0 << "a"
                                        << "b"
                                        << "abblink";
    QTest::newRow("name, from the project, accented letters")
        << TextField::ProjectName << true << "compteur" << 4 << QStringLiteral("\u00E9")
        << QStringLiteral("\u00E8") << QStringLiteral("comp\u00E9\u00E8teur");
    QTest::newRow("author, typed, middle") << TextField::Author << false << "student" << 3 << "-"
                                           << "_"
                                           << "stu-_dent";
    QTest::newRow("date, from the project, middle") << TextField::Date << true << "03/12/2007" << 3 << "0"
                                                    << "1"
                                                    << "03/0112/2007";
  }

  void typingInTheMiddleKeepsTheCursorAfterEachKey() {
    QFETCH(TextField, field);
    QFETCH(bool, fromProject);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, after);

    Program program;
    TForm1& form = program.form1();
    ProjectConfig& project = program.context.project;
    if (fromProject) project.setText(field, *toWindows1252(before));
    form.Nouveau1->trigger();
    QLineEdit* edit = fieldOf(form, field);
    QVERIFY(edit->isEnabled());
    if (!fromProject) typeText(edit, before);
    QCOMPARE(edit->text(), before);

    // Where a person puts the cursor: Home, then right arrows.
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < cursor; ++i) QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(edit->cursorPosition(), cursor);

    typeText(edit, first);
    QCOMPARE(edit->cursorPosition(), cursor + 1);
    typeText(edit, second);
    QCOMPARE(edit->cursorPosition(), cursor + 2);
    QCOMPARE(edit->text(), after);
    QCOMPARE(toQString(project.text(field)), after);
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::Form1TypingTest)
#include "form1typing_test.moc"
