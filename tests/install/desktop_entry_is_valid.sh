#!/usr/bin/env bash
# The installed desktop entry passes desktop-file-validate and points at the
# installed program and icon.
set -euo pipefail
cmake_command="$1" build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/food-tally.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=\"$prefix/food-tally\"" "$entry" || { echo "FAIL: Exec does not name the installed program" >&2; exit 1; }
icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -f "$icon" ] || { echo "FAIL: icon $icon missing" >&2; exit 1; }
echo "1 passed, 0 failed"
