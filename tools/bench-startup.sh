#!/usr/bin/env bash
# Start-up of the desktop program under Xvfb against the floor: a minimal Qt
# Widgets program whose one window has a menu bar, a label and a line edit
# (what step 1 shows, without the program). The time from process start until the
# first window is mapped (polled with xdotool), and the peak resident memory
# (/usr/bin/time -v) of a run that is ended shortly after that.
# Needs Xvfb, xdotool and GNU time. The program takes no option for this
# (it reads only its list of recent projects), so the moment of showing is
# watched from outside.
# Usage: tools/bench-startup.sh [path/to/tavrune] [runs] [display number]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/tavrune}
runs=${2:-5}
[[ -x $program ]] || { echo "no program at $program (build it first)" >&2; exit 2; }
for tool in Xvfb xdotool /usr/bin/time cmake; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The floor: one window with a menu bar, a label and a line edit, nothing else.
mkdir -p "$work/minimal"
cat >"$work/minimal/main.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal Qt window"));
  window.menuBar()->addMenu(QStringLiteral("&Projet"))->addAction(QStringLiteral("&Nouveau projet"));
  auto* body = new QWidget(&window);
  auto* label = new QLabel(QStringLiteral("Nom du projet"), body);
  label->setGeometry(24, 36, 104, 21);
  auto* edit = new QLineEdit(body);
  edit->setGeometry(136, 36, 177, 21);
  window.setCentralWidget(body);
  window.resize(696, 500);
  window.show();
  return app.exec();
}
CPP
cat >"$work/minimal/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(minimal LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(minimal main.cpp)
target_link_libraries(minimal PRIVATE Qt6::Widgets)
CMAKE
cmake -S "$work/minimal" -B "$work/minimal/build" -G Ninja >/dev/null
cmake --build "$work/minimal/build" >/dev/null

# A display of our own, so that no other window is in the way.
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

# One run: prints "milliseconds-to-shown kilobytes-peak".
measure() {
  local title=$1
  shift
  local start shown pid
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing a window" >&2; exit 1; }
    sleep 0.002
  done
  shown=$(date +%s%N)
  # Let it settle, then end it: the peak is that of a program that has shown step 1.
  sleep 0.5
  local child
  for child in $(ps -o pid= --ppid "$pid"); do kill -TERM "$child" 2>/dev/null || true; done
  wait "$pid" 2>/dev/null || true
  local kb
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  echo "$(((shown - start) / 1000000)) $kb"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
least() { sort -n | head -1; }

declare -A ms kb best
for name in minimal tavrune; do
  : >"$work/$name.ms"
  : >"$work/$name.kb"
done
# Alternate the two so that a warm cache helps both alike.
measure "Minimal Qt window" "$work/minimal/build/minimal" >/dev/null
for ((r = 0; r < runs; r++)); do
  read -r t m < <(measure "Minimal Qt window" "$work/minimal/build/minimal")
  echo "$t" >>"$work/minimal.ms"
  echo "$m" >>"$work/minimal.kb"
  read -r t m < <(measure "Tavrune 1.0.4" "$program")
  echo "$t" >>"$work/tavrune.ms"
  echo "$m" >>"$work/tavrune.kb"
done
for name in minimal tavrune; do
  ms[$name]=$(median <"$work/$name.ms")
  best[$name]=$(least <"$work/$name.ms")
  kb[$name]=$(median <"$work/$name.kb")
done

# The best run shows the cost without the noise of other work on the machine.
printf '%-9s %12s %12s %12s\n' program "to shown" "best run" "peak RSS"
for name in minimal tavrune; do
  printf '%-9s %9d ms %9d ms %9d kB\n' "$name" "${ms[$name]}" "${best[$name]}" "${kb[$name]}"
done
awk -v tm="${ms[tavrune]}" -v mm="${ms[minimal]}" -v tb="${best[tavrune]}" -v mb="${best[minimal]}" \
    -v tk="${kb[tavrune]}" -v mk="${kb[minimal]}" 'BEGIN {
  printf "time: %.2f x minimal, best runs %.2f x (aim <= 1.1)\n", tm / mm, tb / mb
  printf "memory: %+.1f MB over minimal (aim <= 6 MB)\n", (tk - mk) / 1024
}'
echo "(median of $runs runs each, under Xvfb $display)"
