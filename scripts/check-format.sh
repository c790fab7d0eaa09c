#!/usr/bin/env bash
# Fails, listing them, when tracked C++ files differ from what clang-format makes of them with
# the repository's .clang-format. With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter="${CLANG_FORMAT:-clang-format}"
if ! command -v "$formatter" >/dev/null; then
    echo "check-format: $formatter not found (Debian: apt-get install clang-format)" >&2
    exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
if [[ "${1:-}" == "--fix" ]]; then
    "$formatter" -i "${files[@]}"
    exit 0
fi
unformatted=()
for file in "${files[@]}"; do
    "$formatter" --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if ((${#unformatted[@]} > 0)); then
    printf 'check-format: %d of %d files are not formatted:\n' "${#unformatted[@]}" "${#files[@]}" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    echo "check-format: run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "check-format: all ${#files[@]} files formatted"
