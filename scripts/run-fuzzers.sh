#!/usr/bin/env bash
# Runs every fuzz_* target of a fuzz build side by side for a bounded time; fails if any finds a fault.
set -euo pipefail
build=$1
seconds=$2
mapfile -t fuzzers < <(find "$build/fuzz" -type f -executable -name 'fuzz_*' | sort)
[ ${#fuzzers[@]} -gt 0 ] || { echo "no fuzz targets"; exit 0; }

logs=$(mktemp -d)
pids=()
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus=$logs/$name.corpus
  mkdir -p "$corpus"
  seeds=fuzz/corpus/${name#fuzz_}
  [ -d "$seeds" ] || seeds=
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$logs/$name-" "$corpus" $seeds >"$logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!fuzzers[@]}"; do
  name=$(basename "${fuzzers[$i]}")
  if wait "${pids[$i]}"; then
    echo "$name: $(grep -m1 'stat::number_of_executed_units' "$logs/$name.log" | awk '{print $2}') runs, no fault"
  else
    echo "$name: FAULT"; tail -n 60 "$logs/$name.log"; failed=1
  fi
done
exit $failed
