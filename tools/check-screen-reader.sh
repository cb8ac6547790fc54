#!/usr/bin/env bash
# What Orca says on the keyboard-only start of a project: the program under
# Xvfb with openbox and a D-Bus session of its own, Orca writing what it
# speaks to its debug log. Once step 1 is on screen: the Projet menu (F10, or
# Alt+P on every other run), Return, a name, Tab, an author, Tab, a date, at
# the pace of a quick typist. Each run must hear, in this order, the window
# title, "Nouveau projet (.mcq)" and the three fields as the focus reaches
# them, and Orca must not have been flooded with events.
# Needs Xvfb, openbox, xdotool, dbus, orca and at-spi2-core. Not part of the
# test command: a run takes some 15 s and Orca's timing varies.
# Usage: tools/check-screen-reader.sh [path/to/tavrune] [runs] [display number]
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
  # One run inside its D-Bus session: $2 program, $3 log, $4 menu key.
  program=$2 log=$3 menuKey=$4
  orca --debug-file="$log" --replace >/dev/null 2>&1 &
  orca=$!
  for ((i = 0; i < 200; i++)); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$log" 2>/dev/null && break; sleep 0.05; done
  "$program" >/dev/null 2>&1 &
  app=$!
  for ((i = 0; i < 500; i++)); do xdotool search --onlyvisible --name "Etape 1" >/dev/null 2>&1 && break; sleep 0.01; done
  sleep 1
  for key in "$menuKey" Return type:led Tab type:nobody Tab type:24/12/2026; do
    case $key in
      type:*) xdotool type --delay 40 "${key#type:}" ;;
      *) xdotool key "$key" ;;
    esac
    sleep 0.6
  done
  for ((i = 0; i < 100; i++)); do grep -q "SPEECH OUTPUT: 'Date : " "$log" && break; sleep 0.05; done
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  kill "$orca" 2>/dev/null || true
  wait "$orca" 2>/dev/null || true
  exit 0
fi

cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/tavrune}")
runs=${2:-4}
[[ -x $program ]] || { echo "no program at $program (build it first)" >&2; exit 2; }
for tool in Xvfb openbox xdotool dbus-run-session orca; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb= openbox=
cleanup() {
  [[ -n $openbox ]] && kill "$openbox" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -n ${3:-} ]]; then
  display=:$3
else
  display=:$((90 + RANDOM % 9))
  while [[ -e /tmp/.X11-unix/X${display#:} ]]; do display=:$((90 + RANDOM % 9)); done
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for ((i = 0; i < 100; i++)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1

expected=("Tavrune 1.0.4 pour PIC 16F84A" "Nouveau projet (.mcq)" "Nom du projet : " "Auteur : " "Date : ")
failed=0
for ((r = 1; r <= runs; r++)); do
  menuKey=F10
  ((r % 2 == 0)) && menuKey=alt+p
  log=$work/orca-$r.log
  dbus-run-session -- "$0" --inside "$program" "$log" "$menuKey" >/dev/null 2>&1
  grep -F "SPEECH OUTPUT:" "$log" | sed -e "s/.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*//" >"$work/said-$r.txt" || true
  problem=
  line=0
  for phrase in "${expected[@]}"; do
    found=$(grep -nF -- "$phrase" "$work/said-$r.txt" | cut -d: -f1 | awk -v after="$line" '$1 > after {print; exit}')
    if [[ -z $found ]]; then
      problem="\"$phrase\" not said"
      break
    fi
    line=$found
  done
  if [[ -z $problem ]] && grep -q "DELUGE" "$log"; then problem="Orca was flooded with events"; fi
  if [[ -n $problem ]]; then
    failed=$((failed + 1))
    echo "run $r ($menuKey): FAIL, $problem; Orca said:"
    sed 's/^/    /' "$work/said-$r.txt"
  else
    echo "run $r ($menuKey): ok"
  fi
done
echo "$((runs - failed)) of $runs runs heard every field (Orca $(orca --version | tail -1), under Xvfb $display with openbox)"
((failed == 0))
