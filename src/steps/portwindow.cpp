#include "steps/portwindow.h"

#include <QGroupBox>

#include "steps/choicebinding.h"
#include "steps/stepcontrols.h"
#include "widgets/radiogroup.h"

namespace tavrune {

QGroupBox* makeRegisterBox(QWidget* page, const char* name) {
  auto* box = named(new QGroupBox(page), name);
  box->setGeometry(8, 8, kRegisterBoxWidth, kRegisterBoxHeight);
  return box;
}

std::vector<RadioGroup*> makePinGroups(QGroupBox* box, ProjectConfig& project, std::span<const PinPlace> pins,
                                       std::vector<ChoiceBinding*>& bindings) {
  std::vector<RadioGroup*> groups;
  for (const PinPlace& pin : pins) {
    auto* group = named(new RadioGroup(box), pin.name);
    setPointSize(group, kPinPoints);
    tightenItems(group);
    placePinGroup(group, pin.bit);
    if (isLevel(pin.field)) group->setItems({QStringLiteral("0 (L)"), QStringLiteral("1 (H)")});
    bindings.push_back(new ChoiceBinding(project, pin.field, group));
    groups.push_back(group);
  }
  return groups;
}

}  // namespace tavrune
