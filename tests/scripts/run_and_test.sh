#!/usr/bin/env bash
# scripts/run and scripts/test against stand-ins of the system's tools: JOBS
# reaches the build and the test run, a bad JOBS stops before anything runs,
# and scripts/run says what it does before each step, shows the build's own
# progress and keeps its stdout for what the game prints.
# Usage: run_and_test.sh REPOSITORY_ROOT
set -euo pipefail
repo=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

root=$scratch/repo
mkdir -p "$root/scripts" "$scratch/bin" "$scratch/xdg"
cp "$repo/scripts/run" "$repo/scripts/test" "$root/scripts/"
log=$scratch/log
# The packages are there: the stand-in of scripts/setup only says it ran.
printf '#!/usr/bin/env bash\necho "setup ran" >&2\necho setup >> "%s"\n' "$log" > "$root/scripts/setup"
cat > "$scratch/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >> "$log"
if [ "\$1" = "--build" ]; then
  echo "[1/1] Linking CXX executable tapstage"
  mkdir -p "$root/build"
  printf '#!/usr/bin/env bash\necho "the demo account"\n' > "$root/build/tapstage"
  chmod +x "$root/build/tapstage"
else
  # The build folder, relative to where the script runs, as CMake makes it.
  while [ \$# -gt 0 ]; do
    [ "\$1" = "-B" ] && mkdir -p "\$2"
    shift
  done
  echo "-- Configuring done"
fi
STUB
printf '#!/usr/bin/env bash\necho "ctest $*" >> "%s"\n' "$log" > "$scratch/bin/ctest"
chmod +x "$scratch/bin/cmake" "$scratch/bin/ctest"
export PATH="$scratch/bin:$PATH" XDG_DATA_HOME=$scratch/xdg

# scripts/test: JOBS=3 builds with 3 jobs and runs 3 tests at a time.
: > "$log"
JOBS=3 bash "$root/scripts/test" -L engine > /dev/null 2>&1 || fail "scripts/test exited with $?"
grep -qx -- "cmake --build build-test -j 3" "$log" || fail "scripts/test did not build with JOBS=3: $(cat "$log")"
grep -qx -- "ctest --output-on-failure -j 3 -L engine" "$log" ||
  fail "scripts/test did not run 3 tests at a time: $(cat "$log")"

# A JOBS that is no number stops both scripts before the setup, with a line that says why.
for script in test run; do
  : > "$log"
  status=0
  JOBS=many bash "$root/scripts/$script" > /dev/null 2> "$scratch/err" || status=$?
  [ "$status" -eq 2 ] || fail "scripts/$script with JOBS=many exited with $status, not 2"
  grep -q "JOBS" "$scratch/err" || fail "scripts/$script did not say what is wrong with JOBS"
  [ ! -s "$log" ] || fail "scripts/$script ran steps with a bad JOBS: $(cat "$log")"
done

# scripts/run: a line before each step, then the step's own output, in order.
: > "$log"
JOBS=2 bash "$root/scripts/run" --demo > "$scratch/out" 2> "$scratch/err" || fail "scripts/run exited with $?"
expected=("run: checking the system packages" "setup ran" "run: configuring build/" "run: building build/tapstage"
  "[1/1] Linking CXX executable tapstage")
at=0
for line in "${expected[@]}"; do
  found=$(grep -nF -- "$line" "$scratch/err" | head -1 | cut -d: -f1 || true)
  if [ -z "$found" ]; then
    fail "scripts/run never printed: $line"
  elif [ "$found" -le "$at" ]; then
    fail "scripts/run printed '$line' out of order"
  else
    at=$found
  fi
done
grep -q -- "--build .* -j 2 " "$log" || fail "scripts/run did not build with JOBS=2: $(cat "$log")"
[ "$(cat "$scratch/out")" = "the demo account" ] ||
  fail "scripts/run's stdout holds more than the game's output: $(cat "$scratch/out")"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "scripts/run and scripts/test: all checks passed"
