#!/usr/bin/env bash
# Runs every benchmark program of a build once, one after the other, each with the shortest time its own
# settings allow, so that a benchmark that crashes, reports an error or does not end within LIMIT seconds
# (default 300) fails the run; no speed is checked.
#   scripts/run-benchmarks.sh BUILD [LIMIT]
set -euo pipefail
build=$1
limit_seconds=${2:-300}
mapfile -t benchmarks <"$build/bench/benchmarks.txt"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

failed=0
for benchmark in "${benchmarks[@]}"; do
  name=$(basename "$benchmark")
  start=$SECONDS
  status=0
  timeout --kill-after=10 "$limit_seconds" "$benchmark" --benchmark_min_time=0.01 >"$log" 2>&1 || status=$?
  cat "$log"
  if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    echo "== $name: did not end within $limit_seconds s"; failed=1
  elif [ $status -ne 0 ]; then
    echo "== $name: ended with status $status"; failed=1
  elif grep -q 'ERROR OCCURRED' "$log"; then
    echo "== $name: a benchmark reported an error"; failed=1
  else
    echo "== $name: finished in $((SECONDS - start)) s"
  fi
done
exit $failed
