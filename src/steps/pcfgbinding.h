#pragma once
// The seam between step 3 bis's list of PCFG codes and the two settings a
// code stands for, ANSEL's inputs and the references: choosing an item (a
// click, the arrow keys, an assistive tool selecting it) sets both through
// the model in one change, where the rules run; every change of either
// setting (a rule, an opened file, the ADC switched off) comes back as the
// item selected, or none where no code makes them.

#include <QObject>

#include <vector>

#include "model/projectconfig.h"

class QListWidget;

namespace tavrune {

class PcfgBinding : public QObject {
  Q_OBJECT

 public:
  // Owned by the list. The project must outlive the list.
  PcfgBinding(ProjectConfig& project, QListWidget* list);
  ~PcfgBinding() override;

  // The codes the items stand for, in order; the window writes the items.
  // Shows the project's code again.
  void setCodes(std::vector<const PcfgCode*> codes);
  const std::vector<const PcfgCode*>& codes() const { return codes_; }

  // Selects the item of the project's code.
  void refresh();

 private:
  void take(int item);
  // The item of the project's code, -1 when none.
  int shownRow() const;

  ProjectConfig& project_;
  QListWidget* list_;
  std::vector<const PcfgCode*> codes_;
  int subscription_ = 0;
  bool showing_ = false;
};

}  // namespace tavrune
