#include "app/wizard.h"

#include "app/form1.h"
#include "app/form11.h"
#include "app/pinviewwindow.h"
#include "app/recentprojectlist.h"
#include "app/sourcepreviewwindow.h"
#include "steps/form10.h"
#include "steps/form2.h"
#include "steps/form3.h"
#include "steps/form3bis.h"
#include "steps/form4.h"
#include "steps/form5.h"
#include "steps/form6.h"
#include "steps/form7.h"
#include "steps/form8.h"
#include "steps/form9.h"
#include "steps/form9bis.h"
#include "ui/aboutwindow.h"
#include "ui/picturewindows.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace tavrune {

namespace {

// Tells when a window's first frame is on screen: Qt paints it while it
// handles the expose event.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWindow* window, QEventLoop& loop) : loop_(loop) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

// A window that was never shown is in no assistive tool's tree, yet Qt
// reports every caption and state set while it is built. Built right after
// step 1 came on screen, the other windows sent a screen reader some 300
// such reports at once, and Orca 43 then dropped the focus changes that
// followed (the field after the new-project command went unannounced).
class AccessibilityReportsHeld {
 public:
  AccessibilityReportsHeld() : previous_(QAccessible::installUpdateHandler(&drop)) {}
  ~AccessibilityReportsHeld() { release(); }
  AccessibilityReportsHeld(const AccessibilityReportsHeld&) = delete;
  AccessibilityReportsHeld& operator=(const AccessibilityReportsHeld&) = delete;

  void release() {
    if (held_) QAccessible::installUpdateHandler(previous_);
    held_ = false;
  }

 private:
  static void drop(QAccessibleEvent*) {}

