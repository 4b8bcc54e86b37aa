#!/usr/bin/env bash
# `make fuzz`: builds the fuzz targets of tests/fuzz/ with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer) in their own build folder, runs each for FUZZ_SECONDS seconds,
# FUZZ_JOBS targets at a time, and prints per target its executions, its coverage and its findings.
#
#   FUZZ_SECONDS   time of each target (default 60)
#   FUZZ_JOBS      targets run at once (default: the number of processors)
#   FUZZ_TARGETS   the targets to run, separated by blanks (default: all)
#   FUZZ_BUILD_DIR the clang build folder (default build-fuzz)
#   FUZZ_OUT_DIR   where the runs keep what they make (default build/fuzz):
#                    corpus/<target>/       the inputs that reached new code, kept from run to run
#                    trouvailles/<target>/  the inputs that made the target fail (crash-…, leak-…,
#                                           timeout-…, oom-…), with the run's log beside them
#                    journaux/<target>.log  the whole output of the last run
#
# A finding that is fixed goes, renamed by what it shows, into tests/fuzz/corpus/<target>/, which
# the replay of `make test` runs at every build. Exit status 1 when a target found something.
#
# The code that reads no outside bytes (tests/fuzz/SansTrace.txt: the grid's storage, the standard
# sorts...) is built without libFuzzer's coverage and comparison tracing, under the sanitizers all
# the same: its branches say nothing of what an input holds, so tracing them guided nothing, and
# they took a large part of the time of the targets that load grids. Each is tested by its own
# randomized tests. Coverage counts ("couverture", "traits") are therefore not comparable with
# those of runs made before the list existed.
set -euo pipefail
cd "$(dirname "$0")/.."

secondes=${FUZZ_SECONDS:-60}
travaux=${FUZZ_JOBS:-$(nproc)}
construction=${FUZZ_BUILD_DIR:-build-fuzz}
sortie=${FUZZ_OUT_DIR:-build/fuzz}

lanceur=()
if command -v ccache >/dev/null; then lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S tests/fuzz -B "$construction" -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${lanceur[@]}" >/dev/null
cmake --build "$construction" -j "$travaux"

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a cibles <<<"$FUZZ_TARGETS"
else
  cibles=()
  for f in tests/fuzz/*_fuzz.cpp; do
    n=$(basename "$f" _fuzz.cpp)
    cibles+=("$n")
  done
fi

lance() {
  local cible=$1
  local corpus="$sortie/corpus/$cible" trouvailles="$sortie/trouvailles/$cible" journal="$sortie/journaux/$cible.log"
  mkdir -p "$corpus" "$trouvailles" "$(dirname "$journal")"
  local dossiers=("$corpus" "$construction/graines/$cible")
  if [ -d "tests/fuzz/corpus/$cible" ]; then dossiers+=("tests/fuzz/corpus/$cible"); fi
  # New inputs go to the first folder only: the seeds and the committed inputs stay as they are.
  # The freed memory waits in a quarantine of 16 MB instead of 256: the readers free a few hundred
  # kilobytes of small blocks per input, and a quarantine that large keeps every allocation on new
  # memory (page faults, cache misses): the targets that build grids took twice their time. A
  # block used after its free is still caught for the next 16 MB of frees, many inputs later.
  # Each target is the only process writing its corpus folder: -reload=0 spares libFuzzer reading
  # that folder (thousands of files) again every second to look for inputs of other processes.
  ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:quarantine_size_mb=16} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
    "$construction/$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -reload=0 \
    -artifact_prefix="$trouvailles/" "${dossiers[@]}" >"$journal" 2>&1 || true
  if [ -n "$(find "$trouvailles" -type f -name '*-*' ! -name 'journal*.log' -newer "$sortie/.debut")" ]; then
    cp "$journal" "$trouvailles/journal-$(date +%Y%m%d-%H%M%S).log"
  fi
}
# The targets that go through files write many small ones (and the atomic saves sync them): in
# memory they run ten times faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export -f lance
export sortie construction secondes

echo "Fuzz : ${#cibles[@]} cibles, ${secondes} s chacune, ${travaux} à la fois."
# Findings of earlier runs stay; the summary counts those of this run.
mkdir -p "$sortie"
touch "$sortie/.debut"
printf '%s\n' "${cibles[@]}" | xargs -P "$travaux" -I{} bash -c 'lance "$@"' _ {}

# The summary: executions, coverage (edges and features) and corpus at the end of each run.
echo
printf '%-24s %12s %10s %10s %8s %12s\n' "cible" "exécutions" "couverture" "traits" "corpus" "trouvailles"
trouve=0
for cible in "${cibles[@]}"; do
  journal="$sortie/journaux/$cible.log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  # -a: a target's log may hold the raw bytes of an input it printed.
  derniere=$(grep -aE '^#[0-9]+.*cov: [0-9]+' "$journal" | tail -1 || true)
  couverture=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$derniere")
  traits=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$derniere")
  corpus=$(sed -n 's/.*corp: \([0-9]*\).*/\1/p' <<<"$derniere")
  n=$(find "$sortie/trouvailles/$cible" -type f -name '*-*' ! -name 'journal*.log' -newer "$sortie/.debut" | wc -l)
  if [ -z "$executions" ]; then
    # A run that stopped on a finding prints no final statistics: count from its last status line.
    executions=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$derniere")
  fi
  printf '%-24s %12s %10s %10s %8s %12s\n' "$cible" "${executions:-?}" "${couverture:-?}" "${traits:-?}" "${corpus:-?}" "$n"
  if [ "$n" -gt 0 ]; then trouve=1; fi
done
echo
if [ "$trouve" -ne 0 ]; then
  echo "Trouvailles gardées sous $sortie/trouvailles/ (rejouer : $construction/<cible> <fichier>)."
  exit 1
fi
echo "Aucune trouvaille."
