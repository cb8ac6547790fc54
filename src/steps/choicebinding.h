#pragma once
// The windows of steps 2 to 10 are views of the one ProjectConfig. A
// ChoiceBinding ties one radio group to one choice field: a user's choice (a
// click, a key, an assistive tool's action) goes into the model, where the
// selection rules run, and every change of the field (a rule, an opened file,
// the language switch) comes back to the group without running a handler.
// Level groups also follow their enabled flag.

#include <QObject>
#include <QStringList>

#include "model/projectconfig.h"

namespace tavrune {

class RadioGroup;

class ChoiceBinding : public QObject {
  Q_OBJECT

 public:
  // Owned by the group. The project must outlive the group.
  ChoiceBinding(ProjectConfig& project, Field field, RadioGroup* group);
  ~ChoiceBinding() override;

  Field field() const { return field_; }
  RadioGroup* group() const { return group_; }

  // Replaces the item list and gives the field its value back through the
  // model, so that the field's selection rule runs again as after a click.
  void replaceItems(const QStringList& items);

  // Shows the field's value (and, for a level, its enabled flag).
  void refresh();

 private:
  void onChange(const Change& change);

  ProjectConfig& project_;
  Field field_;
  RadioGroup* group_;
  int subscription_;
};

}  // namespace tavrune
