#!/usr/bin/env bash
# What Orca says on three keyboard-only walks through the program, each run
# under Xvfb with openbox, a D-Bus session, a runtime folder and a
# speech-dispatcher of its own (espeak-ng into libao's null driver: no sound
# device needed), Orca writing what it speaks to its debug log.
#  1. A new project: the Projet menu (F10, or Alt+P on every other run),
#     Return, a name, Tab, an author, Tab, a date, at a quick typist's pace.
#     Heard in this order: the window title, "Nouveau projet (.mcq)" and the
#     three fields as the focus reaches them; Orca not flooded with events.
#  2. F2 from there: the pin view's title, then its first table row, cell by
#     cell, as Down leaves it and Up comes back.
#  3. The worked example opened from the command line, taken to step 11 and
#     saved, its source generated over one that holds the user's code: the
#     regenerate window's title and its three buttons as Tab reaches them.
#     (The ">>" and step 11 buttons are pressed through the accessibility
#     interface, as an assistive tool would; file names are typed.)
# Everything a run starts is ended with it. The last line says how many runs
# heard everything, whatever happened. Not part of the test command: a run
# takes some 40 s and Orca's timing varies.
# Needs the packages of `tools/install-deps --screen-reader`.
# Usage: tools/check-screen-reader.sh [path/to/tavrune] [runs] [display number]
set -euo pipefail

# Waits up to $1 tenths of a second for the fixed string $2 in file $3.
waitFor() {
  local i
  for ((i = 0; i < $1; i++)); do
    [[ -f $3 ]] && grep -qF -- "$2" "$3" && return 0
    sleep 0.1
  done
  return 1
}

# Presses, through AT-SPI, the button named $3 in the window of process $1
# whose title holds $2; fails, saying what there is, when there is none.
press() {
  /usr/bin/python3 - "$@" <<'EOF'
import sys, pyatspi
pid, window_part, button = int(sys.argv[1]), sys.argv[2], sys.argv[3]
seen = []
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != pid:
        continue
    for frame in app:
        if frame is None or window_part not in (frame.name or ""):
            continue
        buttons = pyatspi.findAllDescendants(frame, lambda a: a.getRoleName() == "push button")
        for found in buttons:
            if found.name == button and found.getState().contains(pyatspi.STATE_SHOWING):
                found.queryAction().doAction(0)
                sys.exit(0)
        seen += [(frame.name, [b.name for b in buttons])]
print("no button %r in a window %r of %d: %r" % (button, window_part, pid, seen), file=sys.stderr)
sys.exit(1)
EOF
}

if [[ ${1:-} == --inside ]]; then
  # One run inside its D-Bus session: $2 program, $3 run folder, $4 menu key.
  # What went wrong is written to $3/problem; what Orca said is in $3/orca.log.
  program=$2 run=$3 menuKey=$4
  log=$run/orca.log
  pids=()
  stopAll() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  }
  trap stopAll EXIT
  problem() { echo "$*" >>"$run/problem"; }
  # Where a part starts among the lines Orca spoke.
  mark() { grep -c "SPEECH OUTPUT:" "$log" >"$run/start-$1" || true; }

  mkdir -p "$run/speechd/home" "$run/speechd/log"
  echo "default_driver=null" >"$run/speechd/home/.libao"
  cat >"$run/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$run/speechd/log"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" ""
