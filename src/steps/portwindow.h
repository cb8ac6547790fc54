#pragma once
// What the four port windows (steps 4 to 7) share: a register box holding one
// radio group per pin, placed like the bits of a register, each bound to its
// direction or level field.

#include <span>
#include <vector>

#include "model/projectconfig.h"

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

// One group per pin, in the order given. Level groups get their fixed items;
// direction groups get theirs from the catalogue.
std::vector<RadioGroup*> makePinGroups(QGroupBox* box, ProjectConfig& project, std::span<const PinPlace> pins,
                                       std::vector<ChoiceBinding*>& bindings);

}  // namespace tavrune
