// Step 9: what the three fields show while an error box is open, and after
// it. "Supprimer" empties name and value before it looks at the address, and
// "Créer" on a full table has no new address to show, so the typed one stays
// behind the box. A name the assembler takes for something else is refused
// like a name already used, with the reason on a second line in the
// interface language.

#include "stepharness.h"
#include "steps/form9.h"

namespace tavrune {

using testing_support::clickButton;
using testing_support::type;

namespace {

// The data table carries the command as an int, and the test casts it back before choosing the
// button to click.
enum class Command { Create, Modify, Delete };

}  // namespace

// Each row runs one refused command on a fresh form and compares the three fields twice: while the
// message is open, and after the click has returned.
class Form9BoxesTest : public QObject {
  Q_OBJECT

 private slots:
  // The three list columns hold address, name and value in that order, because the test reads them
  // by index and compares whole lists.
  void fieldsBehindAndAfterTheBox_data() {
    QTest::addColumn<int>("variables");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("typed");  // address, name, value
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("behindTheBox");
    QTest::addColumn<QStringList>("afterTheBox");

    const auto fields = [](const char* address, const char* name, const char* value) {
      return QStringList{QString::fromUtf8(address), QString::fromUtf8(name), QString::fromUtf8(value)};
    };
    const int create = static_cast<int>(Command::Create);
    const int modify = static_cast<int>(Command::Modify);
    const int remove = static_cast<int>(Command::Delete);
    const UiLanguage fr = UiLanguage::French;
    const UiLanguage en = UiLanguage::English;

    // Rows start at 0C, so 68 variables end at 12 + 67 = 79, which is 4F. There is no free address
    // to write over the typed 3A, which stays behind the box and is emptied after it, while name
    // and value remain.
    QTest::newRow("create on a full table")
        << 68 << en << create << fields("3A", "extra", "00") << "Error 9.0: Adress > 4F !"
        << fields("3A", "extra", "00") << fields("", "extra", "00");
    // With 67 variables the next address is 12 + 67 = 79, so 4F has already replaced the typed
    // "zz" when the name is refused.
    QTest::newRow("create into the last free row, bad name")
        << 67 << en << create << fields("zz", "1x", "00")
        << "Error 9.2: The name contains an unauthorized character !" << fields("4F", "1x", "00")
        << fields("", "", "00");
    // Name and value are already empty behind the box; the refused address stays readable there
    // and goes once the box is closed.
    QTest::newRow("delete, address of one digit")
        << 3 << en << remove << fields("2", "compteur", "00") << "Error 9.21: Nonvalid hexadecimal adress !"
        << fields("2", "", "") << fields("", "", "");
    QTest::newRow("delete a preset") << 3 << en << remove << fields("0C", "W_TEMP", "XX")
                                     << "Error 9.23: Nonvalid hexadecimal adress !" << fields("0C", "", "")
                                     << fields("", "", "");
    // Three variables occupy 0C to 0E, so 0F is well formed but one past the last row. That gives
    // 9.26 and not the invalid-address message.
    QTest::newRow("delete beyond the last variable")
        << 3 << en << remove << fields("0F", "x", "01") << "Error 9.26: Hexadecimal address except limit !"
        << fields("0F", "", "") << fields("", "", "");

    // An empty address is filled with the next free one, 12 + 3 = 15 or 0F, before the name is
    // refused. Afterwards address and name are emptied and the value 05 is kept for another try.
    QTest::newRow("create, a register, French")
        << 3 << fr << create << fields("", "PORTA", "05")
        << QString::fromUtf8("Error 9.27: Nom réservé par l'assembleur !\nPORTA : registre du PIC 16F84A")
        << fields("0F", "PORTA", "05") << fields("", "", "05");
    QTest::newRow("create, a bit, English")
        << 3 << en << create << fields("", "RP0", "05")
        << "Error 9.27: Name reserved by the assembler !\nRP0: a bit of a register of the PIC 16F84A"
        << fields("0F", "RP0", "05") << fields("", "", "05");
    QTest::newRow("create, an instruction in capitals")
        << 3 << en << create << fields("", "MOVLW", "05")
        << "Error 9.27: Name reserved by the assembler !\nMOVLW: an instruction"
        << fields("0F", "MOVLW", "05") << fields("", "", "05");
    // A refused modify keeps the address 0E after the box, unlike a refused create, so the same
    // row can be tried again with a new name.
    QTest::newRow("modify, a directive, French")
        << 3 << fr << modify << fields("0E", "cblock", "07")
        << QString::fromUtf8("Error 9.28: Nom réservé par l'assembleur !\ncblock : directive de l'assembleur")
        << fields("0E", "cblock", "07") << fields("0E", "", "07");
    // The interface is English here and the label is French: a label is refused whichever language
    // the interface shows.
    QTest::newRow("modify, a label of the other language's source")
        << 3 << en << modify << fields("0E", "debut_programme", "07")
        << "Error 9.28: Name reserved by the assembler !\ndebut_programme: a label of the generated source"
        << fields("0E", "debut_programme", "07") << fields("0E", "", "07");
    // W_TEMP already names the preset at 0C, so the duplicate check answers with 9.17, which has
    // no second line.
    QTest::newRow("modify, a name already used comes first")
        << 3 << en << modify << fields("0E", "W_TEMP", "07") << "Error 9.17: Name already used !"
        << fields("0E", "W_TEMP", "07") << fields("0E", "", "07");
  }

  void fieldsBehindAndAfterTheBox() {
    QFETCH(int, variables);
    QFETCH(UiLanguage, language);
    QFETCH(int, command);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, behindTheBox);
    QFETCH(QStringList, afterTheBox);

    testing_support::StepContext step;
    step.context.language = language;
    ProjectConfig& project = step.context.project;
    project.setNbVariables(variables);
    // Rows 0 and 1 keep the presets, so filling starts at row 2. With three variables this gives
    // one user row, v2 at 0E, the one the modify rows aim at.
    for (int row = 2; row < variables; ++row) {
      project.setGprName(row, "v" + std::to_string(row));
      project.setGprValue(row, "00");
    }
    // Copied before the form exists, so the last check also catches a change made by building the
    // form or typing in it.
    const ProjectConfig before = project;
    TForm9 form(step.context);

    type(form.EditAdresse, typed[0]);
    type(form.EditNom, typed[1]);
    type(form.EditValeur, typed[2]);

    QStringList shownBehind;
    // The fields have to be read from inside the message callback, since clickButton returns after
    // the box is closed. If no box opens, shownBehind stays empty.
    step.dialogs.whileMessageShown = [&] {
      shownBehind = {form.EditAdresse->text(), form.EditNom->text(), form.EditValeur->text()};
    };
    const Command chosen = static_cast<Command>(command);
    clickButton(chosen == Command::Create   ? form.ButtonNew
                : chosen == Command::Modify ? form.ButtonModif
                                            : form.ButtonSup);
    // The callback refers to locals of this function, so it is removed as soon as the click is
    // over.
    step.dialogs.whileMessageShown = nullptr;

    // Exactly one box: a command that reported a second error after the first would fail here.
    QCOMPARE(step.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(step.dialogs.lastMessage(), message);
    QCOMPARE(shownBehind, behindTheBox);
    // The outer parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE((QStringList{form.EditAdresse->text(), form.EditNom->text(), form.EditValeur->text()}),
             afterTheBox);
    // Whatever happens to the fields, a refused command leaves the project as it was.
    QVERIFY(project == before);
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::Form9BoxesTest)
#include "form9boxes_test.moc"
