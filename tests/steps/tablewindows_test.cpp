#include <QFontMetrics>
#include <QLabel>

#include "stepharness.h"
#include "steps/form10.h"
#include "steps/form9.h"
#include "widgets/textgrid.h"

namespace tavrune {

using testing_support::clickButton;
using testing_support::type;

class TableWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing_support::StepContext> step_;
  std::unique_ptr<TForm9> form9_;
  std::unique_ptr<TForm10> form10_;

  ProjectConfig& project() { return step_->context.project; }

  void enter9(const QString& address, const QString& name, const QString& value) {
    type(form9_->EditAdresse, address);
    type(form9_->EditNom, name);
    type(form9_->EditValeur, value);
  }
  void expectFields9(const QString& address, const QString& name, const QString& value) {
    QCOMPARE(form9_->EditAdresse->text(), address);
    QCOMPARE(form9_->EditNom->text(), name);
    QCOMPARE(form9_->EditValeur->text(), value);
  }
  // Grid row r (0-based) against what it should show.
  void expectRow9(int row, const QString& address, const QString& name, const QString& value) {
    QCOMPARE(form9_->StringGrid1->cell(row, 0), address);
    QCOMPARE(form9_->StringGrid1->cell(row, 1), name);
    QCOMPARE(form9_->StringGrid1->cell(row, 2), value);
  }
  void expectNoMessage() { QCOMPARE(step_->dialogs.lastMessage(), QString()); }
  void expectMessage(const QString& titleAndText) {
    QCOMPARE(step_->dialogs.messages.size(), 1u);
    QCOMPARE(step_->dialogs.lastMessage(), titleAndText);
    step_->dialogs.clearRecords();
  }

 private slots:
  void init() {
    step_ = std::make_unique<testing_support::StepContext>();
    form9_ = std::make_unique<TForm9>(step_->context);
    form10_ = std::make_unique<TForm10>(step_->context);
  }
  void cleanup() {
    form10_.reset();
    form9_.reset();
    step_.reset();
  }

  void gridsShowThePresets() {
    QCOMPARE(form9_->StringGrid1->rowCount(), 68);
    QCOMPARE(form9_->StringGrid1->columnCount(), 3);
    expectRow9(0, "0C", "W_TEMP", "XX");
    expectRow9(1, "0D", "STATUS_TEMP", "XX");
    expectRow9(2, "0E", "", "");
    expectRow9(67, "4F", "", "");
    QCOMPARE(form9_->StringGrid1->headerText(0), QStringLiteral("Adresse(Hex)"));
    QCOMPARE(form9_->StringGrid1->headerText(1), QStringLiteral("Nom de la variable"));
    QCOMPARE(form9_->EditNbVariables->text(), QStringLiteral("2"));
    QVERIFY(form9_->EditNbVariables->isReadOnly());
    QVERIFY(form9_->EditNbVariables->isHidden());
    QVERIFY(form9_->Label5->isHidden());
    QCOMPARE(form9_->Label4->text(), QStringLiteral("XX = Valeur quelconque"));

    QCOMPARE(form10_->StringGrid1->rowCount(), 64);
    QCOMPARE(form10_->StringGrid1->columnCount(), 2);
    QCOMPARE(form10_->StringGrid1->cell(0, 0), QStringLiteral("00"));
    QCOMPARE(form10_->StringGrid1->cell(63, 0), QStringLiteral("3F"));
    for (int row = 0; row < 64; ++row) QCOMPARE(form10_->StringGrid1->cell(row, 1), QStringLiteral("00"));
    QCOMPARE(form10_->StringGrid1->headerText(0), QStringLiteral("Adresse (Hex)"));
  }

