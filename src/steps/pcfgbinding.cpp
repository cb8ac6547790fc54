#include "steps/pcfgbinding.h"

#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "rules/pcfgrules.h"

namespace tavrune {

PcfgBinding::PcfgBinding(ProjectConfig& project, QListWidget* list)
    : QObject(list), project_(project), list_(list) {
  // The selection, not the current row: an assistive tool selects an item
  // without moving the current one, and keys and clicks select as they move.
  connect(list, &QListWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
      // Nothing chosen is no code: the project keeps its own. An assistive
      // tool clears the selection before it selects its item, so this
      // waits for what comes next.
      QTimer::singleShot(0, this, [this] {
        if (list_->selectedItems().isEmpty()) refresh();
      });
      return;
    }
    // Beside the project's code, the item just added is the one chosen.
    const int shown = shownRow();
    int row = list_->row(selected.front());
    for (QListWidgetItem* item : selected)
      if (list_->row(item) != shown) row = list_->row(item);
    take(row);
  });
  subscription_ = project_.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Chip ||
        (change.kind == Change::Kind::Setting &&
         (change.setting == Setting::Ansel || change.setting == Setting::AdcReferences ||
          change.setting == Setting::AdcOn)))
      refresh();
  });
}

PcfgBinding::~PcfgBinding() { project_.unsubscribe(subscription_); }

void PcfgBinding::setCodes(std::vector<const PcfgCode*> codes) {
  codes_ = std::move(codes);
  refresh();
}

void PcfgBinding::take(int item) {
  if (showing_ || item < 0 || item >= static_cast<int>(codes_.size())) return;
  const PcfgCode& code = *codes_[static_cast<std::size_t>(item)];
  const int inputs = project_.chip().pcfgInputs(code);
  project_.changeTogether([&] {
    project_.setSetting(Setting::Ansel, inputs);
    project_.setSetting(Setting::AdcReferences, code.references());
  });
  // The model may have refused the code (the ADC off): show what it holds.
  refresh();
}

int PcfgBinding::shownRow() const {
  const PcfgCode* code = projectPcfgCode(project_);
  const auto found = std::find(codes_.begin(), codes_.end(), code);
  return code && found != codes_.end() ? static_cast<int>(found - codes_.begin()) : -1;
}

void PcfgBinding::refresh() {
  const int item = shownRow();
  showing_ = true;
  if (item < 0 || item >= list_->count()) {
    list_->clearSelection();
    list_->setCurrentRow(-1);
  } else if (list_->currentRow() != item || list_->selectedItems() != QList{list_->item(item)}) {
    list_->setCurrentRow(item);
  }
  showing_ = false;
}

}  // namespace tavrune
