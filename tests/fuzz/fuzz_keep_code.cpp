// Any bytes as the existing source of a regeneration that keeps the user's
// code. Nothing crashes; when the merge succeeds, every line outside the
// user's places is the plain generation's, merging the result again gives it
// unchanged, and the diff of the window and of --check holds both files.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "generator/asmsource.h"
#include "generator/keepcode.h"
#include "generator/sourcediff.h"
#include "support/portfields.h"

namespace tavrune {
namespace {

// The worked example's kind of project after a change: RB0 an output at level 1.
ProjectConfig changedProject() {
  ProjectConfig p;
  p.setText(TextField::ProjectName, "blink");
  p.assign(trisB(kPortBPins - 1), 0);
  p.assign(portB(kPortBPins - 1), 1);
  return p;
}

void check(bool holds) {
  if (!holds) std::abort();
}

bool sameLines(const std::vector<std::string>& a, LineRange ra, const std::vector<std::string>& b,
               LineRange rb) {
  return ra.size() == rb.size() && std::equal(a.begin() + static_cast<std::ptrdiff_t>(ra.first),
                                              a.begin() + static_cast<std::ptrdiff_t>(ra.last),
                                              b.begin() + static_cast<std::ptrdiff_t>(rb.first));
}

std::vector<std::string> textsWithout(const SourceDiff& diff, LineMark left) {
  std::vector<std::string> texts;
  for (const MarkedLine& line : diff.lines)
    if (line.mark != left) texts.push_back(line.text);
  return texts;
}

// The file's lines as the window's diff shows them: ended by CR LF, LF or CR,
// as the keep-code merge reads them, and shown without their ends.
std::vector<std::string> shownLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.emplace_back(bytes.substr(start, end - start));
    const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
  return lines;
}

}  // namespace
}  // namespace tavrune

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrune;
  static const ProjectConfig project = changedProject();
  const std::string_view existing(reinterpret_cast<const char*>(data), size);
  const KeptCode kept = keepUserCode(existing, project);
  if (kept.fault != KeepCodeFault::None) {
    check(kept.lines.empty() && !kept.message.empty());
    return 0;
  }

  // Outside the two places and what follows END: the plain generation, line for line.
  const std::vector<std::string> plain = BuildAsmSource(project, kept.language).lines;
  const KeptCode own = keepUserCode(joinAsmLines(plain), project);
  check(own.fault == KeepCodeFault::None && own.lines == plain && !own.holdsUserCode());
  const std::vector<std::string>& merged = kept.lines;
  check(kept.interruptLines.first <= kept.interruptLines.last &&
        kept.interruptLines.last <= kept.mainLines.first && kept.mainLines.first <= kept.mainLines.last &&
        kept.mainLines.last + 1 == kept.trailingLines.first && kept.trailingLines.last == merged.size());
  check(sameLines(merged, {0, kept.interruptLines.first}, plain, {0, own.interruptLines.first}));
  check(sameLines(merged, {kept.interruptLines.last, kept.mainLines.first}, plain,
                  {own.interruptLines.last, own.mainLines.first}));
  check(merged[kept.mainLines.last] == plain.back());  // END

  // Merging the result again changes nothing.
  const std::string written = joinAsmLines(merged);
  const KeptCode again = keepUserCode(written, project);
  check(again.fault == KeepCodeFault::None && again.lines == merged);

  // The diff holds the existing file's lines and the written file's, each in order.
  const SourceDiff diff = diffSource(existing, written, kept.userLines());
  check(textsWithout(diff, LineMark::Added) == shownLines(existing));
  check(textsWithout(diff, LineMark::Removed) == shownLines(written));
  check(unifiedDiff(existing, written, "a", "b").empty() == (existing == written));
  return 0;
}
