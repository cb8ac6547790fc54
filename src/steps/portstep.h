#pragma once
// Steps 4 to 7, and any later port: one window per register of a port, the
// direction (TRIS) or the initial level (PORT) of each pin. The window is
// made from a port of the chip table: one radio group per bit, placed like
// the bits of a register, bound to its field and named after its pin. The
// pins follow the project's chip: a pin the chip lacks is hidden, a pin a
// fuse or a peripheral takes is disabled with its reason as tooltip and
// accessible description, and an input-only pin offers no output.

#include <string>
#include <string_view>
#include <vector>

#include "chips/chiptable.h"
#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tavrune {

class ChoiceBinding;
class RadioGroup;

enum class PortRegister { Tris, Port };

// The port of that letter with every pin any chip has on it, for a window
// made once for all chips; nullptr when no chip has the port.
const Port* portOfEveryChip(std::string_view letter);

// The name of a pin's group: "RadioGroup" and the pin. Port A's groups and
// RB4's in step 6 were named with a 1 from the start and keep it.
std::string pinGroupName(const Port& port, PortRegister kind, std::string_view pin);

class PortStep : public StepWindow {
  Q_OBJECT

 public:
  // Window "Form<number>" of the catalogue. A TRIS step adds the note on X and
  // "Brochage", and beside the box the chip's note on a pin; a PORT step the
  // note on a pin that drives 0 only.
  PortStep(int number, AppContext& context, const Port& port, PortRegister kind, QWidget* parent = nullptr);
  // A later port's step, after step 7: window "FormTRISC", "FormPORTC"...
  // of the catalogue, numbered 7 for the menus it shares.
  PortStep(AppContext& context, const Port& port, PortRegister kind, QWidget* parent = nullptr);
  ~PortStep() override;

  void retranslate(UiLanguage language);
  // The pin diagram that "Brochage" opens.
  void setPinDiagram(QDialog* window);

  // The group of a pin ("RA4"), nullptr when the port has no such pin.
  RadioGroup* pinGroup(std::string_view pin) const;
  // The group of a field, nullptr when the window has none.
  RadioGroup* groupOf(Field field) const;
  // Highest bit first.
  const std::vector<RadioGroup*>& pinGroups() const { return groups_; }
  // A TRIS step's note beside the box on a pin ("RA4"), shown where the chip
  // has one; nullptr when no chip has a note on the pin.
  QLabel* noteOf(std::string_view pin) const;
  // A PORT step's note in the box on its pin that drives 0 only ("RA4"),
  // nullptr when the window has none.
  QLabel* openDrainNote() const { return openDrainNote_; }

  QGroupBox* registerBox() const { return box_; }
  // TRIS steps only, else nullptr.
  QLabel* Label1 = nullptr;
  QPushButton* Button1brochage = nullptr;

 signals:
  // "Brochage" on a chip that the pin diagram does not show.
  void pinViewRequested();

 private:
  struct Pin {
    std::string name;  // "RA4"
    Field field;
    RadioGroup* group;
    ChoiceBinding* binding;
  };
  struct Note {
    std::string pin;
    Field direction;
    QLabel* label;
  };

  PortStep(int number, std::string window, AppContext& context, const Port& port, PortRegister kind,
           QWidget* parent);
  void showTexts(UiLanguage language, bool throughModel);
  void showPin(const Pin& pin);
  void showNotes();
  void Button1brochageClick();

  AppContext& context_;
  std::string window_;
  PortRegister kind_;
  UiLanguage language_ = UiLanguage::French;
  QGroupBox* box_ = nullptr;
  std::vector<Pin> pins_;
  std::vector<RadioGroup*> groups_;
  std::vector<ChoiceBinding*> bindings_;
  // Beside the box, a TRIS step's note on a pin of the chip (PortBit::note).
  std::vector<Note> notes_;
  // In the box, a PORT step's note on a pin that drives 0 only.
  QLabel* openDrainNote_ = nullptr;
  int subscription_ = 0;
  QDialog* pinDiagram_ = nullptr;
};

}  // namespace tavrune
