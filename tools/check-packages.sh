#!/usr/bin/env bash
# Makes the two Debian packages from a configured and built folder, unpacks
# them into one temporary root and checks what a user gets from them: the
# installed tavrune-asm writes the worked example byte for byte and links no
# Qt, the command's package depends on no Qt or ICU, the desktop entry,
# metainfo and MIME package pass their validators, the manual pages render
# without a warning, lintian finds no error or warning in either package, and
# both programs are built hardened. Every check runs; the failures are listed at the end.
# Usage: tools/check-packages.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
golden=$PWD/tests/generator/golden

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=()
fail() {
  echo "  FAILED: $*"
  failures+=("$*")
}

(cd "$build" && cpack -G DEB -B "$work/debs" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
shopt -s nullglob
command_debs=("$work"/debs/tavrune-asm_*.deb)
desktop_debs=("$work"/debs/tavrune_*.deb)
shopt -u nullglob
if [[ ${#command_debs[@]} -ne 1 || ${#desktop_debs[@]} -ne 1 ]]; then
  ls "$work/debs"
  echo "expected one tavrune and one tavrune-asm package"
  exit 1
fi
command_deb=${command_debs[0]}
desktop_deb=${desktop_debs[0]}
echo "  packages: $(basename "$desktop_deb") $(basename "$command_deb")"

# The command's package holds the command, its manual page, its licence note
# and changelog, and its lintian overrides, nothing else.
files=$(dpkg-deb -c "$command_deb" | awk '$1 !~ /^d/ {print $NF}' | sort | tr '\n' ' ')
expected="./usr/bin/tavrune-asm ./usr/share/doc/tavrune-asm/changelog.Debian.gz ./usr/share/doc/tavrune-asm/copyright "
expected+="./usr/share/lintian/overrides/tavrune-asm ./usr/share/man/man1/tavrune-asm.1.gz "
[[ "$files" == "$expected" ]] || fail "tavrune-asm package holds: $files"

# Dependencies as dpkg-shlibdeps found them.
command_depends=$(dpkg-deb -f "$command_deb" Depends)
desktop_depends=$(dpkg-deb -f "$desktop_deb" Depends)
toolkit=$(grep -Eio 'lib(qt|icu)[^ ,]*' <<<"$command_depends" | tr '\n' ' ' || true)
[[ -z "$toolkit" ]] || fail "tavrune-asm package depends on $toolkit"
grep -q 'libqt6widgets6' <<<"$desktop_depends" || fail "tavrune package does not depend on Qt Widgets: $desktop_depends"
grep -q 'qt6-translations-l10n' <<<"$desktop_depends" ||
  fail "tavrune package does not depend on Qt's translations: $desktop_depends"

# Debian's own checker: any error or warning fails.
lintian --fail-on error,warning "$desktop_deb" "$command_deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log" || cat "$work/lintian.log")"

root=$work/root
for deb in "$command_deb" "$desktop_deb"; do dpkg-deb -x "$deb" "$root"; done
asm=$root/usr/bin/tavrune-asm

linked=$(ldd "$asm" | awk '{print $1}' | grep -Ei '^lib(qt|icu)' | tr '\n' ' ' || true)
[[ -z "$linked" ]] || fail "installed tavrune-asm links $linked"

# Hardened as the packages are meant to be: a position-independent executable
# (ELF type DYN with the PIE flag), every relocation bound at start and then
# read-only, the stack protector's canary check, and fortified calls.
for program in "$asm" "$root/usr/bin/tavrune"; do
  name=$(basename "$program")
  readelf -hW "$program" | grep -Eq 'Type: +DYN ' || fail "$name is not position-independent (ELF type)"
  dynamic=$(readelf -dW "$program")
  grep -Eq '\(FLAGS_1\) +Flags:.* PIE' <<<"$dynamic" || fail "$name has no PIE flag"
  grep -Eq '\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' <<<"$dynamic" || fail "$name is not bound now"
  readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "$name has no read-only relocations"
  symbols=$(readelf -sW --dyn-syms "$program")
  grep -q ' __stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  grep -Eq ' __[a-z0-9_]+_chk(@| |$)' <<<"$(grep -v __stack_chk <<<"$symbols")" || fail "$name calls no fortified function"
done

# The worked example, in both languages, byte for byte.
for row in "fr:" "en:--lang en"; do
  language=${row%%:*}
  status=0
  # shellcheck disable=SC2086 # the options are meant to split
  "$asm" ${row#*:} "$golden/blink.mcq" >"$work/blink-$language.asm" 2>"$work/err" || status=$?
  [[ $status -eq 0 && ! -s "$work/err" ]] || fail "tavrune-asm ($language) exited $status: $(cat "$work/err")"
  cmp -s "$work/blink-$language.asm" "$golden/blink-$language.asm" ||
    fail "installed tavrune-asm ($language) differs from blink-$language.asm"
done
[[ "$("$root/usr/bin/tavrune" --version)" == "tavrune "* ]] || fail "installed tavrune --version"

# Every desktop file is named after the one id of the desktop entry.
share=$root/usr/share
shopt -s nullglob
entries=("$share"/applications/*.desktop)
shopt -u nullglob
if [[ ${#entries[@]} -ne 1 ]]; then
  fail "expected one desktop entry, found ${#entries[@]}"
else
  id=$(basename "${entries[0]}" .desktop)
  for f in "metainfo/$id.metainfo.xml" "mime/packages/$id.xml" "icons/hicolor/scalable/apps/$id.svg" \
    "icons/hicolor/48x48/apps/$id.png" "icons/hicolor/128x128/apps/$id.png" "icons/hicolor/256x256/apps/$id.png"; do
    [[ -f "$share/$f" ]] || fail "missing $f"
  done
  grep -qx "Icon=$id" "${entries[0]}" || fail "the desktop entry names another icon"
  desktop-file-validate "${entries[0]}" || fail "desktop-file-validate $id.desktop"
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/as.log")"
  # The metainfo together with the desktop entry it launches.
  appstreamcli validate-tree --no-net "$root" >"$work/as.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/as.log")"
  for xml in "$share/metainfo/$id.metainfo.xml" "$share/mime/packages/$id.xml"; do
    xmllint --noout "$xml" || fail "xmllint $(basename "$xml")"
  done
  # The MIME package as the system's database builds it.
  cp -r "$share/mime" "$work/mime"
  update-mime-database "$work/mime" >/dev/null 2>"$work/mime.log" || fail "update-mime-database: $(cat "$work/mime.log")"
  grep -q ':\*\.mcq$' "$work/mime/globs2" || fail "the MIME database has no *.mcq glob"
fi

# Manual pages: any warning counts as a failure.
for page in "$share"/man/man1/tavrune.1.gz "$share"/man/man1/tavrune-asm.1.gz; do
  if [[ ! -f "$page" ]]; then
    fail "missing $(basename "$page")"
    continue
  fi
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1) || fail "groff failed on $(basename "$page")"
  [[ -z "$warnings" ]] || fail "groff warns on $(basename "$page"): $warnings"
done

if [[ ${#failures[@]} -gt 0 ]]; then
  echo "${#failures[@]} package check(s) failed:"
  printf '  %s\n' "${failures[@]}"
  exit 1
fi
echo "  packages and installed files pass"
