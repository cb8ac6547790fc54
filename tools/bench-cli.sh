#!/usr/bin/env bash
# Times whole runs of tavrune-asm (start-up, reading the project, generating,
# writing) against a minimal C++ program that copies the same output to
# standard output, and against `cat`, for the worked example and for a project
# with all 68 variables. The three are timed in turn, in rounds, so that a
# change in the machine's load falls on all of them alike. It also checks that
# the command links no Qt library. Then it times --keep-code --check on the
# 68-variable project's source holding 2000 lines of user code, after RB0 became
# an output, against the plain run of the same project.
# Usage: tools/bench-cli.sh [path/to/tavrune-asm] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/cli/tavrune-asm}
runs=${2:-200}
[[ -x $program ]] || { echo "no program at $program (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ldd "$program" | grep -qi 'libQt\|libicu'; then
  echo "$program links Qt or ICU:" >&2
  ldd "$program" | grep -i 'libQt\|libicu' >&2
  exit 1
fi

# The reference: read a file, write it to standard output, with the same
# compiler and C++ library as the command.
cat >"$work/copy.cpp" <<'CPP'
#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::cout << in.rdbuf();
  return in && std::cout.flush() ? 0 : 2;
}
CPP
"${CXX:-c++}" -std=c++20 -O2 -o "$work/copy" "$work/copy.cpp"

head='[0.1]Tavrune[0.2]1[0.3]0[0.4]4[0.5]16F84A[1.1]blink[1.2]student[1.3]03/12/2007'
choices='[2.1]1[2.2]1[2.3]0[2.4]2[3.1]2[3.2]0[3.3]0[3.4]2[3.5]0[3.6]7[3.7]8[3.8]0'
choices+='[4.1]2[4.2]1[4.3]0[4.4]0[4.5]0[5.1]-1[5.2]-1[5.3]1[5.4]0[5.5]0'
choices+='[6.1]1[6.2]1[6.3]2[6.4]1[6.5]0[6.6]0[6.7]0[6.8]1[7.1]-1[7.2]-1[7.3]-1[7.4]-1[7.5]0[7.6]0[7.7]0[7.8]-1'
choices+='[8.1]1[8.2]0[8.3]1[8.4]0[8.5]0'
eeprom='[10.1]12[10.1]34'
for ((i = 0; i < 62; i++)); do eeprom+='[10.1]00'; done

printf '%s' "$head$choices[9.0]4[9.1]W_TEMP[9.1]STATUS_TEMP[9.1]counter[9.1]delay[9.2]XX[9.2]XX[9.2]00[9.2]20$eeprom[11.0]end" \
  >"$work/example.mcq"
names='[9.1]W_TEMP[9.1]STATUS_TEMP'
values='[9.2]XX[9.2]XX'
for ((r = 3; r <= 68; r++)); do
  names+="[9.1]variable_$r"
  values+=$(printf '[9.2]%02X' "$r")
done
printf '%s' "$head$choices[9.0]68$names$values$eeprom[11.0]end" >"$work/full.mcq"
# Eight delay routines at 20 MHz, up to 60 s: three counters, each routine planned.
delays='[13.2]20000000[13.3]8'
k=1
for us in 37 5 1000 15000 250000 500000 1000000 60000000; do
  delays+="[13.$((2 * k + 2))]delay_$k[13.$((2 * k + 3))]$us"
  k=$((k + 1))
done
printf '%s' "$head$choices[9.0]4[9.1]W_TEMP[9.1]STATUS_TEMP[9.1]counter[9.1]delay[9.2]XX[9.2]XX[9.2]00[9.2]20$eeprom$delays[11.0]end" \
  >"$work/delays.mcq"

# Wall time of $batch runs of "$@" in nanoseconds, output to /dev/null.
batch=20
timeBatch() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < batch; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo $((end - start))
}

printf '%-10s %8s %14s %14s %10s %7s\n' project bytes tavrune-asm "C++ copy" cat ratio
for name in example full delays; do
  "$program" --lang en "$work/$name.mcq" >"$work/$name.asm"
  bytes=$(wc -c <"$work/$name.asm")
  asmTotal=0 copyTotal=0 catTotal=0
  for ((round = 0; round < runs / batch; round++)); do
    asmTotal=$((asmTotal + $(timeBatch "$program" --lang en "$work/$name.mcq")))
    copyTotal=$((copyTotal + $(timeBatch "$work/copy" "$work/$name.asm")))
    catTotal=$((catTotal + $(timeBatch cat "$work/$name.asm")))
  done
  done=$((runs / batch * batch))
  printf '%-10s %8d %11d us %11d us %7d us %7s\n' "$name" "$bytes" $((asmTotal / done / 1000)) \
    $((copyTotal / done / 1000)) $((catTotal / done / 1000)) \
    "$(awk -v a="$asmTotal" -v c="$copyTotal" 'BEGIN { printf "%.2f", a / c }')"
done
echo "($runs runs each, in rounds of $batch taken in turn; mean wall time per run; ratio: tavrune-asm / C++ copy)"

# --check: the 68-variable source with 1900 user lines in the main program and
# 100 in the interrupt routine, compared with what the changed project gives.
"$program" "$work/full.mcq" | awk '
  { print }
  /^\tmovwf STATUS_TEMP\r$/ && !isr { for (i = 0; i < 100; i++) printf "\tincf variable_%d,f\r\n", 2 + i % 66; isr = 1 }
  /^debut_programme\r$/ { for (i = 0; i < 1900; i++) printf (i % 2 ? "\tdecfsz variable_%d,f\r\n" : "\tnop\r\n"), 2 + i % 66 }
' | head -c -2 >"$work/prog.asm"
sed -e 's/\[6\.8\]1/[6.8]0/' -e 's/\[7\.8\]-1/[7.8]1/' "$work/full.mcq" >"$work/changed.mcq"
set +e
"$program" --keep-code --check -o "$work/prog.asm" "$work/changed.mcq" >"$work/check.diff"
status=$?
set -e
[[ $status -eq 1 ]] || { echo "--check gave status $status, not 1 (would change)" >&2; exit 1; }
echo
echo "--keep-code --check, 68 variables, 2000 lines of user code ($(wc -l <"$work/prog.asm") lines, diff of $(wc -l <"$work/check.diff") lines):"
checkTotal=0 plainTotal=0
checkBatch() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < batch; i++)); do "$program" --keep-code --check -o "$work/prog.asm" "$work/changed.mcq" >/dev/null || true; done
  end=$(date +%s%N)
  echo $((end - start))
}
for ((round = 0; round < runs / batch; round++)); do
  checkTotal=$((checkTotal + $(checkBatch)))
  plainTotal=$((plainTotal + $(timeBatch "$program" "$work/changed.mcq")))
done
done=$((runs / batch * batch))
printf '%-22s %11d us\n%-22s %11d us\nratio %s\n' "tavrune-asm --check" $((checkTotal / done / 1000)) \
  "tavrune-asm (plain)" $((plainTotal / done / 1000)) \
  "$(awk -v a="$checkTotal" -v c="$plainTotal" 'BEGIN { printf "%.2f", a / c }')"
