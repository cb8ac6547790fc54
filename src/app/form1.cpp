#include "app/form1.h"

#include "app/filefilters.h"
#include "app/filepath.h"
#include "app/recentprojectlist.h"
#include "catalogue/textcatalogue.h"
#include "fileio/fileio.h"
#include "projectfile/projectfile.h"
#include "rules/chipswitch.h"
#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <limits>

namespace tavrune {

namespace {

constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = 104;
constexpr int kEditLeft = kLabelLeft + kLabelWidth + 8;
constexpr int kFirstRowTop = 20;
constexpr int kRowPitch = 32;
constexpr int kEditHeight = 21;
constexpr int kNameWidth = 177;
constexpr int kAuthorWidth = 177;
constexpr int kDateWidth = 121;

QString catalogueText(std::string_view control, TextKind kind, UiLanguage language) {
  return toQString(TextCatalogue::text("Form1", control, kind, language));
}

QLabel* makeLabel(const char* name, int row, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setGeometry(kLabelLeft, kFirstRowTop + row * kRowPitch, kLabelWidth, kEditHeight);
  return label;
}

QLineEdit* makeEdit(const char* name, int row, int width, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(kEditLeft, kFirstRowTop + row * kRowPitch, width, kEditHeight);
  // The identity texts stand between the "[tag]" records of the project file:
  // a bracket would cut its record short and shift every later value.
  edit->setValidator(new Windows1252Validator(edit, QStringLiteral("[]")));
  // A text of any length: a field cut at Qt's default 32767 characters would
  // write the cut text back to the project at the first keystroke.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setEnabled(false);
  return edit;
}

// Alt and the first letter open a menu, the letter alone picks an item in
// an open menu; the letter is shown underlined.
QString withMnemonic(const QString& caption) {
  QString marked = caption;
  marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return marked.isEmpty() ? marked : QLatin1Char('&') + marked;
}

// The same with the letter given underlined, where the first one is another item's.
QString withMnemonicOn(const QString& caption, QChar letter) {
  QString marked = caption;
  marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
  const qsizetype at = marked.indexOf(letter, 0, Qt::CaseInsensitive);
  return at < 0 ? withMnemonic(caption) : marked.insert(at, QLatin1Char('&'));
}

QAction* firstEnabledItem(const QMenu& menu) {
  const QList<QAction*> items = menu.actions();
  const auto found = std::find_if(items.begin(), items.end(), [](const QAction* item) {
    return item->isEnabled() && item->isVisible() && !item->isSeparator();
  });
  return found == items.end() ? nullptr : *found;
}

QAction* makeAction(const char* name, QMenu* menu) {
  auto* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

TForm1::TForm1(AppContext& context, QWidget* parent) : StepWindow(1, parent), context_(context) {
  setObjectName(QStringLiteral("Form1"));
  buildFields();
  buildMenu();
  Button1suivant->setObjectName(QStringLiteral("Button1suivant"));
  Button1suivant->setEnabled(false);
  OpenDialog1.kind = FileDialog::Kind::Open;

  retranslate(UiLanguage::French);
  setLanguageMarks(UiLanguage::French);
  retranslateMenu(UiLanguage::French);

  for (TextField field : {TextField::ProjectName, TextField::Author, TextField::Date}) showText(field);
  subscription_ = context_.project.subscribe([this](const Change& change) { onProjectChange(change); });
}

TForm1::~TForm1() { context_.project.unsubscribe(subscription_); }

void TForm1::buildFields() {
  GroupBox2 = new QGroupBox(body());
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(16, 16, kEditLeft + kNameWidth + 16, kFirstRowTop + 3 * kRowPitch + 4);

  Label1 = makeLabel("Label1", 0, GroupBox2);
  Label2 = makeLabel("Label2", 1, GroupBox2);
  Label3 = makeLabel("Label3", 2, GroupBox2);
  EditNom = makeEdit("EditNom", 0, kNameWidth, GroupBox2);
  EditAuteur = makeEdit("EditAuteur", 1, kAuthorWidth, GroupBox2);
  EditDate = makeEdit("EditDate", 2, kDateWidth, GroupBox2);
  // The chip in the free space below the box, lined up with its fields.
  const int chipTop = GroupBox2->geometry().bottom() + 1 + 16;
  LabelMicro = new QLabel(body());
  LabelMicro->setObjectName(QStringLiteral("LabelMicro"));
  LabelMicro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelMicro->setGeometry(GroupBox2->x() + kLabelLeft, chipTop, kLabelWidth, kEditHeight + 3);
  ComboMicro = new QComboBox(body());
  ComboMicro->setObjectName(QStringLiteral("ComboMicro"));
  ComboMicro->setGeometry(GroupBox2->x() + kEditLeft, chipTop, kNameWidth, kEditHeight + 3);
  for (const Chip& chip : allChips()) ComboMicro->addItem(toQString(chip.displayName));
  ComboMicro->setEnabled(false);
  LabelMicro->setBuddy(ComboMicro);
  showChip();
  // Every route into the list (click, keys, an assistive tool's choice) ends
  // in a change of its index; the program's own changes are blocked.
  connect(ComboMicro, &QComboBox::currentIndexChanged, this, [this](int index) { chooseChip(index); });

  Label1->setBuddy(EditNom);
  Label2->setBuddy(EditAuteur);
  Label3->setBuddy(EditDate);

  // Typing, pasting and an assistive tool's text all reach the model the same
  // way; a disabled field takes no text at all.
  for (TextField field : {TextField::ProjectName, TextField::Author, TextField::Date}) {
    auto* guard = new EditTextGuard(editFor(field));
    guards_[static_cast<std::size_t>(field)] = guard;
    connect(guard, &EditTextGuard::textTaken, this,
            [this, field](const QString& text) { editText(field, text); });
  }
}

void TForm1::buildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  Projet1 = MainMenu1->addMenu(QString());
  Projet1->setObjectName(QStringLiteral("Projet1"));
  Nouveau1 = makeAction("Nouveau1", Projet1);
  Ouvrir1 = makeAction("Ouvrir1", Projet1);
  ProjetsRecents1 = Projet1->addMenu(QString());
  ProjetsRecents1->setObjectName(QStringLiteral("ProjetsRecents1"));
  // The full path of an entry shows beside it, not only in a status bar.
  ProjetsRecents1->setToolTipsVisible(true);
  // Kept across the rebuilds of the submenu, which drop its entries.
  EffacerListe1 = new QAction(this);
  EffacerListe1->setObjectName(QStringLiteral("EffacerListe1"));
  Quitter1 = makeAction("Quitter1", Projet1);

  Langue1 = MainMenu1->addMenu(QString());
  Langue1->setObjectName(QStringLiteral("Langue1"));
  Francais = makeAction("Francais", Langue1);
  English = makeAction("English", Langue1);
  // The two captions are the same in both languages.
  Francais->setText(withMnemonic(QStringLiteral("Fran\u00E7ais")));
  English->setText(withMnemonic(QStringLiteral("English")));
  Francais->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  English->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // Check marks, not the radio dots Qt draws for an exclusive group; the
  // switch sets both marks, also when the language in force is chosen again.
  for (QAction* item : {Francais, English}) item->setCheckable(true);

  Apropos1 = MainMenu1->addMenu(withMnemonic(QStringLiteral("?")));
  Apropos1->setObjectName(QStringLiteral("Apropos1"));
  VuedesBroches1 = makeAction("VuedesBroches1", Apropos1);
  VuedesBroches1->setShortcut(QKeySequence(Qt::Key_F2));
  ApercuduSource1 = makeAction("ApercuduSource1", Apropos1);
  ApercuduSource1->setShortcut(QKeySequence(Qt::Key_F3));
  AproposdeTavrune1 = makeAction("AproposdeTavrune1", Apropos1);

  connect(Nouveau1, &QAction::triggered, this, [this] { Nouveau1Click(); });
  connect(Ouvrir1, &QAction::triggered, this, [this] { Ouvrir1Click(); });
  connect(EffacerListe1, &QAction::triggered, this, [this] {
    if (recent_) recent_->clear();
  });
  connect(Quitter1, &QAction::triggered, this, [this] { Quitter1Click(); });
  connect(Francais, &QAction::triggered, this, [this] { FrancaisClick(); });
  connect(English, &QAction::triggered, this, [this] { EnglishClick(); });
  connect(VuedesBroches1, &QAction::triggered, this, [this] { emit pinViewRequested(); });
  connect(ApercuduSource1, &QAction::triggered, this, [this] { emit sourcePreviewRequested(); });
  connect(AproposdeTavrune1, &QAction::triggered, this, [this] { AproposdeTavrune1Click(); });

  setMenuBar(MainMenu1);

  // F10 opens the first menu with its first enabled item highlighted, so
  // that Return runs it; Qt's own F10 opening leaves no item highlighted.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] { openProjectMenu(); });
  // Alt+P the same way: Qt's mnemonic gives the keyboard to the menu bar as
  // the menu opens, and with Orca running that menu closed again at once.
  MainMenu1->installEventFilter(this);
  // While the menu is open, the program's keys are watched for a late Alt.
  connect(Projet1, &QMenu::aboutToShow, this, [this] { qApp->installEventFilter(this); });
  connect(Projet1, &QMenu::aboutToHide, this, [this] { qApp->removeEventFilter(this); });
}

void TForm1::openProjectMenu() {
  MainMenu1->setActiveAction(Projet1->menuAction());
  QAction* first = firstEnabledItem(*Projet1);
  if (!first) return;
  Projet1->setActiveAction(first);
  // Highlighted, a submenu's item ("Projets récents") opens it too: closed
  // again, as a mnemonic leaves it, Down and Up stay in the Project menu.
  if (QMenu* submenu = first->menu()) submenu->hide();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // With a screen reader, Qt's bridge to it hands the keys back only once
  // the reader has seen them, while the shortcut is matched at once: the
  // Alt of Alt+P can come after the menu opened, and a menu closes on Alt.
  // While the menu is open the keys go to its own window; an Alt for this
  // one was pressed before it opened: that Alt, late.
  if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
      watched == windowHandle() && QApplication::activePopupWidget() == Projet1)
    return true;
  if (watched == MainMenu1 && type == QEvent::Shortcut) {
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (!shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(Projet1->title())) {
      openProjectMenu();
      return true;
    }
  }
  return StepWindow::eventFilter(watched, event);
}

void TForm1::retranslate(UiLanguage language) {
  // The title names the project's chip where it names the 16F84A.
  QString title = catalogueText("Form1", TextKind::Title, language);
  title.replace(QStringLiteral("16F84A"), toQString(context_.project.chip().name));
  setWindowTitle(title);
  Label1->setText(catalogueText("Label1", TextKind::Caption, language));
  Label2->setText(catalogueText("Label2", TextKind::Caption, language));
  Label3->setText(catalogueText("Label3", TextKind::Caption, language));
  LabelMicro->setText(catalogueText("LabelMicro", TextKind::Caption, language));
  // A list is otherwise named by the item it shows.
  ComboMicro->setAccessibleName(LabelMicro->text());
}

void TForm1::setLanguageMarks(UiLanguage language) {
  Francais->setChecked(language == UiLanguage::French);
  English->setChecked(language == UiLanguage::English);
}

void TForm1::retranslateMenu(UiLanguage language) {
  Langue1->setTitle(withMnemonic(catalogueText("Langue1", TextKind::Caption, language)));
  Projet1->setTitle(withMnemonic(catalogueText("Projet1", TextKind::Caption, language)));
  Nouveau1->setText(withMnemonic(catalogueText("Nouveau1", TextKind::Caption, language)));
  Ouvrir1->setText(withMnemonic(catalogueText("Ouvrir1", TextKind::Caption, language)));
  ProjetsRecents1->setTitle(withMnemonic(catalogueText("ProjetsRecents1", TextKind::Caption, language)));
  EffacerListe1->setText(withMnemonic(catalogueText("EffacerListe1", TextKind::Caption, language)));
  Quitter1->setText(withMnemonic(catalogueText("Quitter1", TextKind::Caption, language)));
  VuedesBroches1->setText(withMnemonic(catalogueText("VuedesBroches1", TextKind::Caption, language)));
  // S for "source": A is "A propos de Tavrune"'s.
  ApercuduSource1->setText(
      withMnemonicOn(catalogueText("ApercuduSource1", TextKind::Caption, language), QLatin1Char('s')));
  AproposdeTavrune1->setText(withMnemonic(catalogueText("AproposdeTavrune1", TextKind::Caption, language)));
}

void TForm1::setRecentProjects(RecentProjectList* list) {
  recent_ = list;
  if (recent_) connect(recent_, &RecentProjectList::changed, this, [this] { showRecentProjects(); });
  showRecentProjects();
}

bool TForm1::canOpen() const { return Ouvrir1->isEnabled(); }

void TForm1::showRecentProjects() {
  // The entry being chosen may be what changed the list: entries go once
  // its click has been handled, not from within it.
  for (QAction* action : ProjetsRecents1->actions()) {
    ProjetsRecents1->removeAction(action);
    if (action != EffacerListe1) action->deleteLater();
  }
  const QStringList paths = recent_ ? recent_->paths() : QStringList();
  for (const QString& path : paths) {
    QString caption = QFileInfo(path).fileName();
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* entry = ProjetsRecents1->addAction(caption);
    entry->setStatusTip(path);
    entry->setToolTip(path);
    // Like the open command: only until a project is under way.
    entry->setEnabled(canOpen());
    connect(entry, &QAction::triggered, this, [this, path] { openRecentProject(path); });
  }
  ProjetsRecents1->addSeparator();
  ProjetsRecents1->addAction(EffacerListe1);
  ProjetsRecents1->menuAction()->setEnabled(!paths.isEmpty());
}

void TForm1::openRecentProject(const QString& path) {
  if (!canOpen()) return;
  openProjectFile(path);
  if (recent_ && !QFileInfo::exists(path)) recent_->remove(path);
}

void TForm1::Nouveau1Click() { unlockProject(); }

void TForm1::Ouvrir1Click() {
  OpenDialog1.defaultSuffix = kProjectSuffix;
  OpenDialog1.filter = projectFileFilter(context_.language);
  const std::optional<QString> path = context_.dialogs->chooseFile(this, OpenDialog1);
  if (!path) return;
  openProjectFile(*path);
}

void TForm1::openProjectFile(const QString& path) {
  OpenDialog1.fileName = QFileInfo(path).absoluteFilePath();
  OpenError error = OpenError::Unreadable;
  // Only a regular file: a FIFO or a device would hold the window waiting. A
  // file too large is refused unread; one that shows early it is no project
  // is not read on.
  FileMarkWatch watch;
  const ReadLimits limits{kMaxProjectFileSize,
                          [&watch](std::string_view piece) { return watch.stillPossible(piece); }};
  const ReadResult read = readWholeFile(toFilePath(path), Waiting::Refused, limits);
  if (read.error == readStopped()) {
    error = OpenError::NotProjectFile;
  } else if (read.ok()) {
    try {
      error = applyProjectFile(context_.project, read.bytes);
    } catch (const std::exception&) {
      error = OpenError::Unreadable;
    }
  }
  if (error != OpenError::None) {
    const OpenMessage message = openErrorMessage(error, chipNameOf(read.bytes));
    QString text = toQString(message.text);
    // A file too large is none of the operations the text names: say so.
    if (read.error == std::errc::file_too_large) text += QLatin1Char('\n') + failureLine(path, read.error);
    context_.dialogs->message(this, toQString(message.title), text);
    return;
  }
  context_.openedProject = toFilePath(QFileInfo(path).absoluteFilePath());
  unlockProject();
  if (recent_) recent_->add(path);
}

void TForm1::Quitter1Click() { close(); }

void TForm1::FrancaisClick() { emit languageChosen(UiLanguage::French); }

void TForm1::EnglishClick() { emit languageChosen(UiLanguage::English); }

void TForm1::AproposdeTavrune1Click() {
  if (about_) context_.dialogs->execModal(about_);
}

bool TForm1::FormCloseQuery() {
  const QString question = context_.language == UiLanguage::French
                               ? QStringLiteral("Voulez-vous vraiment quitter Tavrune ?")
                               : QStringLiteral("Do you really want to quit Tavrune ?");
  return context_.dialogs->confirm(this, question);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Refused every time, and the question asked only once Qt's close has
  // unwound. Asked from here, its box would run an event loop inside the
  // close, and a second request arriving then (the close box, Alt+F4) finds
  // a close under way, counts as accepted and takes the window away even
  // though the user then answers "Annuler".
  event->ignore();
  if (quitAsked_) return;
  quitAsked_ = true;
  QMetaObject::invokeMethod(
      this, [this] { askToQuit(); }, Qt::QueuedConnection);
}

void TForm1::askToQuit() {
  bool confirmed = false;
  try {
    confirmed = FormCloseQuery();
  } catch (...) {
    // The program goes on after an escaped error: a guard left set would
    // refuse every later close without a question, and nothing could end it.
    quitAsked_ = false;
    throw;
  }
  if (!confirmed) {
    quitAsked_ = false;
    return;
  }
  // The guard stays set: the program is ending, nothing asks again.
  hide();
  // exit() rather than quit(): quit() first asks every window to close, and
  // the windows of steps 2 to 11 refuse, so it would be ignored while one of
  // them is on screen.
  QCoreApplication::exit(0);
}

void TForm1::unlockProject() {
  for (QLineEdit* edit : {EditNom, EditAuteur, EditDate}) edit->setEnabled(true);
  ComboMicro->setEnabled(true);
  Button1suivant->setEnabled(true);
  Nouveau1->setEnabled(false);
  Ouvrir1->setEnabled(false);
  showRecentProjects();
  // The keyboard goes on where the project starts: its name.
  EditNom->setFocus(Qt::OtherFocusReason);
}

void TForm1::onProjectChange(const Change& change) {
  if (change.kind == Change::Kind::Text) showText(change.text);
  if (change.kind == Change::Kind::Whole)
    for (TextField field : {TextField::ProjectName, TextField::Author, TextField::Date}) showText(field);
  if (change.kind == Change::Kind::Chip) {
    showChip();
    retranslate(context_.language);
  }
}

void TForm1::showChip() {
  const QSignalBlocker blocker(ComboMicro);
  ComboMicro->setCurrentIndex(static_cast<int>(context_.project.chip().id));
}

void TForm1::chooseChip(int index) {
  const std::span<const Chip> chips = allChips();
  if (index < 0 || index >= static_cast<int>(chips.size())) return;
  const ChipId next = chips[static_cast<std::size_t>(index)].id;
  if (next == context_.project.chip().id) return;
  if (const std::optional<std::string> question =
          chipSwitchQuestion(context_.project, next, context_.language)) {
    // The list shows the chosen chip while the question is asked.
    if (!context_.dialogs->confirmLoss(this, toQString(*question))) {
      showChip();
      return;
    }
  }
  context_.project.chooseChip(next);
}

void TForm1::showText(TextField field) {
  // Typing writes the model, which tells us back: the guard leaves the text
  // (and the cursor) alone then.
  guards_[static_cast<std::size_t>(field)]->show(toQString(context_.project.text(field)));
}

QLineEdit* TForm1::editFor(TextField field) const {
  switch (field) {
    case TextField::ProjectName:
      return EditNom;
    case TextField::Author:
      return EditAuteur;
    case TextField::Date:
      return EditDate;
  }
  return EditNom;
}

void TForm1::editText(TextField field, const QString& text) {
  // The guard lets through only what the validator takes: Windows-1252.
  if (std::optional<std::string> bytes = toWindows1252(text))
    context_.project.setText(field, std::move(*bytes));
}

}  // namespace tavrune
