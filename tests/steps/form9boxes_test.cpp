// Step 9: what the three fields show while an error box is open, and after
// it. "Supprimer" empties name and value before it looks at the address, and
// "Créer" on a full table has no new address to show, so the typed one stays
// behind the box.

#include "stepharness.h"
#include "steps/form9.h"

namespace tavrune {

using testing_support::clickButton;
using testing_support::type;

namespace {

enum class Command { Create, Delete };

}  // namespace

class Form9BoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldsBehindAndAfterTheBox_data() {
    QTest::addColumn<int>("variables");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("typed");  // address, name, value
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("behindTheBox");
    QTest::addColumn<QStringList>("afterTheBox");

    const auto fields = [](const char* address, const char* name, const char* value) {
      return QStringList{QString::fromUtf8(address), QString::fromUtf8(name), QString::fromUtf8(value)};
    };
    const int create = static_cast<int>(Command::Create);
    const int remove = static_cast<int>(Command::Delete);

    QTest::newRow("create on a full table")
        << 68 << create << fields("3A", "extra", "00") << "Error 9.0: Adress > 4F !"
        << fields("3A", "extra", "00") << fields("", "extra", "00");
    QTest::newRow("create into the last free row, bad name")
        << 67 << create << fields("zz", "1x", "00")
        << "Error 9.2: The name contains an unauthorized character !" << fields("4F", "1x", "00")
        << fields("", "", "00");
    QTest::newRow("delete, address of one digit")
        << 3 << remove << fields("2", "compteur", "00") << "Error 9.21: Nonvalid hexadecimal adress !"
        << fields("2", "", "") << fields("", "", "");
    QTest::newRow("delete a preset") << 3 << remove << fields("0C", "W_TEMP", "XX")
                                     << "Error 9.23: Nonvalid hexadecimal adress !" << fields("0C", "", "")
                                     << fields("", "", "");
    QTest::newRow("delete beyond the last variable")
        << 3 << remove << fields("0F", "x", "01") << "Error 9.26: Hexadecimal address except limit !"
        << fields("0F", "", "") << fields("", "", "");
  }

  void fieldsBehindAndAfterTheBox() {
    QFETCH(int, variables);
    QFETCH(int, command);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, behindTheBox);
    QFETCH(QStringList, afterTheBox);

    testing_support::StepContext step;
    ProjectConfig& project = step.context.project;
    project.setNbVariables(variables);
    for (int row = 2; row < variables; ++row) {
      project.setGprName(row, "v" + std::to_string(row));
      project.setGprValue(row, "00");
    }
    const ProjectConfig before = project;
    TForm9 form(step.context);

    type(form.EditAdresse, typed[0]);
    type(form.EditNom, typed[1]);
    type(form.EditValeur, typed[2]);

    QStringList shownBehind;
    step.dialogs.whileMessageShown = [&] {
      shownBehind = {form.EditAdresse->text(), form.EditNom->text(), form.EditValeur->text()};
    };
    clickButton(static_cast<Command>(command) == Command::Create ? form.ButtonNew : form.ButtonSup);
    step.dialogs.whileMessageShown = nullptr;

    QCOMPARE(step.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(step.dialogs.lastMessage(), message);
    QCOMPARE(shownBehind, behindTheBox);
    QCOMPARE((QStringList{form.EditAdresse->text(), form.EditNom->text(), form.EditValeur->text()}),
             afterTheBox);
    QVERIFY(project == before);
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::Form9BoxesTest)
#include "form9boxes_test.moc"
