#pragma once
// What the four port windows (steps 4 to 7) share: a register box holding one
// radio group per pin, placed like the bits of a register, each bound to its
// direction or level field. The pins follow the project's chip: a pin the
// chip lacks is hidden, a pin a fuse takes is disabled with its reason as
// tooltip and accessible description, and an input-only pin offers no output.

#include <span>
#include <string_view>
#include <vector>

#include <QObject>

#include "steps/appcontext.h"

class QGroupBox;
class QWidget;

namespace tavrune {

class ChoiceBinding;
class RadioGroup;

struct PinPlace {
  const char* name;  // the group's control name
  Field field;
  int bit;  // 7 .. 0
};

// The register box, 521 x 241 at the top left of the page.
QGroupBox* makeRegisterBox(QWidget* page, const char* name);

class PortPins : public QObject {
  Q_OBJECT

 public:
  // One group per pin, in the order given, owned by box. Level groups get
  // their fixed items; direction groups get theirs from the catalogue.
  PortPins(AppContext& context, std::string_view window, QGroupBox* box, std::span<const PinPlace> pins,
           std::vector<ChoiceBinding*>& bindings);
  ~PortPins() override;

  const std::vector<RadioGroup*>& groups() const { return groups_; }
  // The group of a field, nullptr when the window has none.
  RadioGroup* groupOf(Field field) const;

  // Shows the chip's pins in the interface language; the window calls it
  // after its own texts.
  void refresh(UiLanguage language);

 private:
  void showPin(std::size_t index);

  AppContext& context_;
  std::string_view window_;
  UiLanguage language_ = UiLanguage::French;
  std::vector<PinPlace> pins_;
  std::vector<RadioGroup*> groups_;
  std::vector<ChoiceBinding*> bindings_;
  int subscription_ = 0;
};

}  // namespace tavrune