  void gridGeometry() {
    form9_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form9_.get()));
    TextGrid* grid = form9_->StringGrid1;
    QVERIFY(grid->columnWidth(0) >= 80);
    QCOMPARE(grid->columnWidth(1), 162);
    QCOMPARE(grid->columnWidth(2), 111);
    QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    const int visibleRows = grid->rowAt(grid->viewport()->height() - 1) - grid->rowAt(0) + 1;
    QVERIFY2(visibleRows >= 11 && visibleRows <= 13, qPrintable(QString::number(visibleRows)));
    QCOMPARE(form9_->EditAdresse->width(), 41);
    QCOMPARE(form9_->EditNom->width(), 121);
    QCOMPARE(form9_->EditValeur->width(), 41);
    QCOMPARE(form10_->StringGrid1->columnWidth(1), 135);
    QVERIFY(form10_->StringGrid1->columnWidth(0) >= 90);
  }

  // "Créer" puts the new address in its field before it checks the name.
  void createShowsTheNewAddressBehindItsErrorBox() {
    enter9("zz", "1x", "00");
    QString addressBehindTheBox;
    step_->dialogs.whileMessageShown = [&] { addressBehindTheBox = form9_->EditAdresse->text(); };
    clickButton(form9_->ButtonNew);
    step_->dialogs.whileMessageShown = nullptr;
    expectMessage("Error 9.2: The name contains an unauthorized character !");
    QCOMPARE(addressBehindTheBox, QStringLiteral("0E"));
    expectFields9("", "", "00");
  }

  void createModifyDeleteThroughTheWindow() {
    form9_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form9_.get()));

    enter9("zz", "compteur", "00");  // the typed address is replaced
    clickButton(form9_->ButtonNew);
    expectNoMessage();
    expectFields9("0E", "compteur", "00");
    expectRow9(2, "0E", "compteur", "00");
    QCOMPARE(form9_->EditNbVariables->text(), QStringLiteral("3"));

    clickButton(form9_->ButtonNew);  // the same name again
    expectMessage("Error 9.4: Name already used !");
    expectFields9("", "", "00");
    QCOMPARE(form9_->EditNbVariables->text(), QStringLiteral("3"));

    enter9("", "delai", "XX");
    clickButton(form9_->ButtonNew);
    expectNoMessage();
    expectRow9(3, "0F", "delai", "XX");

    enter9("0E", "total", "FF");
    clickButton(form9_->ButtonModif);
    expectNoMessage();
    expectFields9("0E", "total", "FF");
    expectRow9(2, "0E", "total", "FF");

    enter9("0E", "to tal", "01");  // a later character: the address goes too
    clickButton(form9_->ButtonModif);
    expectMessage("Error 9.16: The name contains an unauthorized character !");
    expectFields9("", "", "01");
    expectRow9(2, "0E", "total", "FF");

    enter9("0E", "x", "x");
    clickButton(form9_->ButtonSup);
    expectNoMessage();
    expectFields9("0E", "", "");
    expectRow9(2, "0E", "delai", "XX");
    expectRow9(3, "0F", "", "");
    QCOMPARE(form9_->EditNbVariables->text(), QStringLiteral("3"));
    QCOMPARE(project().nbVariables(), 3);

    enter9("0C", "W_TEMP", "XX");  // the presets stay
    clickButton(form9_->ButtonSup);
    expectMessage("Error 9.23: Nonvalid hexadecimal adress !");
    expectFields9("", "", "");
    expectRow9(0, "0C", "W_TEMP", "XX");

    enter9("0E", "a", "01");
    clickButton(form9_->ButtonEffacer);
    expectNoMessage();
    expectFields9("", "", "");
    expectRow9(2, "0E", "delai", "XX");
  }

  void fieldsKeepCaseAndRefuseWhatWindows1252CannotHold() {
    form9_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form9_.get()));
    type(form9_->EditNom, QString::fromUtf8("Ab\xCE\xA9"
                                            "c\xE2\x82\xAC"));  // omega is refused, euro kept
    QCOMPARE(form9_->EditNom->text(), QString::fromUtf8("Abc\xE2\x82\xAC"));
    type(form9_->EditValeur, QStringLiteral("ff"));
    clickButton(form9_->ButtonNew);
    // The euro sign reaches the check as a character that is not a letter.
    expectMessage("Error 9.3: The name contains an unauthorized character !");
    QCOMPARE(form9_->EditValeur->text(), QStringLiteral("ff"));
    QCOMPARE(project().nbVariables(), 2);
  }

  void storeThroughTheWindow() {
    form10_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form10_.get()));
    type(form10_->EditAdresse, QStringLiteral("3F"));
    type(form10_->EditValeur, QStringLiteral("A5"));
    clickButton(form10_->ButtonModif);
    expectNoMessage();
    QCOMPARE(form10_->StringGrid1->cell(63, 1), QStringLiteral("A5"));
    QCOMPARE(form10_->EditAdresse->text(), QStringLiteral("3F"));
    QCOMPARE(form10_->EditValeur->text(), QStringLiteral("A5"));

    type(form10_->EditAdresse, QStringLiteral("40"));
    clickButton(form10_->ButtonModif);
    expectMessage("Error 10.1: Nonvalid hexadecimal adress !");
    QCOMPARE(form10_->EditAdresse->text(), QString());
    QCOMPARE(form10_->EditValeur->text(), QStringLiteral("A5"));

    type(form10_->EditAdresse, QStringLiteral("00"));
    type(form10_->EditValeur, QStringLiteral("a5"));
    clickButton(form10_->ButtonModif);
    expectMessage("Error 10.5: Nonvalid hexadecimal value !");
    QCOMPARE(form10_->EditAdresse->text(), QStringLiteral("00"));
    QCOMPARE(form10_->EditValeur->text(), QString());
    QCOMPARE(form10_->StringGrid1->cell(0, 1), QStringLiteral("00"));
    QCOMPARE(step_->dialogs.messages.size(), 0u);
  }

  void headersFollowTheLanguage() {
    form9_->retranslate(UiLanguage::English);
    form10_->retranslate(UiLanguage::English);
    QCOMPARE(form9_->StringGrid1->headerText(0), QStringLiteral("Adress (Hex)"));
    QCOMPARE(form9_->StringGrid1->headerText(1), QStringLiteral("Symbol name"));
    QCOMPARE(form9_->ButtonModif->text(), QStringLiteral("Update"));
    QCOMPARE(form10_->ButtonModif->text(), QStringLiteral("Done"));
    QCOMPARE(form10_->StringGrid1->headerText(1), QStringLiteral("Value (Hex)"));
    expectRow9(0, "0C", "W_TEMP", "XX");
    QCOMPARE(form9_->Label5->text(), QStringLiteral("Nombre de variables :"));
  }

  // The box names the registers of the project's chip, in the interface's language.
  void theVariableBoxNamesTheChipsRegisters() {
    const QString the84A = form9_->GroupBox1->title();
    QCOMPARE(the84A,
             QString::fromUtf8("Registres d'usage général (0x0C-0x4F en banque 0 ou 0x8C-0xCF en banque 1)"));
    step_->context.project.setChip(ChipId::PIC16F628A);
    QCOMPARE(
        form9_->GroupBox1->title(),
        QString::fromUtf8(
            "Registres d'usage général (0x20-0x6F en banque 0, 0x70-0x7F communs à toutes les banques)"));
    step_->context.language = UiLanguage::English;
    form9_->retranslate(UiLanguage::English);
    QCOMPARE(form9_->GroupBox1->title(),
             QStringLiteral("General Purpose Register (0x20-0x6F in bank 0, 0x70-0x7F shared by all banks)"));
    // Four banks of variables: the banks, and the shared block less PCLATH's register.
    step_->context.project.setChip(ChipId::PIC16F877A);
    QCOMPARE(form9_->GroupBox1->title(),
             QStringLiteral("General Purpose Register (banks 0 to 3, 0x70-0x7E shared by all banks)"));
    for (UiLanguage language : {UiLanguage::English, UiLanguage::French}) {
      form9_->retranslate(language);
      const QFontMetrics metrics(form9_->GroupBox1->font());
      QVERIFY2(metrics.horizontalAdvance(form9_->GroupBox1->title()) < form9_->GroupBox1->width() - 16,
               qPrintable(form9_->GroupBox1->title()));
    }
    form9_->retranslate(UiLanguage::English);
    step_->context.project.setChip(ChipId::PIC16F84A);
    QCOMPARE(form9_->GroupBox1->title(),
             QStringLiteral("General Purpose Register (0x0C-0x4F in bank 0 or 0x8C-0xCF in bank 1)"));
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::TableWindowsTest)
#include "tablewindows_test.moc"
