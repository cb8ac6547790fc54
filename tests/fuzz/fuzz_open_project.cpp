// Any bytes as a project file: no crash, no read out of range, a model the
// rules allow afterwards, and an early end of the read only for a file the
// reader refuses.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "projectfile/projectfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrune;
  ProjectConfig project;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const OpenError error = applyProjectFile(project, bytes);
  if (error == OpenError::Unreadable) std::abort();
  // The watch that ends a read early refuses a file exactly when the
  // file-mark check would, fed whole or in pieces as a pipe gives them.
  FileMarkWatch whole, pieces;
  bool piecesRefused = false;
  for (std::size_t at = 0; at < size && !piecesRefused; at += 1 + size % 7)
    piecesRefused = !pieces.stillPossible(bytes.substr(at, 1 + size % 7));
  if (!whole.stillPossible(bytes) != piecesRefused) std::abort();
  if (piecesRefused && error != OpenError::NotProjectFile) std::abort();
  for (Field f : allFields()) {
    if (project.choice(f) < -1 || project.choice(f) >= project.chip().itemCount(f)) std::abort();
    // A field the chip lacks, or a pin a fuse takes, stays unchosen.
    if (project.choice(f) != -1 && !project.chip().has(f)) std::abort();
    if (isDirection(f) && project.pinClaim(f) && project.choice(f) != -1) std::abort();
    // A level can only be enabled while its pin is an output.
    if (isLevel(f) && project.levelEnabled(f) && project.choice(directionOf(f)) != 0) std::abort();
  }
  if (project.nbVariables() < 0 || project.nbVariables() > project.chip().variableRows) std::abort();
  // Whatever was read, writing it again gives a file that reads back without error
  // unless a text holds a bracket.
  const std::string written = writeProjectFile(project);
  bool bracket = false;
  for (TextField t : {TextField::ProjectName, TextField::Author, TextField::Date})
    bracket = bracket || project.text(t).find_first_of("[]") != std::string::npos;
  for (int r = 0; r < project.nbVariables(); ++r)
    bracket = bracket ||
              project.gpr()[static_cast<std::size_t>(r)].name.find_first_of("[]") != std::string::npos ||
              project.gpr()[static_cast<std::size_t>(r)].value.find_first_of("[]") != std::string::npos;
  for (const auto& row : project.eeprom())
    bracket = bracket || row.value.find_first_of("[]") != std::string::npos;
  if (!bracket) {
    ProjectConfig again;
    if (applyProjectFile(again, written) != OpenError::None) std::abort();
    if (writeProjectFile(again) != written) std::abort();
  }
  return 0;
}
