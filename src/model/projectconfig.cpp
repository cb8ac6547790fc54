#include "model/projectconfig.h"

#include <algorithm>
#include <utility>

namespace tavrune {

std::string hex2(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s(2, '0');
  s[0] = kDigits[(value >> 4) & 0xF];
  s[1] = kDigits[value & 0xF];
  return s;
}

ProjectConfig::ProjectConfig() {
  choices_.fill(-1);
  enabled_.fill(false);
  for (int r = 0; r < kGprRows; ++r) gpr_[static_cast<std::size_t>(r)].address = hex2(kFirstGprAddress + r);
  gpr_[0].name = "W_TEMP";
  gpr_[0].value = "XX";
  gpr_[1].name = "STATUS_TEMP";
  gpr_[1].value = "XX";
  for (int r = 0; r < kEepromRows; ++r) {
    eeprom_[static_cast<std::size_t>(r)].address = hex2(r);
    eeprom_[static_cast<std::size_t>(r)].value = "00";
  }
}

ProjectConfig::ProjectConfig(const ProjectConfig& other)
    : texts_(other.texts_),
      choices_(other.choices_),
      enabled_(other.enabled_),
      nbVariables_(other.nbVariables_),
      gpr_(other.gpr_),
      eeprom_(other.eeprom_) {}

ProjectConfig& ProjectConfig::operator=(const ProjectConfig& other) {
  // Listeners stay with this object; everything they show is announced, at once.
  texts_ = other.texts_;
  choices_ = other.choices_;
  enabled_ = other.enabled_;
  nbVariables_ = other.nbVariables_;
  gpr_ = other.gpr_;
  eeprom_ = other.eeprom_;
  notify({Change::Kind::Whole});
  return *this;
}

bool ProjectConfig::operator==(const ProjectConfig& o) const {
  auto gprEq = [](const GprRow& a, const GprRow& b) {
    return a.address == b.address && a.name == b.name && a.value == b.value;
  };
  auto eeEq = [](const EepromRow& a, const EepromRow& b) {
    return a.address == b.address && a.value == b.value;
  };
  return texts_ == o.texts_ && choices_ == o.choices_ && enabled_ == o.enabled_ &&
         nbVariables_ == o.nbVariables_ && std::equal(gpr_.begin(), gpr_.end(), o.gpr_.begin(), gprEq) &&
         std::equal(eeprom_.begin(), eeprom_.end(), o.eeprom_.begin(), eeEq);
}

void ProjectConfig::assign(Field f, int value) {
  const int stored = std::clamp(value, -1, itemCount(f) - 1);
  int& current = choices_[slot(f)];
  if (current == stored) return;
  current = stored;
  notify({Change::Kind::Choice, f});
  if (stored != -1) runRule(f);
}

void ProjectConfig::runRule(Field f) {
  if (f == Field::prescalerTmr0) {
    if (choice(Field::prescalerTmr0) > 0) assign(Field::prescalerWDT, 0);
    derivePrescaler();
  } else if (f == Field::prescalerWDT) {
    if (choice(Field::prescalerWDT) > 0) assign(Field::prescalerTmr0, 0);
    derivePrescaler();
  } else if (isDirection(f)) {
    const Field level = levelOf(f);
    if (choice(f) == 0) {
      setEnabled(level, true);
    } else {
      setEnabled(level, false);
      assign(level, -1);
    }
  }
}

void ProjectConfig::derivePrescaler() {
  const int tmr0 = choice(Field::prescalerTmr0);
  assign(Field::PSA, tmr0 == 0 ? 1 : 0);
  if (choice(Field::PSA) == 0) assign(Field::PS2PS1PS0, tmr0 - 1);
  if (choice(Field::PSA) == 1) assign(Field::PS2PS1PS0, choice(Field::prescalerWDT));
}

bool ProjectConfig::levelEnabled(Field level) const { return isLevel(level) && enabled_[slot(level)]; }

void ProjectConfig::setEnabled(Field level, bool enabled) {
  if (enabled_[slot(level)] == enabled) return;
  enabled_[slot(level)] = enabled;
  notify({Change::Kind::Enabled, level});
}

void ProjectConfig::setText(TextField t, std::string value) {
  texts_[static_cast<std::size_t>(t)] = std::move(value);
  notify({Change::Kind::Text, Field::CP, t});
}

void ProjectConfig::setNbVariables(int n) {
  nbVariables_ = std::clamp(n, 0, kGprRows);
  notify({Change::Kind::Variables});
}

void ProjectConfig::setGprName(int row, std::string name) {
  if (row < 0 || row >= kGprRows) return;
  gpr_[static_cast<std::size_t>(row)].name = std::move(name);
  notify({Change::Kind::Variables});
}

void ProjectConfig::setGprValue(int row, std::string value) {
  if (row < 0 || row >= kGprRows) return;
  gpr_[static_cast<std::size_t>(row)].value = std::move(value);
  notify({Change::Kind::Variables});
}

void ProjectConfig::setEepromValue(int row, std::string value) {
  if (row < 0 || row >= kEepromRows) return;
  eeprom_[static_cast<std::size_t>(row)].value = std::move(value);
  notify({Change::Kind::Eeprom});
}

int ProjectConfig::subscribe(Listener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void ProjectConfig::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ProjectConfig::changeTogether(const std::function<void()>& change) {
  const auto end = [this] {
    if (--togetherDepth_ == 0 && std::exchange(heldChange_, false)) notify({Change::Kind::Whole});
  };
  ++togetherDepth_;
  try {
    change();
  } catch (...) {
    // What did change is still told, then the error goes on.
    end();
    throw;
  }
  end();
}

void ProjectConfig::notify(const Change& c) {
  if (togetherDepth_ > 0) {
    heldChange_ = true;
    return;
  }
  // A listener may unsubscribe while being told; iterate over a copy.
  const auto current = listeners_;
  for (const auto& [id, listener] : current) listener(c);
}

}  // namespace tavrune