DefaultModule espeak-ng
EOF
  socket=$XDG_RUNTIME_DIR/speechd.sock
  HOME=$run/speechd/home speech-dispatcher -s -t 0 -C "$run/speechd" -c unix_socket -S "$socket" \
    -P "$run/speechd/pid" -L "$run/speechd/log" >"$run/speechd/out" 2>&1 &
  pids+=($!)
  for ((i = 0; i < 50; i++)); do [[ -S $socket ]] && break; sleep 0.1; done
  [[ -S $socket ]] || problem "speech-dispatcher never opened its socket"
  # Orca's speech goes to that one; were it not there, no second server starts.
  export SPEECHD_ADDRESS=unix_socket:$socket SPEECHD_CMD=/bin/false

  orca --debug-file="$log" --replace >"$run/orca.out" 2>&1 &
  orca=$!
  pids+=("$orca")
  # Up to 30 s for its first words, less if it ends before.
  for ((i = 0; i < 300; i++)); do
    grep -qF "SPEECH OUTPUT:" "$log" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -qF "SPEECH OUTPUT:" "$log" 2>/dev/null; then
    if kill -0 "$orca" 2>/dev/null; then
      problem "Orca never started: it said nothing in 30 s"
    else
      problem "Orca never started: it ended at once"
    fi
    exit 0
  fi
  grep -qF "SPEECH: Using speech server factory: speechdispatcherfactory" "$log" ||
    problem "Orca did not reach speech-dispatcher: $(grep -F "SPEECH:" "$log" | tr '\n' ' ' | cut -c1-600)"

  # 1 and 2: a new project, then the pin view. The program starts in a
  # folder of the run's, which its dialogs then open.
  cd "$run/work"
  "$program" >"$run/app1.out" 2>&1 &
  app=$!
  pids+=("$app")
  for ((i = 0; i < 500; i++)); do xdotool search --onlyvisible --name "Etape 1" >/dev/null 2>&1 && break; sleep 0.01; done
  sleep 1
  for key in "$menuKey" Return type:led Tab type:nobody Tab type:24/12/2026; do
    case $key in
      type:*) xdotool type --delay 40 "${key#type:}" ;;
      *) xdotool key "$key" ;;
    esac
    sleep 0.6
  done
  waitFor 50 "SPEECH OUTPUT: 'Date : " "$log" || true
  grep -qF "DELUGE" "$log" && problem "Orca was flooded with events"
  mark pinview
  for key in F2 Down Up; do
    xdotool key "$key"
    sleep 1.2
  done
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true

  # 3: the worked example, generated over a source that holds the user's code.
  mark regenerate
  "$program" blink.mcq >"$run/app2.out" 2>&1 &
  app=$!
  pids+=("$app")
  for ((i = 0; i < 500; i++)); do xdotool search --onlyvisible --name "Etape 1" >/dev/null 2>&1 && break; sleep 0.01; done
  sleep 1
  for ((step = 1; step <= 10; step++)); do
    press "$app" "Etape $step" ">>" || { problem "no \">>\" to press in step $step"; exit 0; }
    for ((i = 0; i < 100; i++)); do xdotool search --onlyvisible --name "Etape $((step + 1))" >/dev/null 2>&1 && break; sleep 0.02; done
  done
  sleep 0.5
  for command in "Sauvegarder le projet (.mcq):blink.mcq" "G$(printf '\xc3\xa9')n$(printf '\xc3\xa9')rer le code source (.asm):blink.asm"; do
    press "$app" "Etape 11" "${command%%:*}" || { problem "no \"${command%%:*}\" to press in step 11"; exit 0; }
    sleep 1.5
    # The dialog opens in the working folder, the project's here. A first
    # Return may only take the completion offered for a name that is there.
    xdotool type --delay 40 "${command##*:}"
    sleep 0.5
    for ((i = 0; i < 3; i++)); do
      xdotool search --onlyvisible --name "Enregistrer sous" >/dev/null 2>&1 || break
      xdotool key Return
      sleep 1.5
    done
  done
  for key in Tab Tab Tab; do
    xdotool key "$key"
    sleep 0.8
  done
  xdotool key Escape
  sleep 0.5
  exit 0
fi

# A display of its own for each run: the accessibility bus's address stays
# on the root window (AT_SPI_BUS), where the next run's Orca would find the
# last run's bus, gone.
startDisplay() {
  if [[ -n $fixedDisplay ]]; then
    display=:$fixedDisplay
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
}
stopDisplay() {
  local pid
  for pid in $openbox $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  openbox='' xvfb=''
}
fixedDisplay=${3:-}

runs=${2:-4}
failed=0 finished=0 why="none ran"
work='' xvfb='' openbox='' group=''
cleanup() {
  [[ -n $group ]] && kill -KILL -- "-$group" 2>/dev/null
  stopDisplay
  [[ -n $work ]] && rm -rf "$work"
  local after=
  ((finished < runs)) && after=", $why"
  echo "$((finished - failed)) of $runs runs heard every field$after (Orca $(orca --version 2>/dev/null | tail -1 || true), each run under Xvfb with openbox)"
}
trap cleanup EXIT

cd "$(dirname "$0")/.."
tools/install-deps --screen-reader
program=$(realpath "${1:-build/src/app/tavrune}")
[[ -x $program ]] || { why="no program at $program (build it first)"; exit 2; }
for tool in Xvfb openbox xdotool dbus-run-session orca speech-dispatcher setsid; do
  command -v "$tool" >/dev/null || { why="needs $tool"; exit 2; }
