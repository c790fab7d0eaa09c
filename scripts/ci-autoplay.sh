#!/usr/bin/env bash
# Plays the first levels headless with the autoplayer twice from fresh data folders and checks
# that every run finishes, that a seed gives the same lines each time and that every level is won.
set -euo pipefail
cd "$(dirname "$0")/.."

LEVELS=${QUARVEL_AUTOPLAY_LEVELS:-10}
SEED=${QUARVEL_AUTOPLAY_SEED:-1}

cmake --preset release >/dev/null
cmake --build --preset release --target quarvel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in 1 2; do
  build/release/quarvel --headless --accept-consent --autoplay "$LEVELS" --seed "$SEED" \
    --data-dir "$work/data$run" 2>/dev/null | tee "$work/out$run" | grep '^level ' > "$work/lines$run"
done
if ! cmp -s "$work/lines1" "$work/lines2"; then
  echo "ci-autoplay: two runs of seed $SEED gave different results" >&2
  diff "$work/lines1" "$work/lines2" >&2 || true
  exit 1
fi
played=$(wc -l < "$work/lines1")
won=$(grep -c '^level [0-9]*: won ' "$work/lines1" || true)
if [ "$played" -ne "$LEVELS" ] || [ "$won" -ne "$LEVELS" ]; then
  echo "ci-autoplay: seed $SEED won $won of $LEVELS levels ($played played)" >&2
  cat "$work/lines1" >&2
  exit 1
fi
echo "ci-autoplay: $LEVELS levels, seed $SEED, all won, the same results twice"