  QAccessible::UpdateHandler previous_;
  bool held_ = true;
};

// A window that never comes on screen (minimized, an unusual window manager)
// must not hold the start.
constexpr int kOnScreenWaitMs = 2000;

// Shows the window and returns once its first frame is painted. Input that
// arrives meanwhile stays queued for the event loop, so that nothing the user
// does is handled before the other windows exist.
void showOnScreenAlone(QWidget& window) {
  window.show();
  QWindow* handle = window.windowHandle();
  if (!handle || handle->isExposed()) return;
  QEventLoop loop;
  const ExposeWatch watch(handle, loop);
  QTimer::singleShot(kOnScreenWaitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The project file a drag brings: one local file named *.mcq, nothing else.
std::optional<QString> draggedProject(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (QFileInfo(path).suffix().compare(QLatin1String("mcq"), Qt::CaseInsensitive) != 0) return std::nullopt;
  return path;
}

template <typename Window, typename... Args>
Window* create(std::unique_ptr<Window>& slot, std::vector<QWidget*>& windows, Args&... args) {
  slot = std::make_unique<Window>(args...);
  windows.push_back(slot.get());
  return slot.get();
}

}  // namespace

Wizard::Wizard(AppContext& context, QObject* parent) : QObject(parent), context_(context) {}

void Wizard::start(FirstShown first) {
  // Before any window: a window made in French shows Qt's French words at once.
  useQtWords(context_.language);
  recent_ = std::make_unique<RecentProjectList>();
  // The order of creation is the program's own, steps and pictures interleaved.
  create(form1_, windows_, context_);
  if (first == FirstShown::StepOne) showOnScreenAlone(*form1_);
  AccessibilityReportsHeld hiddenWindowReports;
  create(form2_, windows_, context_);
  create(form3_, windows_, context_);
  create(form3bis_, windows_, context_);
  create(form4_, windows_, context_);
  create(form6_, windows_, context_);
  create(formBrochage_, windows_);
  create(form5_, windows_, context_);
  create(form7_, windows_, context_);
  for (std::string_view letter : {"C", "D", "E"})
    if (const Port* port = portOfEveryChip(letter))
      for (PortRegister kind : {PortRegister::Tris, PortRegister::Port}) {
        laterPorts_.push_back(std::make_unique<PortStep>(context_, *port, kind));
        windows_.push_back(laterPorts_.back().get());
      }
  create(form8_, windows_, context_);
  create(formLogicInterrupt_, windows_);
  create(formOscExt_, windows_);
  create(formOscRC_, windows_);
  create(formOscQuartz_, windows_);
  create(form9_, windows_, context_);
  create(form9bis_, windows_, context_);
  create(form10_, windows_, context_);
  create(form11_, windows_, context_);
  create(formAPropos_, windows_);

  steps_ = {form1_.get(), form2_.get(), form3_.get(), form4_.get(),  form5_.get(), form6_.get(),
            form7_.get(), form8_.get(), form9_.get(), form10_.get(), form11_.get()};
  // A step every chip has, and one that needs the chip's peripherals.
  constexpr auto always = [](const Chip&) { return true; };
  constexpr auto peripherals = [](const Chip& chip) { return chip.hasPeripherals(); };
  // A port's steps on a chip that has it; laterPorts_ holds C, D, E in order.
  static constexpr bool (*kHasPort[])(const Chip&) = {
      [](const Chip& chip) { return chip.ports.size() > 2; },
      [](const Chip& chip) { return chip.ports.size() > 3; },
      [](const Chip& chip) { return chip.ports.size() > 4; },
  };
  route_.clear();
  for (StepWindow* step : steps_) {
    route_.push_back({step, always});
    if (step == form7_.get())
      for (std::size_t i = 0; i < laterPorts_.size(); ++i) route_.push_back({laterPorts_[i].get(), kHasPort[i / 2]});
    if (step == form3_.get()) route_.push_back({form3bis_.get(), peripherals});
    if (step == form9_.get()) route_.push_back({form9bis_.get(), always});
  }

  form2_->setOscillatorPictures(formOscRC_.get(), formOscExt_.get(), formOscQuartz_.get());
  form4_->setPinDiagram(formBrochage_.get());
  form6_->setPinDiagram(formBrochage_.get());
  form8_->setInterruptLogic(formLogicInterrupt_.get());
  // A project file dropped on any step opens; Qt offers a drop only to a
  // window that takes drops, and eventFilter decides which.
  for (const StepEntry& entry : route_) entry.window->setAcceptDrops(true);

  form1_->setAboutWindow(formAPropos_.get());
  form1_->setRecentProjects(recent_.get());
  form11_->setRecentProjects(recent_.get());

  connectSteps();
  hiddenWindowReports.release();
  form1_->show();
}

Wizard::~Wizard() {
  // The windows go before this object does: no filtering while they close.
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
  if (qtFrenchInstalled_) QCoreApplication::removeTranslator(qtFrench_.get());
}

void Wizard::useQtWords(UiLanguage language) {
  const bool french = language == UiLanguage::French;
  if (french == qtFrenchInstalled_) return;
  if (!french) {
    QCoreApplication::removeTranslator(qtFrench_.get());
    qtFrenchInstalled_ = false;
    return;
  }
  if (!qtFrench_) {
    qtFrench_ = std::make_unique<QTranslator>();
    // Without the translations installed Qt's words stay English; the
    // program's own texts are French all the same.
    if (!qtFrench_->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qWarning("Qt's French translation (qtbase_fr.qm) is missing: Qt's dialogs stay in English");
  }
  if (!qtFrench_->isEmpty()) qtFrenchInstalled_ = QCoreApplication::installTranslator(qtFrench_.get());
}

StepWindow* Wizard::step(int number) const {
  if (number < 1 || number > kStepCount) return nullptr;
  return steps_[static_cast<std::size_t>(number - 1)];
}

std::size_t Wizard::placeOf(const StepWindow* window) const {
  return static_cast<std::size_t>(std::find_if(route_.begin(), route_.end(),
                                               [window](const StepEntry& e) { return e.window == window; }) -
                                  route_.begin());
}

StepWindow* Wizard::after(const StepWindow* from) const {
  const Chip& chip = context_.project.chip();
  for (std::size_t i = placeOf(from) + 1; i < route_.size(); ++i)
    if (route_[i].onChip(chip)) return route_[i].window;
  return nullptr;
}

StepWindow* Wizard::before(const StepWindow* from) const {
  const Chip& chip = context_.project.chip();
  for (std::size_t i = placeOf(from); i-- > 0;)
    if (route_[i].onChip(chip)) return route_[i].window;
  return nullptr;
}

void Wizard::connectSteps() {
  // A step shown on a chip that lacks it (a file opened meanwhile) still
  // leads to its neighbours in the list.
  for (const StepEntry& entry : route_) {
    StepWindow* window = entry.window;
    connect(window, &StepWindow::nextClicked, this, [this, window] {
      if (StepWindow* next = after(window)) moveTo(window, next);
    });
    connect(window, &StepWindow::previousClicked, this, [this, window] {
      if (StepWindow* previous = before(window)) moveTo(window, previous);
    });
  }
  connect(form11_.get(), &TForm11::quitRequested, form1_.get(), [this] { form1_->close(); });
  connect(form1_.get(), &TForm1::languageChosen, this,
          [this](UiLanguage language) { ApplyLanguage(language); });
  connect(form1_.get(), &TForm1::pinViewRequested, this, [this] { showPinView(); });
  connect(form4_.get(), &TForm4::pinViewRequested, this, [this] { showPinView(); });
  connect(form6_.get(), &TForm6::pinViewRequested, this, [this] { showPinView(); });
  for (const auto& port : laterPorts_)
    connect(port.get(), &PortStep::pinViewRequested, this, [this] { showPinView(); });
  connect(form1_.get(), &TForm1::sourcePreviewRequested, this, [this] { showSourcePreview(); });

  // The language, pin view and source preview shortcuts act from every step
  // and picture window, not only from the menu of step 1; not from the About
  // window, which blocks them.
  for (QWidget* window : windows_) {
    if (window == formAPropos_.get()) continue;
    shortcutWindows_.push_back(window);
    if (window != form1_.get())
      window->addActions(
          {form1_->Francais, form1_->English, form1_->VuedesBroches1, form1_->ApercuduSource1});
  }
  // A line edit claims some Ctrl+letter keys for itself (on X11 Ctrl+E moves
  // to the end of the line, Ctrl+F one character on), which kept the language
  // from switching while a field of step 1, 2, 9 or 10 had the focus. The
  // application's filters see the claim first.
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool Wizard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
      watched->isWidgetType())
    return filterDrop(static_cast<QWidget*>(watched), static_cast<QDropEvent*>(event));
  if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  if (std::find(shortcutWindows_.begin(), shortcutWindows_.end(), window) == shortcutWindows_.end())
    return false;
  const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
  // Taken here and left unaccepted: no field claims the key, the shortcut acts.
  return pressed == form1_->Francais->shortcut() || pressed == form1_->English->shortcut() ||
         pressed == form1_->VuedesBroches1->shortcut() || pressed == form1_->ApercuduSource1->shortcut();
}

bool Wizard::filterDrop(QWidget* target, QDropEvent* event) {
  const QWidget* window = target->window();
  if (std::none_of(route_.begin(), route_.end(), [window](const StepEntry& e) { return e.window == window; }))
    return false;
  // The file is only read: a drag that offers only to move it (the source
  // would then delete it) is refused too.
  const Qt::DropActions possible = event->possibleActions();
  const Qt::DropAction action = possible.testFlag(Qt::CopyAction)   ? Qt::CopyAction
                                : possible.testFlag(Qt::LinkAction) ? Qt::LinkAction
                                                                    : Qt::IgnoreAction;
  const std::optional<QString> project =
      form1_->canOpen() && action != Qt::IgnoreAction ? draggedProject(event->mimeData()) : std::nullopt;
  if (!project) {
    // Files other than one project are refused everywhere, also by the
    // fields, which would take their names as text; a drag of text goes on
    // to the field under it as ever.
    if (!event->mimeData() || !event->mimeData()->hasUrls()) return false;
    event->ignore();
    return true;
  }
  event->setDropAction(action);
  event->accept();
  if (event->type() == QEvent::Drop) {
    // Once the drop has returned: the file manager that started the drag
    // must not wait on an error box.
    QMetaObject::invokeMethod(
        form1_.get(), [form = form1_.get(), path = *project] { form->openProjectFile(path); },
        Qt::QueuedConnection);
  }
  return true;
}

const QWidget* Wizard::visibleStep() const {
  for (const StepWindow* window : steps_)
    if (window->isVisible()) return window;
  for (const StepEntry& entry : route_)
    if (entry.window->isVisible()) return entry.window;
  return nullptr;
}

void Wizard::showPinView() {
  if (!pinView_) {
    pinView_ = std::make_unique<TFormPinView>(context_);
    pinView_->addActions(
        {form1_->Francais, form1_->English, form1_->VuedesBroches1, form1_->ApercuduSource1});
    shortcutWindows_.push_back(pinView_.get());
  }
  pinView_->open(visibleStep());
}

void Wizard::showSourcePreview() {
  if (!sourcePreview_) {
    sourcePreview_ = std::make_unique<TFormSourcePreview>(context_);
    // Ctrl+F finds in the text there, as in an editor: no language shortcuts.
    sourcePreview_->addActions({form1_->VuedesBroches1, form1_->ApercuduSource1});
  }
  sourcePreview_->open(visibleStep());
}

void Wizard::moveTo(StepWindow* from, StepWindow* to) {
  from->hide();
  to->show();
}

void Wizard::ApplyLanguage(UiLanguage language) {
  formBrochage_->retranslate(language);
  formLogicInterrupt_->retranslate(language);
  formOscExt_->retranslate(language);
  formOscQuartz_->retranslate(language);
  formOscRC_->retranslate(language);
  formAPropos_->retranslate(language);

  context_.language = language;
  useQtWords(language);
  form1_->setLanguageMarks(language);
  form1_->retranslateMenu(language);
  if (pinView_) pinView_->retranslate(language);
  if (sourcePreview_) sourcePreview_->retranslate(language);

  form1_->retranslate(language);
  form2_->retranslate(language);
  form3_->retranslate(language);
  form3bis_->retranslate(language);
  form4_->retranslate(language);
  form5_->retranslate(language);
  form6_->retranslate(language);
  form7_->retranslate(language);
  for (const auto& port : laterPorts_) port->retranslate(language);
  form8_->retranslate(language);
  form9_->retranslate(language);
  form9bis_->retranslate(language);
  form10_->retranslate(language);
  form11_->retranslate(language);
}

}  // namespace tavrune
