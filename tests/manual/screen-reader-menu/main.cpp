// A menu item that enables three fields and puts the focus on the first,
// opened by Alt+P (Qt's mnemonic) or by F10 (a shortcut that opens the menu
// with its item highlighted). Run under Orca to hear what it announces after
// the command; see the README's accessibility notes.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include <array>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Menu and three fields"));
  auto* body = new QWidget(&window);
  std::array<QLineEdit*, 3> fields{};
  const std::array<const char*, 3> captions = {"Nom du projet :", "Auteur :", "Date :"};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int top = 36 + 32 * static_cast<int>(i);
    auto* label = new QLabel(QString::fromUtf8(captions[i]), body);
    label->setGeometry(24, top, 104, 21);
    fields[i] = new QLineEdit(body);
    fields[i]->setGeometry(136, top, 177, 21);
    fields[i]->setEnabled(false);
    label->setBuddy(fields[i]);
  }
  window.setCentralWidget(body);
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Projet"));
  QAction* start = menu->addAction(QStringLiteral("&Nouveau projet (.mcq)"));
  QObject::connect(start, &QAction::triggered, &window, [&] {
    for (QLineEdit* field : fields) field->setEnabled(true);
    start->setEnabled(false);
    fields[0]->setFocus(Qt::OtherFocusReason);
  });
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), &window);
  QObject::connect(menuKey, &QShortcut::activated, &window, [&] {
    window.menuBar()->setActiveAction(menu->menuAction());
    menu->setActiveAction(start);
  });
  window.resize(696, 500);
  window.show();
  return app.exec();
}
