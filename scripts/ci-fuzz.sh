#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (about 60 s in
# all, shared evenly), starting from its seed corpus. Exits non-zero when a fuzzer finds a
# crash, a leak, a sanitizer report, a hang or a broken invariant.
set -euo pipefail
cd "$(dirname "$0")/.."

TOTAL_SECONDS=${QUARVEL_FUZZ_SECONDS:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target quarvel_fuzzers

shopt -s nullglob
targets=()
for f in build/fuzz/fuzz/quarvel_fuzz_*; do
  [ -f "$f" ] && [ -x "$f" ] && targets+=("$f")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "ci-fuzz: no fuzz targets were built" >&2
  exit 1
fi

per_target=$(( TOTAL_SECONDS / ${#targets[@]} ))
[ "$per_target" -ge 1 ] || per_target=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  name=${name#quarvel_fuzz_}
  corpus="$work/$name"
  mkdir -p "$corpus" "$work/artifacts-$name"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  echo "-- fuzzing $name for ${per_target}s"
  # The outer limit bounds the step even when a fuzzer stops answering.
  if ! timeout --kill-after=10 $(( per_target + 60 )) "$target" -max_total_time="$per_target" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts-$name/" "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1; then
    echo "ci-fuzz: $name failed" >&2
    tail -n 60 "$work/$name.log" >&2
    for artifact in "$work/artifacts-$name"/*; do
      echo "input ($(basename "$artifact")), base64: $(base64 -w0 "$artifact")" >&2
    done
    status=1
  else
    grep -E "^stat::number_of_executed_units|^Done" "$work/$name.log" || true
  fi
done
exit $status
