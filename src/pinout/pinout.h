#pragma once
// The pins of the project's chip as this project uses them: one record
// per pin, a pure function of the project and the language, read from the
// chip table and the same bits the generated source writes (TRIS, the
// levels, OPTION_REG, INTCON, the fuses). The pin view draws and lists these
// records and nothing else.

#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// Power, reset and oscillator pins have no direction.
enum class PinDirection { None, NotSet, Output, Input, Unconnected };
// Only an output has a level.
enum class PinLevel { None, NotSet, Low, High };

struct PinRecord {
  int number = 0;         // 1 to the chip's count, counter-clockwise from the notch
  std::string_view name;  // "RA2", "RA4/T0CKI", "MCLR", "RA5/MCLR/VPP", "RB4/PGM" ...
  PinDirection direction = PinDirection::None;
  PinLevel level = PinLevel::None;
  // Windows-1252 words in the language asked for; empty where nothing applies.
  std::string directionText;
  std::string levelText;
  std::string function;  // what the project makes of the pin, phrases joined as the language does
};

// As many records as the chip has pins.
struct Pinout : std::vector<PinRecord> {
  std::string_view chip;  // "PIC 16F84A", the title of the picture
};

// Why a pin is taken, for the tooltip of steps 4 to 7: the fuse's reason
// ("broche de reset MCLR (MCLRE = ON)"), or the pin and its role ("RB1 : RX de l'USART").
std::string claimText(const ProjectConfig& project, const PinClaim& claim, UiLanguage language);

// Pin 1 first.
Pinout BuildPinout(const ProjectConfig& project, UiLanguage language);

}  // namespace tavrune
