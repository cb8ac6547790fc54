/*
 * Drives the dialog service through real modal windows and checks both what is shown and what the
 * caller gets back. A test first arms whenModal and then makes the blocking service call; the
 * callback runs inside that call's own event loop, copies what the box shows into local variables
 * and closes it. The comparisons follow once the call has returned, so a wrong caption cannot
 * leave a box open. The tests of filter strings open no window and compare plain text.
 */
#include "widgets/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace tavrune {

namespace {

// Runs `act` on the modal box as soon as it is up. Should `act` fail to close
// it (or should another box open over it), whatever box is up is rejected
// after a while, so a faulty test fails instead of hanging.
void whenModal(QObject* context, std::function<void(QWidget*)> act) {
  // The context owns the timer, so one that never sees a modal window still goes away with the
  // test object.
  auto* timer = new QTimer(context);
  timer->setInterval(10);
  // The timer is started before the blocking call and ticks in the nested event loop of the modal
  // box; code placed after that call would run too late to act on the box.
  QObject::connect(timer, &QTimer::timeout, context, [context, timer, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // Stopped before `act` runs, since `act` may process events itself and another tick would run
    // it a second time. deleteLater is used because this slot, called by the timer, is still
    // running and still needs `act`.
    timer->stop();
    timer->deleteLater();
    act(modal);
    // Armed even when `act` has closed the box. The box may be destroyed long before the tick two
    // seconds later, so it is held in a QPointer, which then reads as null.
    auto* rescue = new QTimer(context);
    rescue->setInterval(2000);
    QObject::connect(rescue, &QTimer::timeout, context, [rescue, box = QPointer<QWidget>(modal)] {
      auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Nothing is left to rescue when the box is gone or hidden, or when no dialog is modal; the
      // timer then removes itself.
      if (!box || !box->isVisible() || !stuck) {
        rescue->deleteLater();
        return;
      }
      // The timer keeps running after a rejection, so stacked boxes are closed one per tick: with
      // two of them, the upper goes after about 2 s and the lower after about 4 s.
      qWarning("a dialog stayed open: rejecting it");
      stuck->reject();
    });
    rescue->start();
  });
  timer->start();
}

// Sorted because the order of the buttons in a message box depends on the platform's layout.
// Expected lists must be sorted too, hence "Annuler" before "OK".
QStringList buttonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts.append(button->text());
  texts.sort();
  return texts;
}

// What a person does: type the name into the dialog's name field.
void typeName(QFileDialog* dialog, const QString& name) {
  // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has no such
  // child. A failed check returns from this helper only, not from the callback that called it.
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(edit);
  edit->setText(name);
}

// The caption must match exactly. Null means that no button has it, which the caller has to check
// before clicking.
QAbstractButton* buttonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return button;
  return nullptr;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for its namesake, which then runs once for each row.
