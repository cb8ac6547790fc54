#pragma once
// The interrupt sources a project lets through, as the generated routine
// tests and serves them: INTCON's own (Timer0, RB0/INT, port B's change and
// the 16F84A's EEPROM) and the peripherals' of PIE1 and PIE2, from the chip
// table. The generator writes one block per source, keep-code finds the
// blocks by their labels, and the windows list them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

struct InterruptSource {
  std::string_view flag;            // "TMR1IF", and the block's label after its prefix
  std::string_view enable;          // "TMR1IE"
  std::string_view enableRegister;  // "INTCON", "PIE1"
  std::string_view flagRegister;    // "INTCON", "PIR1", "EECON1"
  std::string_view clears;  // catalogue key of window "Source": what the flag means, how it is cleared
};

// The sources enabled in step 8 that can interrupt, in the order the
// routine tests them: Timer1 first, so that its reload comes a fixed number
// of cycles after the overflow, then INTCON's, then PIE1's and PIE2's in the
// chip's order. A CCP module's flag is left out in PWM mode, where nothing sets it.
std::vector<InterruptSource> enabledInterruptSources(const ProjectConfig& project);

// Every flag that names a block on some chip, for finding blocks in a source.
std::span<const std::string_view> allInterruptFlags();

// The labels of the routine's blocks and of its end, in the source's language.
std::string blockLabel(std::string_view flag, UiLanguage language);
std::string_view interruptEndLabel(UiLanguage language);

// A block's place for the user's code as the generator writes it, after the
// block's head: the placeholder comment and the jump to the routine's end.
std::vector<std::string> blockPlaceLines(std::string_view flag, UiLanguage language);

// The program memory has more than one page of 2K words: the routine saves
// PCLATH in PCLATH_TEMP (Chip::pclathTemp) and runs in page 0. On the
// 16F648A, 16F87 and 16F88 it lies at 0xA0 in bank 1, which the variables of
// step 9 never reach there: the shared registers, where W_TEMP and
// STATUS_TEMP are, are the table's first sixteen rows. Where step 9 reaches
// every bank it is the shared block's last register, seen from any bank.
bool savesPclath(const Chip& chip);
bool pclathTempShared(const Chip& chip);
inline constexpr std::string_view kPclathTemp = "PCLATH_TEMP";

// The lines of the routine after the save of W and STATUS (bank 0, then
// PCLATH where there are pages), and those before the restore of STATUS,
// in the language; the generator writes them and keep-code steps over them.
std::vector<std::string> saveContinuedLines(const Chip& chip, UiLanguage language);
std::vector<std::string> restorePclathLines(const Chip& chip, UiLanguage language);

// Timer1's block adds the period back to the running count, with Timer1
// stopped: the count goes on from where it was, so that the latency of the
// interrupt does not add up, and the cycles stopped are counted in. A write
// to TMR1 clears the prescaler: nops make the cycles lost a whole number of
// ticks, from the fixed cycles between the overflow and the stop.
struct Timer1Reload {
  int add;      // added to TMR1H:TMR1L, modulo 65536
  int nops;     // padding inside the stopped window
  int stopped;  // instruction cycles Timer1 does not count
};
// nullopt unless Timer1 counts the instruction clock with TMR1IE on and one
// block per source.
std::optional<Timer1Reload> timer1Reload(const ProjectConfig& project);

}  // namespace tavrune
