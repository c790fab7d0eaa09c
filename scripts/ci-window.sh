#!/usr/bin/env bash
# The desktop build under a virtual display: the game opens its window, runs 30 frames and
# closes it. Needs xvfb-run (CI installs it through setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "ci-window: xvfb-run is missing" >&2
  exit 1
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$(SDL_AUDIODRIVER=dummy xvfb-run -a ./build/release/quarvel --accept-consent --data-dir "$data" --frames 30 2>&1)
if ! grep -q "window closed after 30 frames" <<<"$out"; then
  echo "ci-window: the game did not run its window:" >&2
  printf '%s\n' "$out" >&2
  exit 1
fi
echo "ci-window: the window ran 30 frames"
