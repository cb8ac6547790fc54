#include "generator/sourcediff.h"

#include <algorithm>

#include "generator/asmsource.h"
#include "generator/linediff.h"

namespace tavrune {

namespace {

// How lines are cut and compared.
enum class LineEnds {
  // As diff takes them: each up to and with its LF, compared byte for byte.
  Bytes,
  // As the keep-code merge reads them: ended by CR LF, LF or CR, and compared
  // without the end, so that a file an editor saved with other ends shows
  // its real changes only.
  Ignored,
};

// Each line with its end; the last may lack one.
std::vector<std::string_view> diffLines(std::string_view bytes, LineEnds ends) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.size();
    if (ends == LineEnds::Bytes) {
      const std::size_t lf = bytes.find('\n', start);
      if (lf != std::string_view::npos) end = lf + 1;
    } else {
      const std::size_t at = bytes.find_first_of("\r\n", start);
      if (at != std::string_view::npos)
        end = at + (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1);
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string_view withoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The line end of a line: CR LF, LF, CR or none.
std::string_view lineEnd(std::string_view line) { return line.substr(withoutLineEnd(line).size()); }

struct EditScript {
  std::vector<std::string_view> oldLines;  // with their ends
  std::vector<std::string_view> newLines;
  std::vector<LineEdit> edits;
};

std::vector<std::string_view> compared(const std::vector<std::string_view>& lines, LineEnds ends) {
  if (ends == LineEnds::Bytes) return lines;
  std::vector<std::string_view> keys;
  keys.reserve(lines.size());
  for (std::string_view line : lines) keys.push_back(withoutLineEnd(line));
  return keys;
}

EditScript editScript(std::string_view existing, std::string_view written, LineEnds ends) {
  EditScript script{diffLines(existing, ends), diffLines(written, ends), {}};
  script.edits = lineEdits(compared(script.oldLines, ends), compared(script.newLines, ends));
  return script;
}

constexpr std::size_t kContext = 3;

// "start,count" of a hunk's side, as diff -u writes it: the count left out
// when it is 1, and an empty side starting at the line before it.
std::string hunkRange(std::size_t first, std::size_t count) {
  const std::size_t start = count == 0 ? first : first + 1;
  return count == 1 ? std::to_string(start) : std::to_string(start) + "," + std::to_string(count);
}

// diff quotes a file name that would not survive the header line as it is.
std::string headerName(std::string_view name) {
  const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || c == '"' || c == '\\';
  });
  if (plain) return std::string(name);
  std::string quoted = "\"";
  for (char c : name) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\n':
        quoted += "\\n";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

SourceDiff diffSource(std::string_view existing, std::string_view written,
                      std::span<const LineRange> userLines) {
  const EditScript script = editScript(existing, written, LineEnds::Ignored);
  const auto isUsers = [userLines](std::size_t line) {
    return std::any_of(userLines.begin(), userLines.end(),
                       [line](const LineRange& r) { return r.contains(line); });
  };
  SourceDiff diff;
  diff.lines.reserve(script.edits.size());
  diff.changedLines = changedLineCount(script.edits);
  for (const LineEdit& edit : script.edits) {
    MarkedLine line{LineMark::Unchanged, {}};
    if (edit.kind == LineEdit::Added) {
      line = {LineMark::Added, std::string(withoutLineEnd(script.newLines[edit.newIndex]))};
    } else {
      line.text = withoutLineEnd(script.oldLines[edit.oldIndex]);
      if (edit.kind == LineEdit::Removed) {
        line.mark = LineMark::Removed;
      } else {
        const std::string_view newEnd = lineEnd(script.newLines[edit.newIndex]);
        if (newEnd == "\r\n" && lineEnd(script.oldLines[edit.oldIndex]) != newEnd)
          diff.lineEndsBecomeCrLf = true;
        if (isUsers(edit.newIndex)) {
          line.mark = LineMark::Kept;
          ++diff.keptLines;
        }
      }
    }
    if (line.mark == LineMark::Added || line.mark == LineMark::Removed)
      diff.firstChange = diff.firstChange.value_or(diff.lines.size());
    diff.lines.push_back(std::move(line));
  }
  return diff;
}

std::string unifiedDiff(std::string_view existing, std::string_view written, std::string_view oldName,
                        std::string_view newName) {
  const EditScript script = editScript(existing, written, LineEnds::Bytes);
  const std::vector<LineEdit>& edits = script.edits;
  std::string out;
  // Hunks: the changes with their context, joined when the context between them would overlap.
  std::size_t i = 0;
  while (i < edits.size()) {
    while (i < edits.size() && edits[i].kind == LineEdit::Unchanged) ++i;
    if (i == edits.size()) break;
    const std::size_t begin = i >= kContext ? i - kContext : 0;
    std::size_t end = i;
    for (;;) {
      while (end < edits.size() && edits[end].kind != LineEdit::Unchanged) ++end;
      std::size_t next = end;
      while (next < edits.size() && edits[next].kind == LineEdit::Unchanged) ++next;
      if (next < edits.size() && next - end <= 2 * kContext) {
        end = next;
        continue;
      }
      end = std::min(end + kContext, edits.size());
      break;
    }
    if (out.empty()) out = "--- " + headerName(oldName) + "\n+++ " + headerName(newName) + "\n";

    // Where each side of the hunk starts: the first line of that side at or after begin.
    std::size_t oldFirst = script.oldLines.size();
    std::size_t newFirst = script.newLines.size();
    std::size_t oldCount = 0;
    std::size_t newCount = 0;
    for (std::size_t e = begin; e < end; ++e) {
      if (edits[e].kind != LineEdit::Added) {
        oldFirst = std::min(oldFirst, edits[e].oldIndex);
        ++oldCount;
      }
      if (edits[e].kind != LineEdit::Removed) {
        newFirst = std::min(newFirst, edits[e].newIndex);
        ++newCount;
      }
    }
    // An empty side starts after the lines of that side before the hunk.
    if (oldCount == 0) {
      oldFirst = 0;
      for (std::size_t e = 0; e < begin; ++e)
        if (edits[e].kind != LineEdit::Added) oldFirst = edits[e].oldIndex + 1;
    }
    if (newCount == 0) {
      newFirst = 0;
      for (std::size_t e = 0; e < begin; ++e)
        if (edits[e].kind != LineEdit::Removed) newFirst = edits[e].newIndex + 1;
    }
    out += "@@ -" + hunkRange(oldFirst, oldCount) + " +" + hunkRange(newFirst, newCount) + " @@\n";
    for (std::size_t e = begin; e < end; ++e) {
      const LineEdit& edit = edits[e];
      const std::string_view line =
          edit.kind == LineEdit::Added ? script.newLines[edit.newIndex] : script.oldLines[edit.oldIndex];
      out += edit.kind == LineEdit::Added ? '+' : edit.kind == LineEdit::Removed ? '-' : ' ';
      out += line;
      if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
    }
    i = end;
  }
  return out;
}

Regeneration planRegeneration(std::string_view existing, const ProjectConfig& project,
                              std::string_view plain) {
  Regeneration plan;
  plan.kept = keepUserCode(existing, project);
  if (plan.kept.fault == KeepCodeFault::NotGenerated) return plan;
  if (plan.kept.fault != KeepCodeFault::None) {
    plan.offer = RegenerationOffer::ReplaceOnly;
    plan.diff = diffSource(existing, plain);
    return plan;
  }
  if (!plan.kept.holdsUserCode()) return plan;
  plan.offer = RegenerationOffer::KeepOrReplace;
  plan.written = joinAsmLines(plan.kept.lines);
  const std::vector<LineRange> userLines = plan.kept.userLines();
  plan.diff = diffSource(existing, plan.written, userLines);
  return plan;
}

}  // namespace tavrune