class DialogsTest : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests and alive for the whole run. QTEST_MAIN creates the application before
  // this object, so the service may rely on it from its constructor on.
  QtDialogService service_;
  // Description and pattern alternate, separated by bars: four parts make two filters.
  const QString frenchFilter_ =
      QStringLiteral("Fichier de configuration (*.mcq)|*.mcq|Tous les fichiers (*.*)|*.*");

 private slots:
  // The expected form is the one QFileDialog takes: each description ends with its patterns in
  // parentheses, and entries are joined by ";;".
  void qtFilter_data() {
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("qt");
    QTest::newRow("french project filter")
        << frenchFilter_ << QStringLiteral("Fichier de configuration (*.mcq);;Tous les fichiers (*.*)");
    QTest::newRow("english source filter") << QStringLiteral("Source file (*.asm)|*.asm|All files (*.*)|*.*")
                                           << QStringLiteral("Source file (*.asm);;All files (*.*)");
    QTest::newRow("description without pattern")
        << QStringLiteral("Fichier source|*.asm") << QStringLiteral("Fichier source (*.asm)");
    // Parentheses alone do not count as a pattern. "(Tavrune)" stays as part of the description
    // and "(*.mcq)" is added after it; otherwise Qt would filter on the word.
    QTest::newRow("other words in parentheses")
        << QStringLiteral("Projet (Tavrune)|*.mcq") << QStringLiteral("Projet (Tavrune) (*.mcq)");
    // Semicolons between patterns become blanks, the separator Qt expects within one filter.
    QTest::newRow("several patterns")
        << QStringLiteral("Sources (*.asm;*.inc)|*.asm;*.inc") << QStringLiteral("Sources (*.asm *.inc)");
    QTest::newRow("blanks around the bars")
        << QStringLiteral(" Projet (*.mcq) | *.mcq ") << QStringLiteral("Projet (*.mcq)");
    // With no description the pattern serves as both parts; with no pattern, in the next row, "*"
    // stands in so that the filter matches every file.
    QTest::newRow("empty description") << QStringLiteral("|*.mcq") << QStringLiteral("*.mcq (*.mcq)");
    QTest::newRow("empty pattern") << QStringLiteral("Tout|") << QStringLiteral("Tout (*)");
    // Three parts make one pair and a remainder: "Tous" has no partner and is dropped rather than
    // shown as a filter without pattern.
    QTest::newRow("description left without pattern")
        << QStringLiteral("Projet (*.mcq)|*.mcq|Tous") << QStringLiteral("Projet (*.mcq)");
    QTest::newRow("empty") << QString() << QString();
  }
  void qtFilter() {
    QFETCH(QString, pairs);
    QFETCH(QString, qt);
    QCOMPARE(qtFilterFromPairs(pairs), qt);
  }

  void messageHasNoIconAndOneOk() {
    QString title, text;
    // Starts with a value other than the expected one, so the comparison also fails if the
    // callback never ran. The other tests choose their start values likewise.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QStringList buttons;
    whenModal(this, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // A failure here returns from the callback alone and leaves the window open; if it is a
      // dialog, the rescue timer rejects it, and only then does the service call return.
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = buttonTexts(box);
      // The click ends the box, so everything to be compared has been read before it.
      box->buttons().front()->click();
    });
    service_.message(nullptr, QStringLiteral("Error 9.4"), QStringLiteral("Name already used !"));
    QCOMPARE(title, QStringLiteral("Error 9.4"));
    QCOMPARE(text, QStringLiteral("Name already used !"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
  }

  // "OK" and "Annuler" are captions to look up and click; the lower-case "escape" and "close" are
  // keywords for the two ways out without a button, which must both count as a refusal.
  void confirmAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("OK") << QStringLiteral("OK") << true;
    QTest::newRow("Annuler") << QStringLiteral("Annuler") << false;
    QTest::newRow("Escape") << QStringLiteral("escape") << false;
    QTest::newRow("closed") << QStringLiteral("close") << false;
  }
  void confirmAnswers() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    whenModal(this, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = buttonTexts(box);
      // QMessageBox obeys Escape and close() only when it has an escape button, so these two rows
      // also show that the box has one.
      if (how == QLatin1String("escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else if (how == QLatin1String("close")) {
        box->close();
      } else {
        QAbstractButton* button = buttonNamed(box, how);
        QVERIFY(button);
        button->click();
      }
    });
    const bool result = service_.confirm(nullptr, QStringLiteral("Do you really want to quit Tavrune ?"));
    QCOMPARE(result, answer);
    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(text, QStringLiteral("Do you really want to quit Tavrune ?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
  }

  // Return takes the default button: OK for the quit question, "Annuler"
  // for a question before something is lost.
  void returnTakesTheDefault_data() {
    // The flag chooses between confirmLoss and confirm. Both show the same two buttons, so only
    // the default tells them apart.
    QTest::addColumn<bool>("beforeLoss");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<bool>("answer");
    QTest::newRow("quit question") << false << QStringLiteral("OK") << true;
    QTest::newRow("before a loss") << true << QStringLiteral("Annuler") << false;
  }
  void returnTakesTheDefault() {
    QFETCH(bool, beforeLoss);
    QFETCH(QString, defaultButton);
    QFETCH(bool, answer);
    QString shownDefault;
    QStringList buttons;
    whenModal(this, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      // A box without a default button gives an empty caption, which matches neither row and fails
      // the test instead of dereferencing null.
      shownDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
      buttons = buttonTexts(box);
      // The key goes to the box and not to a button, so QDialog's own handling has to find and
      // click the default.
      QTest::keyClick(box, Qt::Key_Return);
    });
    const QString question = QStringLiteral("Change the microcontroller ?");
    const bool result =
        beforeLoss ? service_.confirmLoss(nullptr, question) : service_.confirm(nullptr, question);
    QCOMPARE(shownDefault, defaultButton);
    QCOMPARE(buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
    QCOMPARE(result, answer);
  }

  void unexpectedErrorHasTheApplicationTitle() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal(this, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->buttons().front()->click();
    });
    // The caller passes only the text, which must appear unchanged; the title is supplied by the
    // service.
    service_.unexpectedError(nullptr, QStringLiteral("vector::_M_range_check"));
    QCOMPARE(title, QStringLiteral("Initialisation PIC 16F84A"));
    QCOMPARE(text, QStringLiteral("vector::_M_range_check"));
    QCOMPARE(icon, QMessageBox::Critical);
  }

  // The buttons are the program's own captions, whatever words Qt speaks:
  // with Qt's French translation in force no standard button turns into
  // another caption.
  void everyBoxKeepsItsCaptionsUnderQtsFrench_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("qtFrench");
    QTest::addColumn<QStringList>("buttons");
    // Two languages times three kinds of box give six rows. The expected captions do not depend on
    // the language, which is the point of the test.
    for (bool french : {false, true}) {
      const char* words = french ? "Qt in French" : "Qt in English";
      QTest::addRow("message, %s", words) << "message" << french << QStringList{"OK"};
      QTest::addRow("quit question, %s", words) << "confirm" << french << QStringList{"Annuler", "OK"};
      QTest::addRow("unexpected error, %s", words) << "unexpected" << french << QStringList{"OK"};
    }
  }
  void everyBoxKeepsItsCaptionsUnderQtsFrench() {
    QFETCH(QString, kind);
    QFETCH(bool, qtFrench);
    QFETCH(QStringList, buttons);
    QTranslator french;
    if (qtFrench) {
      // Needs Qt's translation files to be installed. Without them the French rows fail here,
      // instead of passing with no translation in force.
      QVERIFY(french.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
      QVERIFY(QCoreApplication::installTranslator(&french));
      // Qt's French is indeed in force: its own words change.
      QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }
    QStringList shown;
    QString title;
    whenModal(this, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      shown = buttonTexts(box);
      title = box->windowTitle();
      // Either button will do for the quit question, since its answer is not used here.
      box->buttons().front()->click();
    });
    if (kind == QLatin1String("message")) {
      service_.message(nullptr, QStringLiteral("Error 1.0"), QStringLiteral("Nonvalid file !"));
    } else if (kind == QLatin1String("confirm")) {
      service_.confirm(nullptr, QStringLiteral("Voulez-vous vraiment quitter Tavrune ?"));
    } else {
      service_.unexpectedError(nullptr, QStringLiteral("bad_alloc"));
    }
    // Done before the comparisons, because a failing one leaves the function at once. In the
    // English rows nothing was installed and the call has no effect.
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(shown, buttons);
    // Accepts any of the three titles; which title belongs to which kind is checked by the width
    // test below.
    QVERIFY(title == QLatin1String("Error 1.0") || title == QLatin1String("Confirmation") ||
            title == QLatin1String("Initialisation PIC 16F84A"));
  }

  // A short text must not leave the box too narrow for its title beside the
  // title bar's icon and buttons (about 100 pixels in the usual themes).
  void everyBoxIsWideEnoughForItsTitle_data() {
    // For "message" the title is handed to the service; for the other two kinds it is the
    // service's own, and the row only says what to expect.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("calculator error") << "message"
                                      << "Error 2.1"
                                      << "Nonvalid value !";
    QTest::newRow("two-digit number") << "message"
                                      << "Error 10.6"
                                      << "Nonvalid hexadecimal value !";
    QTest::newRow("quit question") << "confirm"
                                   << "Confirmation"
                                   << "Do you really want to quit Tavrune ?";
    QTest::newRow("unexpected error") << "unexpected"
                                      << "Initialisation PIC 16F84A"
                                      << "bad_alloc";
  }
  void everyBoxIsWideEnoughForItsTitle() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    int width = 0;
    int needed = 0;
    QString shownTitle;
    whenModal(this, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      shownTitle = box->windowTitle();
      QFont bold = box->font();
      // Bold letters run wider, so the box's font in bold gives a cautious estimate for a title
      // bar font that the test cannot ask for. A title 180 pixels wide then needs a box of 280.
      bold.setBold(true);
      needed = QFontMetrics(bold).horizontalAdvance(shownTitle) + 100;
      // Read while the box is up, when its layout has settled its size.
      width = box->width();
      box->buttons().front()->click();
    });
    if (kind == QLatin1String("message")) {
      service_.message(nullptr, title, text);
    } else if (kind == QLatin1String("confirm")) {
      service_.confirm(nullptr, text);
    } else {
      service_.unexpectedError(nullptr, text);
    }
    // Must come before the width check: had the callback not run, width and needed would both be 0
    // and that check would pass, whereas the empty title fails here.
    QCOMPARE(shownTitle, title);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("width %1, needs %2").arg(width).arg(needed)));
  }

  void openDialogTakesAMissingFileAndRemembersIt() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileDialog dialog{FileDialog::Kind::Open, frenchFilter_, QStringLiteral("mcq"),
                      dir.filePath("avant.mcq")};
    // Neither this file nor "avant.mcq" is created. In ExistingFile mode QFileDialog would refuse
    // the name and stay open, so the dialog has to use AnyFile.
    const QString missing = dir.filePath(QStringLiteral("absent.mcq"));
    QStringList filters;
    QString suffix, preselected;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    bool noOverwriteQuestion = false;
    whenModal(this, [&](QWidget* modal) {
      auto* fileDialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(fileDialog);
      filters = fileDialog->nameFilters();
      suffix = fileDialog->defaultSuffix();
      // value(0) gives an empty string when nothing is selected, where at(0) would assert.
      preselected = fileDialog->selectedFiles().value(0);
      mode = fileDialog->acceptMode();
      fileMode = fileDialog->fileMode();
      noOverwriteQuestion = fileDialog->testOption(QFileDialog::DontConfirmOverwrite);
      typeName(fileDialog, missing);
      // accept() is protected in QFileDialog but public in QDialog; the call through the base
      // still runs the file dialog's override.
      static_cast<QDialog*>(fileDialog)->accept();  // as the dialog's own button does
    });
    const std::optional<QString> chosen = service_.chooseFile(nullptr, dialog);
    QCOMPARE(filters, (QStringList{QStringLiteral("Fichier de configuration (*.mcq)"),
                                   QStringLiteral("Tous les fichiers (*.*)")}));
    QCOMPARE(suffix, QStringLiteral("mcq"));
    QCOMPARE(preselected, dir.filePath("avant.mcq"));
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    QCOMPARE(fileMode, QFileDialog::AnyFile);
    QVERIFY(noOverwriteQuestion);
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, missing);
    // The record is updated in place, so a later dialog made from it starts at the file just
    // chosen.
    QCOMPARE(dialog.fileName, missing);
  }

  void saveDialogAddsTheSuffixAndDoesNotAsk() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file exists so that an overwrite question would have a cause: "projet" plus the suffix
    // "mcq" names exactly this file.
    QFile existing(dir.filePath(QStringLiteral("projet.mcq")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialog dialog{FileDialog::Kind::Save, frenchFilter_, QStringLiteral("mcq"), {}};
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    whenModal(this, [&](QWidget* modal) {
      auto* fileDialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(fileDialog);
      mode = fileDialog->acceptMode();
      typeName(fileDialog, dir.filePath(QStringLiteral("projet")));  // without extension
      static_cast<QDialog*>(fileDialog)->accept();                   // an overwrite question would stop here
    });
    const std::optional<QString> chosen = service_.chooseFile(nullptr, dialog);
    QCOMPARE(mode, QFileDialog::AcceptSave);
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, dir.filePath(QStringLiteral("projet.mcq")));
    QCOMPARE(dialog.fileName, *chosen);
  }

  // The suffix comes from the first pattern in the parentheses; where that yields no literal
  // extension, the caller's fallback is returned.
  void suffixOfFilter_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("one pattern") << "Image PNG (*.png)"
                                 << "png";
    QTest::newRow("first of several") << "Source (*.asm *.inc)"
                                      << "asm";
    QTest::newRow("any file") << "Tous les fichiers (*.*)"
                              << "fallback";
    QTest::newRow("star alone") << "Everything (*)"
                                << "fallback";
    QTest::newRow("wildcard in the extension") << "Backups (*.b?k)"
                                               << "fallback";
    QTest::newRow("no parentheses") << "Pictures"
                                    << "fallback";
  }

  void suffixOfFilter() {
    QFETCH(QString, entry);
    QFETCH(QString, suffix);
    // Qualified because the test slot of the same name hides the free function inside this class.
    QCOMPARE(tavrune::suffixOfFilter(entry, QStringLiteral("fallback")), suffix);
  }

  // The filter the user picks decides the extension of a name typed without
  // one; back on "all files" it is the dialog's own again.
  void savedNameTakesTheSuffixOfTheChosenFilter_data() {
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first filter") << 0 << "vue.svg";
    QTest::newRow("PNG filter") << 1 << "vue.png";
    // Two steps down pass through the PNG filter on the way, so this row also shows that "png"
    // does not stick: "*.*" names no extension and "svg" returns.
    QTest::newRow("all files") << 2 << "vue.svg";
  }

  void savedNameTakesTheSuffixOfTheChosenFilter() {
    QFETCH(int, filterIndex);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileDialog dialog{
        FileDialog::Kind::Save,
        QStringLiteral("Image SVG (*.svg)|*.svg|Image PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*"),
        QStringLiteral("svg"),
        {}};
    whenModal(this, [&](QWidget* modal) {
      auto* fileDialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(fileDialog);
      // As a person does: the type list from the keyboard, then the name.
      auto* types = fileDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(types);
      QCOMPARE(types->count(), 3);
      // Key presses make the combo box emit its activated signals, to which the file dialog
      // listens; setCurrentIndex would move the selection without them.
      for (int i = 0; i < filterIndex; ++i) QTest::keyClick(types, Qt::Key_Down);
      QCOMPARE(types->currentIndex(), filterIndex);
      typeName(fileDialog, dir.filePath(QStringLiteral("vue")));
      static_cast<QDialog*>(fileDialog)->accept();
    });
    QCOMPARE(service_.chooseFile(nullptr, dialog), std::optional<QString>(dir.filePath(expected)));
  }

  // The file dialog's history must not outlive the run: the program keeps no settings.
  void fileDialogHistoryStaysOutOfTheUsersSettings() {
    FileDialog dialog{FileDialog::Kind::Save, frenchFilter_, QStringLiteral("asm"),
                      QStringLiteral("/tmp/y.asm")};
    whenModal(this, [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    service_.chooseFile(nullptr, dialog);
    // QFileDialog stores its history in the user settings of "QtProject". This object is built
    // only to learn which file such settings go to while service_ is alive.
    const QString written = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    // The slash added in the check below keeps a neighbour such as ".config2" from passing for a
    // folder inside ".config".
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(!written.startsWith(userConfig + QLatin1Char('/')), qPrintable(written));
    // Declared outside the block so that the path can still be tested after the second service is
    // destroyed.
    QString folder;
    {
      QtDialogService another;
      // Read after the second service is built, so the path is that service's own folder and not
      // the one of service_, which must outlast this test.
      folder =
          QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).absolutePath();
      QVERIFY(QFileInfo(folder).isDir());
    }
    QVERIFY(!QFileInfo::exists(folder));  // gone with the service
  }

  void cancelledDialogKeepsTheOldName() {
    FileDialog dialog{FileDialog::Kind::Save, frenchFilter_, QStringLiteral("asm"),
                      QStringLiteral("/tmp/x.asm")};
    whenModal(this, [](QWidget* modal) {
      auto* fileDialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(fileDialog);
      fileDialog->reject();
    });
    // Cancelling yields no value, which a caller can tell from a chosen name, and the record keeps
    // its former name.
    QCOMPARE(service_.chooseFile(nullptr, dialog), std::nullopt);
    QCOMPARE(dialog.fileName, QStringLiteral("/tmp/x.asm"));
  }

  void execModalRunsTheWindowUntilItCloses() {
    // The window is on the stack, so execModal may only borrow it and must not delete it.
    QDialog window;
    bool wasModal = false;
    whenModal(this, [&](QWidget* modal) {
      wasModal = modal == &window;
      window.accept();
    });
    QCOMPARE(service_.execModal(&window), int(QDialog::Accepted));
    QVERIFY(wasModal);
    // A null window counts as rejected and must return at once: no callback is armed here to close
    // anything that opened.
    QCOMPARE(service_.execModal(nullptr), int(QDialog::Rejected));
  }
};

}  // namespace tavrune

// Creates a QApplication, which widgets need, before the test object.
QTEST_MAIN(tavrune::DialogsTest)
#include "dialogs_test.moc"
