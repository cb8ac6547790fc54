#include "model/projectinfo.h"
#include "ui/aboutwindow.h"
#include "ui/picturewindows.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tavrune {

namespace {

std::unique_ptr<PictureWindow> makePictureWindow(const QString& name) {
  if (name == u"FormBrochage") return std::make_unique<TFormBrochage>();
  if (name == u"FormLogicInterrupt") return std::make_unique<TFormLogicInterrupt>();
  if (name == u"FormOscExt") return std::make_unique<TFormOscExt>();
  if (name == u"FormOscQuartz") return std::make_unique<TFormOscQuartz>();
  if (name == u"FormOscRC") return std::make_unique<TFormOscRC>();
  return nullptr;
}

QString fromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs the window's modal loop; `whileOpen` acts from inside it. Returns the
// modal result and the widget that was modal at the time.
struct ModalRun {
  int result = -1;
  QWidget* modalWidget = nullptr;
};

template <typename Action>
ModalRun runModal(QDialog& window, Action whileOpen) {
  ModalRun run;
  QTimer::singleShot(0, &window, [&] {
    run.modalWidget = QApplication::activeModalWidget();
    whileOpen();
  });
  // Ends a loop that whileOpen failed to end, so a fault fails instead of hanging.
  QTimer::singleShot(5000, &window, [&] { window.done(-2); });
  run.result = window.exec();
  return run;
}

}  // namespace

class HelpWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("pin-out") << QStringLiteral("FormBrochage") << QSize(546, 332)
                             << QStringLiteral("Brochage du PIC 16F84A")
                             << QStringLiteral("PIC 16F84A - Pin diagrams");
    QTest::newRow("interrupt logic") << QStringLiteral("FormLogicInterrupt") << QSize(428, 250)
                                     << QStringLiteral("Logique des interruptions")
                                     << QStringLiteral("Interrupt logic");
    QTest::newRow("external clock") << QStringLiteral("FormOscExt") << QSize(418, 138)
                                    << QStringLiteral("Horloge externe") << QStringLiteral("External clock");
    QTest::newRow("crystal") << QStringLiteral("FormOscQuartz") << QSize(386, 179)
                             << QStringLiteral("Oscillateur \u00E0 quartz / R\u00E9sonateur")
                             << QStringLiteral("Crystal oscillator / ceramic resonator");
    QTest::newRow("RC oscillator") << QStringLiteral("FormOscRC") << QSize(425, 245)
                                   << QStringLiteral("Oscillateur RC") << QStringLiteral("RC oscillator");
  }

  void pictureWindows() {
    QFETCH(QString, window);
    QFETCH(QSize, size);
    const auto form = makePictureWindow(window);
    QVERIFY(form);
    QVERIFY(form->Image1);
    QCOMPARE(form->Image1->geometry(), QRect(QPoint(0, 0), size));

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QPixmap picture = form->Image1->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QCOMPARE(form->size(), size);
    QCOMPARE(form->minimumSize(), size);
    QCOMPARE(form->maximumSize(), size);
    QCOMPARE(form->Image1->geometry(), QRect(QPoint(0, 0), size));
  }

  void pictureWindowFlags_data() { pictureWindows_data(); }
  void pictureWindowFlags() {
    QFETCH(QString, window);
    const auto form = makePictureWindow(window);
    const Qt::WindowFlags flags = form->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(form->isModal());
  }

  void pictureWindowTitles_data() { pictureWindows_data(); }
  void pictureWindowTitles() {
    QFETCH(QString, window);
    QFETCH(QString, french);
    QFETCH(QString, english);
    const auto form = makePictureWindow(window);
    QCOMPARE(form->objectName(), window);
    QCOMPARE(form->windowTitle(), french);
    form->retranslate(UiLanguage::English);
    QCOMPARE(form->windowTitle(), english);
    form->retranslate(UiLanguage::French);
    QCOMPARE(form->windowTitle(), french);
  }

  // exec() is modal, returns once the window is closed, and closing only hides it.
  void pictureWindowExecReturnsWhenClosed_data() { pictureWindows_data(); }
  void pictureWindowExecReturnsWhenClosed() {
    QFETCH(QString, window);
    const auto form = makePictureWindow(window);
    const ModalRun run = runModal(*form, [&] { form->close(); });
    QCOMPARE(run.modalWidget, form.get());
    QCOMPARE(run.result, int(QDialog::Rejected));
    QVERIFY(form->isHidden());
    // Shown again, whole and with its picture.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!form->Image1->pixmap().isNull());
  }

  // Centred the first time; afterwards where it was when closed.
  void pictureWindowPlacement() {
    TFormBrochage form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    QVERIFY(qAbs(form.frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(form.frameGeometry().center().y() - area.center().y()) <= 1);

    const QPoint moved = form.pos() + QPoint(-57, 33);
    form.move(moved);
    form.close();
    QVERIFY(form.isHidden());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), moved);
  }

  void aboutSizeAndFlags() {
    TFormAPropos about;
    const Qt::WindowFlags flags = about.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(about.isModal());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.frameGeometry().size(), QSize(500, 314));
    QCOMPARE(about.Button1->geometry(), QRect(400, 240, 75, 25));
    QCOMPARE(about.Button1->text(), QStringLiteral("OK"));
    QVERIFY(about.Button1->font().bold());
    QCOMPARE(about.Button1->font().pixelSize(), 11);
    const QColor background = about.palette().color(QPalette::Window);
    QVERIFY(background.lightness() > 150 && background.saturation() == 0);
  }

  void aboutLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("colour");
    const QColor black(Qt::black);
    const QColor maroon(0x80, 0x00, 0x00);
    const QColor navy(0x00, 0x00, 0x80);
    QTest::newRow("version") << QStringLiteral("Label1") << QPoint(8, 8) << 24 << maroon;
    QTest::newRow("description") << QStringLiteral("LabelDescription") << QPoint(8, 48) << 11 << black;
    QTest::newRow("generated") << QStringLiteral("Label6") << QPoint(8, 72) << 11 << black;
    QTest::newRow("compatible") << QStringLiteral("Label7") << QPoint(8, 96) << 11 << black;
    QTest::newRow("licence") << QStringLiteral("Label4") << QPoint(32, 136) << 11 << black;
    QTest::newRow("author") << QStringLiteral("Label2") << QPoint(32, 160) << 11 << black;
    QTest::newRow("comments") << QStringLiteral("Label8") << QPoint(32, 184) << 11 << black;
    QTest::newRow("contact") << QStringLiteral("Label3") << QPoint(64, 208) << 11 << navy;
    QTest::newRow("home page label") << QStringLiteral("Label9") << QPoint(32, 232) << 11 << black;
    QTest::newRow("home page") << QStringLiteral("Label5") << QPoint(64, 256) << 11 << navy;
  }
  void aboutLabels() {
    QFETCH(QString, label);
    QFETCH(QPoint, place);
    QFETCH(int, pixels);
    QFETCH(QColor, colour);
    TFormAPropos about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* control = about.findChild<QLabel*>(label);
    QVERIFY(control);
    QCOMPARE(control->pos(), place);
    QCOMPARE(control->font().pixelSize(), pixels);
    QVERIFY(control->font().bold());
    QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    // The whole text shows, inside the window, in either language.
    for (UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
      about.retranslate(language);
      QVERIFY(!control->text().isEmpty());
      QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->text()));
      QVERIFY2(control->geometry().right() < about.width(), qPrintable(control->text()));
      QVERIFY(control->geometry().bottom() < about.height());
    }
  }

  void aboutTexts() {
    TFormAPropos about;
    QCOMPARE(about.windowTitle(), QStringLiteral("A Propos de Tavrune"));
    QCOMPARE(about.Label1->text(), QStringLiteral("Tavrune 1.0.4 pour PIC 16F84A"));
    QCOMPARE(about.LabelDescription->text(),
             QStringLiteral("Description : Tavrune d\u00E9finit la configuration initiale d'un "
                            "microcontr\u00F4leur PIC 16F84A."));
    QCOMPARE(about.Label8->text(), QStringLiteral("Merci d'envoyer vos commentaires \u00E0 :"));
    QCOMPARE(about.Label2->text(), QStringLiteral("Les d\u00E9veloppeurs de Tavrune"));
    const QString licence = fromView(info::kLicenceLine);
    const QString contact = fromView(info::kContactAddress);
    const QString homePage = fromView(info::kHomePage);
    QCOMPARE(about.Label4->text(), licence);
    QCOMPARE(about.Label3->text(), contact);
    QCOMPARE(about.Label5->text(), homePage);

    about.retranslate(UiLanguage::English);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tavrune"));
    QCOMPARE(about.Label1->text(), QStringLiteral("Tavrune 1.0.4 for PIC 16F84A"));
    QCOMPARE(about.Label6->text(),
             QStringLiteral("The source code (.asm) corresponding is automatically generated."));
    QCOMPARE(about.Label7->text(), QStringLiteral("This source code is entirely compatible with MPLAB IDE."));
    QCOMPARE(about.Label9->text(), QStringLiteral("Home page :"));
    QCOMPARE(about.Label2->text(), QStringLiteral("The Tavrune developers"));
    QCOMPARE(about.Label4->text(), licence);
    QCOMPARE(about.Label3->text(), contact);
    QCOMPARE(about.Label5->text(), homePage);
    QCOMPARE(about.Button1->text(), QStringLiteral("OK"));

    about.retranslate(UiLanguage::French);
    QCOMPARE(about.windowTitle(), QStringLiteral("A Propos de Tavrune"));
    QCOMPARE(about.Label1->text(), QStringLiteral("Tavrune 1.0.4 pour PIC 16F84A"));
    QCOMPARE(
        about.Label7->text(),
        QStringLiteral("Ce code source est enti\u00E8rement compatible avec l'environnement MPLAB IDE."));
    QCOMPARE(about.Label4->text(), licence);
  }

  void aboutOnlyButtonTakesFocus() {
    TFormAPropos about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QApplication::setActiveWindow(&about);
    for (QWidget* child : about.findChildren<QWidget*>()) {
      if (child != about.Button1)
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
    QVERIFY(about.Button1->focusPolicy() != Qt::NoFocus);
    QTRY_COMPARE(about.focusWidget(), about.Button1);
  }

  void aboutClosesOnlyThroughOk_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("space bar") << int(Qt::Key_Space);
  }
  void aboutClosesOnlyThroughOk() {
    QFETCH(int, key);
    TFormAPropos about;
    bool stayedOpen = false;
    const ModalRun run = runModal(about, [&] {
      // Neither the window system's close nor Escape ends it.
      about.close();
      QTest::keyClick(&about, Qt::Key_Escape);
      stayedOpen = about.isVisible();
      QWidget* target = key == Qt::Key_Space ? static_cast<QWidget*>(about.Button1) : &about;
      QTest::keyClick(target, static_cast<Qt::Key>(key));
    });
    QCOMPARE(run.modalWidget, &about);
    QVERIFY(stayedOpen);
    QCOMPARE(run.result, int(QDialog::Accepted));
    QVERIFY(about.isHidden());
  }

  void aboutOkButtonAccepts() {
    TFormAPropos about;
    const ModalRun run = runModal(about, [&] { QTest::mouseClick(about.Button1, Qt::LeftButton); });
    QCOMPARE(run.result, int(QDialog::Accepted));
    QVERIFY(about.isHidden());
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::HelpWindowsTest)
#include "helpwindows_test.moc"
