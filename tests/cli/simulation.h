#pragma once
// Generated sources assembled by gpasm and run in gpsim's model of their
// chip, for the tests that judge what the chip does with them.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chips/chiptable.h"
#include "cli/process.h"
#include "cli/toolreading.h"
#include "support/tempfolder.h"
#include "support/usercode.h"

namespace tavrune {

// gpsim has no 16F84A; its register-compatible 16F84 stands in.
inline std::string simulatedProcessor(const Chip& chip) {
  if (chip.id == ChipId::PIC16F84A) return "p16f84";
  std::string name = "p" + std::string(chip.name);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The instruction cycles gpsim printed, one for each "cycles" command.
inline std::vector<long> cyclesOf(const std::string& sim) {
  std::vector<long> cycles;
  const std::regex cycleLine("^(\\d+) = 0x[0-9a-fA-F]+$");
  for (const std::string& line : testing_support::linesOf(sim)) {
    std::smatch m;
    if (std::regex_search(line, m, cycleLine)) cycles.push_back(std::stol(m[1]));
  }
  return cycles;
}

class ChipToolchain : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gpasm_ = testing_support::findExecutable("gpasm").value_or("").string();
    gpsim_ = testing_support::findExecutable("gpsim").value_or("").string();
  }

  // Assembles source in dir and returns the listing; fails on any error.
  static std::optional<std::string> assemble(const testing_support::TempFolder& dir,
                                             const std::string& source) {
    EXPECT_TRUE(testing_support::putFile(dir / "t.asm", source));
    testing_support::ProcessOptions inDir;
    inDir.workingDirectory = dir.path();
    const auto assembled = testing_support::runProcess(gpasm_, {"t.asm"}, inDir);
    const std::string output = assembled.out + assembled.err;
    EXPECT_EQ(assembled.exitCode, 0) << output;
    for (const std::string& line : testing_support::linesOf(output)) {
      EXPECT_FALSE(testing_support::has(line, "Error")) << line;
      if (testing_support::has(line, "Warning[")) {
        EXPECT_TRUE(testing_support::has(line, "Warning[231]")) << line;
      }
      if (testing_support::has(line, "Message[")) {
        EXPECT_TRUE(testing_support::has(line, "Message[302]")) << line;
      }
    }
    if (assembled.exitCode != 0) return std::nullopt;
    return testing_support::fileBytes(dir / "t.lst");
  }

  // Configuration word n (0 for 0x2007) of the hex file gpasm wrote in dir, or nullopt.
  static std::optional<int> configWord(const testing_support::TempFolder& dir, int n = 0) {
    const std::optional<std::string> file = testing_support::fileBytes(dir / "t.hex");
    if (!file) return std::nullopt;
    const std::map<int, int> hex = testing_support::readIntelHex(*file);
    const int at = 2 * (0x2007 + n);  // a word's two bytes, low first
    if (!hex.count(at) || !hex.count(at + 1)) return std::nullopt;
    return hex.at(at) | hex.at(at + 1) << 8;
  }

  // commandFile, in dir, is read before the commands: stimuli must come from one.
  static std::string simulate(const testing_support::TempFolder& dir, const Chip& chip,
                              const std::string& commands, const std::string& commandFile = {}) {
    testing_support::ProcessOptions options;
    options.workingDirectory = dir.path();
    options.input = commands;
    std::vector<std::string> arguments{"-i", "-p", simulatedProcessor(chip), "t.hex"};
    if (!commandFile.empty()) arguments.insert(arguments.end(), {"-c", commandFile});
    const auto simulated = testing_support::runProcess(gpsim_, arguments, options);
    EXPECT_TRUE(simulated.finished) << "gpsim did not end";
    return simulated.out + simulated.err;
  }

  // Assembles source in dir and runs it to the main program's label, where
  // the commands run: gpsim's output, or nullopt where the source does not
  // assemble or has no such label.
  static std::optional<std::string> runToMain(const testing_support::TempFolder& dir, const std::string& source,
                                              const Chip& chip, UiLanguage language,
                                              const std::string& commands) {
    const std::optional<std::string> listing = assemble(dir, source);
    if (!listing) return std::nullopt;
    const std::optional<int> main = testing_support::symbolAddress(*listing, testing_support::mainLabel(language));
    EXPECT_TRUE(main) << "no " << testing_support::mainLabel(language) << " in the listing";
    if (!main) return std::nullopt;
    std::ostringstream run;
    run << "break e 0x" << std::hex << *main << "\nrun\n" << commands;
    return simulate(dir, chip, run.str());
  }

  static inline std::string gpasm_;
  static inline std::string gpsim_;
};

}  // namespace tavrune
