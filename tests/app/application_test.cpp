// The program with Qt's real boxes: an error escaping a handler, and the quit
// question as the user sees it.

#include "appfixture.h"
#include "boxanswerer.h"

#include "support/exampleproject.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace tavrune {

using testing_support::BoxAnswerer;
using testing_support::exampleProject;
using testing_support::FakeDialogService;

namespace {

// Fake dialogs, except that the boxes under test are Qt's own.
class RealBoxes : public FakeDialogService {
 public:
  int throwsLeft = 0;  // file dialogs that fail before one is shown

  // The count drops before the throw, so throwsLeft = 1 fails the first call only and the next one
  // reaches the fake's queued answers.
  std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) override {
    if (throwsLeft > 0) {
      --throwsLeft;
      throw std::runtime_error("The file dialog could not be created");
    }
    return FakeDialogService::chooseFile(parent, dialog);
  }
  // The fake keeps the record that a test counts and the real service shows the box; recording
  // comes first because the box can block until it is answered.
  void unexpectedError(QWidget* parent, const QString& text) override {
    FakeDialogService::unexpectedError(parent, text);
    real_.unexpectedError(parent, text);
  }
  // The question is recorded here, but the answer is the button pressed in the real box, not a
  // queued one.
  bool confirm(QWidget* parent, const QString& question) override {
    questions.push_back(question);
    return real_.confirm(parent, question);
  }

 private:
  QtDialogService real_;
};

struct RealProgram {
  // Declared before context and wizard so that it is destroyed after them: context keeps a pointer
  // to it.
  RealBoxes dialogs;
  AppContext context;
  std::unique_ptr<Wizard> wizard;

  RealProgram() {
    context.dialogs = &dialogs;
    testing_support::Program::application().setDialogService(&dialogs);
    wizard = std::make_unique<Wizard>(context);
    wizard->start();
  }
  ~RealProgram() {
    // The wizard goes while its context and dialogs still exist. The application object outlives
    // this program, so its pointer is cleared before dialogs is destroyed.
    wizard.reset();
    testing_support::Program::application().setDialogService(nullptr);
  }
};

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void anErrorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    RealProgram program;
    program.wizard->form1()->Nouveau1->trigger();
    for (int n = 1; n < Wizard::kStepCount; ++n) {
      QTest::mouseClick(program.wizard->step(n)->Button1suivant, Qt::LeftButton);
    }
    TForm11& form = *program.wizard->form11();
    // Put in after the walk, so that the clicks through the steps do not act on the example
    // project.
    program.context.project = exampleProject();
    program.dialogs.throwsLeft = 1;

    {
      // Must exist before the click, which returns only once the box is answered; seen can
      // therefore be compared without waiting. The scope ends it before the second save, which
      // expects no box.
      BoxAnswerer answerer(QStringLiteral("OK"));
      QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
      QCOMPARE(answerer.seen.size(), std::size_t{1});
      QCOMPARE(answerer.seen[0].title, QStringLiteral("Initialisation PIC 16F84A"));
      QCOMPARE(answerer.seen[0].text, QStringLiteral("The file dialog could not be created"));
      QCOMPARE(answerer.seen[0].icon, QMessageBox::Critical);
      QCOMPARE(answerer.seen[0].buttons, QStringList{QStringLiteral("OK")});
    }
    QCOMPARE(program.dialogs.unexpectedErrors.size(), std::size_t{1});

    // Same state as before, and the same command now works.
    QVERIFY(form.isVisible());
    QVERIFY(!form.ButtonGenererCode->isEnabled());
    QTemporaryDir folder;
    // throwsLeft is back to 0, so this save gets the queued path instead of the exception.
    program.dialogs.fileAnswers = {folder.filePath(QStringLiteral("p.mcq"))};
    QTest::mouseClick(form.ButtonSauvegardeConfig, Qt::LeftButton);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("p.mcq"))));
    QVERIFY(form.ButtonGenererCode->isEnabled());
    QVERIFY(program.dialogs.messages.empty());
  }

  void theQuitQuestionAsShown_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("French") << UiLanguage::French << "Voulez-vous vraiment quitter Tavrune ?";
    QTest::newRow("English") << UiLanguage::English << "Do you really want to quit Tavrune ?";
  }

  void theQuitQuestionAsShown() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, question);
    RealProgram program;
    program.context.language = language;
    TForm1& form = *program.wizard->form1();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    BoxAnswerer answerer(QStringLiteral("Annuler"));
    form.Quitter1->trigger();
    // Polled, because the box may be answered only after trigger() has returned.
    QTRY_COMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(answerer.seen[0].text, question);
    QCOMPARE(answerer.seen[0].icon, QMessageBox::Question);
    // Both rows expect the same button captions: the English question also comes with Annuler.
    QCOMPARE(answerer.seen[0].buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
    QVERIFY(form.isVisible());
  }
};

}  // namespace tavrune

TAVRUNE_APP_TEST_MAIN(tavrune::ApplicationTest)
#include "application_test.moc"
