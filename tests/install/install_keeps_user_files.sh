#!/usr/bin/env bash
# Installing again over an installed program must keep the user's food table,
# meal log, its backup and the diary's settings byte for byte, and must
# replace the executable.
set -euo pipefail
cmake_command="$1" build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/food-tally" ] || fail "no executable installed"
[ -f "$prefix/syokutou.csv" ] || fail "no food table installed"
[ ! -e "$prefix/syokujikiroku.csv" ] || fail "install created a meal log"
[ ! -e "$prefix/food-tally.ini" ] || fail "install created a settings file"
installed_program="$(sha256sum < "$prefix/food-tally")"

printf '自分の分類,自分の料理,1,2,3\r\n' >> "$prefix/syokutou.csv"
printf '2026/12/03,肉料理,鶏の唐揚げ, 1 , 2 , 3 \r\n' > "$prefix/syokujikiroku.csv"
cp "$prefix/syokujikiroku.csv" "$prefix/syokujikiroku.csv.bak"
printf '[limits]\nsalt=6.5\nenergy=\n' > "$prefix/food-tally.ini"
table_before="$(sha256sum < "$prefix/syokutou.csv")"
log_before="$(sha256sum < "$prefix/syokujikiroku.csv")"
backup_before="$(sha256sum < "$prefix/syokujikiroku.csv.bak")"
settings_before="$(sha256sum < "$prefix/food-tally.ini")"
# An older executable stands there: the next install must replace it.
printf 'old' > "$prefix/food-tally"

"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null

[ "$(sha256sum < "$prefix/syokutou.csv")" = "$table_before" ] || fail "the food table was changed"
[ "$(sha256sum < "$prefix/syokujikiroku.csv")" = "$log_before" ] || fail "the meal log was changed"
[ "$(sha256sum < "$prefix/syokujikiroku.csv.bak")" = "$backup_before" ] || fail "the meal log's backup was changed"
[ "$(sha256sum < "$prefix/food-tally.ini")" = "$settings_before" ] || fail "the diary's settings were changed"
[ "$(sha256sum < "$prefix/food-tally")" = "$installed_program" ] || fail "the executable was not replaced"
echo "1 passed, 0 failed"
