/*
 * Relates a project's analog inputs and reference choice to the chip's PCFG table, and writes
 * codes and pins as text. projectPcfgCode looks the code up, and pcfgFault builds on it to tell a
 * missing code from a converted channel that is not analog. The texts start from a code's input
 * mask, where bit n stands for ANn, and pcfgCodeText joins the smaller ones. The codes are handed
 * out as pointers into the chip's own table, so nothing here copies or frees them.
 */
#include "rules/pcfgrules.h"

#include "catalogue/textcatalogue.h"

namespace tavrune {

namespace {

std::string_view word(std::string_view key, UiLanguage language) {
  return TextCatalogue::text("Pcfg", key, TextKind::Caption, language);
}

// A channel outside the chip's list gives "?", so callers pass masks and reference channels
// unchecked.
std::string channelPin(const Chip& chip, int channel) {
  if (channel < 0 || channel >= static_cast<int>(chip.analogPins.size())) return "?";
  return std::string(chip.pinName(chip.analogPins[static_cast<std::size_t>(channel)]));
}

}  // namespace

const PcfgCode* projectPcfgCode(const ProjectConfig& project) {
  const Chip& chip = project.chip();
  if (!chip.pcfgSelect()) return nullptr;
  // With the ADC off the stored inputs and references are ignored, not cleared.
  if (project.setting(Setting::AdcOn) == 0) return chip.pcfgCode(0, 0);
  return chip.pcfgCode(project.setting(Setting::Ansel), project.setting(Setting::AdcReferences));
}

PcfgFault pcfgFault(const ProjectConfig& project) {
  if (!project.chip().pcfgSelect() || project.setting(Setting::AdcOn) == 0) return PcfgFault::None;
  const PcfgCode* code = projectPcfgCode(project);
  if (!code) return PcfgFault::NoCode;
  const int channel = project.setting(Setting::AdcChannel);
  // The shift binds before the &: for inputs AN0, AN1 and AN3 (binary 1011), channel 2 gives 0,
  // hence NotAnInput.
  return (project.chip().pcfgInputs(*code) >> channel & 1) ? PcfgFault::None : PcfgFault::NotAnInput;
}

std::vector<const PcfgCode*> distinctPcfgCodes(const Chip& chip) {
  std::vector<const PcfgCode*> codes;
  // A code stays only if looking up its own pins and references leads back to the same entry. The
  // comparison is by address, so c must remain a reference.
  for (const PcfgCode& c : chip.pcfgCodes)
    if (chip.pcfgCode(chip.pcfgInputs(c), c.references()) == &c) codes.push_back(&c);
  return codes;
}

std::string analogInputsText(const Chip& chip, int inputs, UiLanguage language) {
  std::string text;
  for (int n = 0; n < static_cast<int>(chip.analogPins.size()); ++n)
    if (inputs >> n & 1)
      text += (text.empty() ? "" : ", ") + ("AN" + std::to_string(n)) + " (" + channelPin(chip, n) + ")";
  return text.empty() ? std::string(word("NoInput", language)) : text;
}

std::string referencesText(const Chip& chip, int references) {
  return ((references & vcfg::kVrefPlus) ? channelPin(chip, chip.vrefPlusChannel) : std::string("VDD")) +
         "/" +
         ((references & vcfg::kVrefMinus) ? channelPin(chip, chip.vrefMinusChannel) : std::string("VSS"));
}

std::string pcfgCodeText(const Chip& chip, const PcfgCode& code, UiLanguage language) {
  const int inputs = chip.pcfgInputs(code);
  std::string codes;
  // Gathers the codes with equal pins and references, those distinctPcfgCodes leaves out included.
  for (const PcfgCode& c : chip.pcfgCodes)
    if (chip.pcfgInputs(c) == inputs && c.references() == code.references())
      codes += (codes.empty() ? "" : ", ") + pcfgBits(c.code);
  return formatText(word("Code", language), {codes, analogInputsText(chip, chip.pcfgInputs(code), language),
                                             referencesText(chip, code.references())});
}

std::string pcfgBits(int code) {
  std::string bits;
  for (int b = 3; b >= 0; --b) bits += (code >> b & 1) ? '1' : '0';
  return bits;
}

}  // namespace tavrune
