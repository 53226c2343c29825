#!/usr/bin/env bash
# Drives the real program under Xvfb with a window manager and saves the
# screenshots shown in the README: the menu, the first page of each
# category, the totals window after a few picks and the food search with a
# query typed and one row counted.
#   tools/screenshots/take-screenshots.sh <build dir> <output dir>
# Needs xvfb, openbox, xdotool and imagemagick (apt-get install them).
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
folder="$(mktemp -d)"
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$folder"' EXIT

cmake --install "$build" --prefix "$folder" >/dev/null
export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1
"$folder/food-tally" >/dev/null 2>&1 & app=$!
sleep 2

window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }

# click TITLE LEFT TOP: clicks the point given in twips of the window's client area.
click() {
    local id
    id="$(window "$1")"
    xdotool windowactivate --sync "$id" mousemove --window "$id" $(( $2 / 15 + 8 )) $(( $3 / 15 + 8 )) click 1
    sleep 0.7
}

shot() {
    local id
    id="$(window "$1")"
    xdotool windowactivate --sync "$id"
    sleep 0.5
    import -frame -window "$id" "$out/$2.png"
}

shot "メニュー" menu
# Category button (left, top in twips), page title, file name.
categories=(
    "840 1320 肉料理１ meat"
    "5760 1320 魚介料理１ seafood"
    "840 2400 野菜いも料理１ vegetables"
    "5760 2400 魚介類練り製品・魚卵 fishpaste"
    "840 3480 ごはん・パン類の主食１ staples"
    "5760 3480 アルコール飲料１ alcohol"
    "840 4560 低糖質食品・パン・菓子類 lowsugar"
)
for entry in "${categories[@]}"; do
    read -r left top title name <<<"$entry"
    click "メニュー" "$left" "$top"
    shot "$title" "page-$name"
    # Back to the menu with the page's "メニュー画面" (always first in its row).
    case "$name" in
        meat) ;;
        seafood) click "$title" 300 7500 ;;
        vegetables) click "$title" 400 7850 ;;
        fishpaste) click "$title" 800 6530 ;;
        staples) click "$title" 400 6770 ;;
        alcohol) click "$title" 500 7730 ;;
        lowsugar) click "$title" 500 8210 ;;
    esac
done

# Three picks on the first meat page, then the totals.
click "肉料理１" 1000 1500
click "肉料理１" 5000 1500
click "肉料理１" 8000 1500
click "肉料理１" 4800 7500
click "判定" 3800 7000
shot "判定" totals

# The food search from the menu: "かつ" in hiragana also finds カツ; the
# first row found is counted with Down and Enter.
click "メニュー" 6000 5700
search="$(window "食品検索")"
xdotool windowactivate --sync "$search"
xdotool type --delay 150 "かつ"
sleep 0.5
xdotool key --window "$search" Down Return
sleep 0.7
shot "食品検索" search
echo "screenshots written to $out"
