#pragma once
// Names that the assembler takes for something else when a variable is
// declared with them: the symbols of the chip's header and the one the
// assembler defines for the processor (compared with case, as gpasm and MPASM
// compare symbols), the instructions, directives and operators (in any case,
// as they read them), and the labels and macros the generated source defines
// in either language (a project may later be generated in the other one).
// The rules of step 9 and the completeness check refuse them.

#include <optional>
#include <span>
#include <string_view>

namespace tavrune {

enum class ReservedKind {
  Register,
  Bit,
  Configuration,
  Destination,
  ProcessorSymbol,  // __16F84A, defined by the assembler for the chip
  Instruction,
  Directive,
  Operator,
  Label,  // a label of the generated source
  Macro,  // a macro of the generated source
};

// What name is to the assembler for a source of the chip processor
// ("16F84A"); nothing when it is free for a variable.
std::optional<ReservedKind> reservedKind(std::string_view name, std::string_view processor);

// The words behind the kinds that do not come from the header.
std::span<const std::string_view> assemblerInstructions();
std::span<const std::string_view> assemblerDirectives();
std::span<const std::string_view> assemblerOperators();
std::span<const std::string_view> generatedLabels();
std::span<const std::string_view> generatedMacros();

}  // namespace tavrune