done
[[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] ||
  { why="needs speech-dispatcher's espeak-ng module"; exit 2; }
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { why="needs python3-pyatspi"; exit 2; }
work=$(mktemp -d)

# Processes whose environment names the run folder: what a run left behind.
leftovers() {
  local f
  for f in /proc/[0-9]*/environ; do
    grep -qzF "XDG_RUNTIME_DIR=$1/" "$f" 2>/dev/null && echo "${f//[^0-9]/}"
  done
  return 0
}


# The one regenerating run's files: the worked example and a source of it
# that holds the user's code.
sourceWithCode=tests/fuzz/seeds-source/code-fr.asm
[[ -f $sourceWithCode ]] || { why="no $sourceWithCode"; exit 2; }

# In order, per part.
newProject=("Tavrune 1.0.4 pour PIC 16F84A" "Nouveau projet (.mcq)" "Nom du projet : " "Auteur : " "Date : ")
# "=" before a phrase: the whole line Orca spoke. The pin view's first row, cell
# by cell: pin 1, its name and its direction; level and function are empty.
pinView=("Vue des broches" "=1." "=RA2." "=non choisie.")
regenerate=("R$(printf '\xc3\xa9')g$(printf '\xc3\xa9')n$(printf '\xc3\xa9')rer le code source" "Conserver mon code"
  "Remplacer le fichier" "Annuler")

# Prints nothing when every phrase of the list is said, in order, after line
# $2 of $1; else the first phrase that is not.
firstUnheard() {
  local said=$1 line=$2 phrase found whole
  shift 2
  for phrase in "$@"; do
    whole=
    [[ $phrase == =* ]] && whole=-x phrase=${phrase#=}
    found=$(grep -nF $whole -- "$phrase" "$said" | cut -d: -f1 | awk -v after="$line" '$1 > after {print; exit}' || true)
    if [[ -z $found ]]; then
      echo "$phrase"
      return 0
    fi
    line=$found
  done
}

why="stopped early"
for ((r = 1; r <= runs; r++)); do
  menuKey=F10
  ((r % 2 == 0)) && menuKey=alt+p
  run=$work/run-$r
  mkdir -p "$run/work" "$run/runtime" "$run/config" "$run/data" "$run/cache"
  chmod 700 "$run/runtime"
  cp tests/generator/golden/blink.mcq "$run/work/blink.mcq"
  cp "$sourceWithCode" "$run/work/blink.asm"
  startDisplay
  # A session of its own: its own runtime folder, settings and recent list.
  XDG_RUNTIME_DIR=$run/runtime XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data XDG_CACHE_HOME=$run/cache \
    setsid timeout -k 5 150 dbus-run-session -- "$0" --inside "$program" "$run" "$menuKey" >"$run/inside.out" 2>&1 &
  group=$!
  wait "$group" || echo "run $r: the run ended with status $? (see below)" >>"$run/problem"
  kill -KILL -- "-$group" 2>/dev/null || true
  group=''
  stopDisplay
  left=$(leftovers "$run/runtime" | tr '\n' ' ')
  if [[ -n $left ]]; then
    echo "run $r: processes left behind, ended now: $left"
    # shellcheck disable=SC2086
    kill -KILL $left 2>/dev/null || true
  fi

  log=$run/orca.log
  said=$run/said.txt
  : >"$said"
  if [[ -f $log ]]; then
    # What Orca spoke, one line each.
    grep -F "SPEECH OUTPUT:" "$log" | sed -e "s/.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*//" -e "s/'$//" >"$said" || true
  fi
  pinStart=$(cat "$run/start-pinview" 2>/dev/null || true)
  regenStart=$(cat "$run/start-regenerate" 2>/dev/null || true)
  problems=()
  if [[ -f $run/problem ]]; then mapfile -t problems <"$run/problem"; fi
  if [[ ! -s $said ]]; then
    ((${#problems[@]} > 0)) || problems+=("Orca said nothing")
  else
    missing=$(firstUnheard "$said" 0 "${newProject[@]}")
    [[ -n $missing ]] && problems+=("\"$missing\" not said on the new project")
    if [[ -n $pinStart ]]; then
      missing=$(firstUnheard "$said" "$pinStart" "${pinView[@]}")
      [[ -n $missing ]] && problems+=("\"$missing\" not said in the pin view")
    else
      problems+=("the pin view part never started")
    fi
    if [[ -n $regenStart ]]; then
      missing=$(firstUnheard "$said" "$regenStart" "${regenerate[@]}")
      [[ -n $missing ]] && problems+=("\"$missing\" not said in the regenerate window")
    else
      problems+=("the regenerate part never started")
    fi
  fi
  if ((${#problems[@]} > 0)); then
    failed=$((failed + 1))
    echo "run $r ($menuKey): FAIL"
    printf '  %s\n' "${problems[@]}"
    if [[ -s $said ]]; then
      echo "  Orca said:"
      sed 's/^/    /' "$said"
    else
      if [[ -s $log ]]; then
        echo "  Orca's log ends with:"
        tail -n 15 "$log" | sed 's/^/    /'
      else
        echo "  Orca wrote no log"
      fi
      [[ -s $run/orca.out ]] && { echo "  Orca printed:"; tail -n 15 "$run/orca.out" | sed 's/^/    /'; }
    fi
    # What the run printed beside D-Bus's notes on the services it started.
    grep -v "^dbus-daemon\[" "$run/inside.out" >"$run/printed" || true
    if [[ -s $run/printed ]]; then
      echo "  The run printed:"
      tail -n 15 "$run/printed" | sed 's/^/    /'
    fi
  else
    echo "run $r ($menuKey): ok"
  fi
  finished=$r
done
((failed == 0))
