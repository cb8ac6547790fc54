#pragma once
// The whole project: identity texts, the 43 choices, the variable table and the
// EEPROM table. Windows, the project file and the generator all read and write
// this one object; the selection rules run inside assign(), so a click, opening
// a file and the language switch behave alike. Text is Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/field.h"

namespace tavrune {

enum class UiLanguage { French, English };

enum class TextField { ProjectName, Author, Date };

inline constexpr int kGprRows = 68;     // registers 0x0C to 0x4F
inline constexpr int kEepromRows = 64;  // EEPROM 0x00 to 0x3F
inline constexpr int kFirstGprAddress = 0x0C;

struct GprRow {
  std::string address;  // "0C" .. "4F", fixed
  std::string name;
  std::string value;  // two hex digits or "XX"
};

struct EepromRow {
  std::string address;  // "00" .. "3F", fixed
  std::string value;
};

// What changed, so that a view can refresh the control that shows it.
struct Change {
  // Whole: many parts may have changed at once (changeTogether); a view shows
  // all it shows again.
  enum class Kind { Choice, Enabled, Text, Variables, Eeprom, Whole };
  Kind kind;
  Field field = Field::CP;                  // Choice, Enabled
  TextField text = TextField::ProjectName;  // Text
};

class ProjectConfig {
 public:
  using Listener = std::function<void(const Change&)>;

  ProjectConfig();
  ProjectConfig(const ProjectConfig& other);
  ProjectConfig& operator=(const ProjectConfig& other);

  // Stores value clamped to -1..items-1; if it changed to an item, runs the
  // field's selection rule (prescaler rates, port directions).
  void assign(Field f, int value);
  int choice(Field f) const { return choices_[slot(f)]; }

  // Enabled flag of a PORTA/PORTB level; false for any other field.
  bool levelEnabled(Field level) const;

  const std::string& text(TextField t) const { return texts_[static_cast<std::size_t>(t)]; }
  void setText(TextField t, std::string value);

  // Rows 1..nbVariables() of the table hold variables. Kept within 0..68.
  int nbVariables() const { return nbVariables_; }
  void setNbVariables(int n);
  const std::array<GprRow, kGprRows>& gpr() const { return gpr_; }
  // row is 0-based (table row row + 1)
  void setGprName(int row, std::string name);
  void setGprValue(int row, std::string value);

  const std::array<EepromRow, kEepromRows>& eeprom() const { return eeprom_; }
  void setEepromValue(int row, std::string value);

  // Views subscribe to be told of every change. Copies carry no listeners.
  int subscribe(Listener listener);
  void unsubscribe(int id);

  // Runs change, which may change many parts (applying a project file), and
  // tells the listeners once at its end, with a Whole change, instead of once
  // for every part; nothing when change changed nothing. Calls may nest: the
  // outermost one tells. The rules run as ever meanwhile.
  void changeTogether(const std::function<void()>& change);

  // Same project content (listeners are not part of it).
  bool operator==(const ProjectConfig& other) const;

 private:
  static std::size_t slot(Field f) { return static_cast<std::size_t>(index(f)); }
  void runRule(Field f);
  void derivePrescaler();
  void setEnabled(Field level, bool enabled);
  void notify(const Change& c);

  std::array<std::string, 3> texts_;
  std::array<int, kChoiceCount> choices_;
  std::array<bool, kChoiceCount> enabled_;
  int nbVariables_ = 2;
  std::array<GprRow, kGprRows> gpr_;
  std::array<EepromRow, kEepromRows> eeprom_;

  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 1;
  int togetherDepth_ = 0;
  bool heldChange_ = false;
};

// Two upper-case hexadecimal digits.
std::string hex2(int value);

}  // namespace tavrune
