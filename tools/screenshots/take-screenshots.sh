#!/usr/bin/env bash
# Drives the real program under Xvfb with a window manager and saves the
# screenshots shown in the README: the menu, the first page of each
# category, the totals window after a few picks, the food search with
# 「みそ汁」 typed and one row counted, the search with a noodle dish's
# breakdown and its broth left, the right-button menu on a photograph, and
# the meal diary over a month of entries written beforehand, its 「印刷・PDF」
# dialog, and the first page of the record it saves, rendered by pdftoppm
# (poppler-utils).
#   tools/screenshots/take-screenshots.sh <build dir> <output dir>
# SCREENSHOT_DISPLAY chooses the X display (default :97).
# Needs xvfb, openbox, xdotool and imagemagick (apt-get install them).
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
folder="$(mktemp -d)"
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir -p "$folder/home" 

cmake --install "$build" --prefix "$folder" >/dev/null

# A month of meals, dated back from today, as the program writes them
# (Shift-JIS, CR LF): two days without entries, four over the salt limit,
# two over the sugar limit and one over both. Values are the shipped table's.
write_diary_fixture() {
    local log="$1" days_back date pattern dish class name sugar salt kcal
    local A=("ごはん・パン類の主食,五穀米,53,0,237" "肉料理,野菜炒め,7.3,1.3,209"
             "魚介料理,まぐろステーキ,1.2,1,210" "野菜いも料理,コールスローサラダ,6.9,0.6,89")
    local B=("ごはん・パン類の主食,五穀米,53,0,237" "魚介料理,白身魚の香草パン粉焼き,4,0.9,149"
             "野菜いも料理,きのこのマリネ,3.4,0.6,86" "肉料理,ぎょうざ,31.2,1.8,314" "野菜いも料理,高菜漬け,0.7,1.2,9")
    local C=("ごはん・パン類の主食,カルビクッパ,58.6,3.5,553" "肉料理,鶏の唐揚げ,15,3,368"
             "野菜いも料理,高菜漬け,0.7,1.2,9" "野菜いも料理,コールスローサラダ,6.9,0.6,89")
    local D=("ごはん・パン類の主食,中華丼,96.3,2,550" "野菜いも料理,かぼちゃの煮つけ,23.3,0.8,108"
             "ごはん・パン類の主食,五穀米,53,0,237")
    local E=("ごはん・パン類の主食,オムライス,84.6,2.2,642" "ごはん・パン類の主食,カルビクッパ,58.6,3.5,553"
             "野菜いも料理,高菜漬け,0.7,1.2,9" "肉料理,鶏の唐揚げ,15,3,368")
    for days_back in $(seq 29 -1 0); do
        case $days_back in
            23|12) continue ;;
            26|17|9|3) pattern=C ;;
            20|6) pattern=D ;;
            14) pattern=E ;;
            *) if (( days_back % 2 )); then pattern=A; else pattern=B; fi ;;
        esac
        local -n meals=$pattern
        date="$(date -d "-$days_back day" +%Y/%m/%d)"
        for dish in "${meals[@]}"; do
            IFS=, read -r class name sugar salt kcal <<<"$dish"
            printf '%s,%s,%s, %s , %s , %s \r\n' "$date" "$class" "$name" "$sugar" "$salt" "$kcal"
        done
        unset -n meals
    done | iconv -f UTF-8 -t CP932 > "$log"
}
write_diary_fixture "$folder/syokujikiroku.csv"

export DISPLAY="${SCREENSHOT_DISPLAY:-:97}"
Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1
# A Japanese desktop: dates, numbers and Qt's own dialogs in Japanese.
# HOME is where 「PDFに保存」 proposes to put the record.
HOME="$folder/home" LANG=ja_JP.UTF-8 LC_ALL= "$folder/food-tally" >/dev/null 2>&1 & app=$!
sleep 2

# The program's visible window titled $1. Titles are compared as the
# program sets them in UTF-8 (_NET_WM_NAME): xdotool's --name also looks at
# WM_NAME, which Qt writes in the locale's own encoding and which comes out
# garbled when that locale is not installed.
window() {
    local id try
    for try in $(seq 50); do
        for id in $(xdotool search --onlyvisible --class food-tally 2>/dev/null); do
            [ "$(LC_ALL=C.UTF-8 xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.2
    done
    echo "no window titled $1" >&2
    return 1
}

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

# The food search from the menu: 「みそ汁」 finds the miso soups, rows that
# no photograph reaches; the first row found is counted with Down and Enter.
click "メニュー" 6000 5700
search="$(window "食品検索")"
xdotool windowactivate --sync "$search"
xdotool type --delay 150 "みそ汁"
sleep 0.5
xdotool key --window "$search" Down Return
sleep 0.7
shot "食品検索" search

# A noodle dish's breakdown, back in the search: Esc empties the field,
# 「らーめん」 typed, the first row found selected,
# then 「汁を残す」 chosen in 「汁」 (Tab from the list passes 「量」; End picks
# the last choice), so that the pane shows the broth's share.
xdotool windowactivate --sync "$search"
xdotool key --window "$search" Escape
xdotool type --delay 150 "らーめん"
sleep 0.5
xdotool key --window "$search" Down Tab Tab End
sleep 0.7
shot "食品検索" search-breakdown

# The right-button menu on the first photograph of the first meat page; the
# menu is a window of its own, so the screen is cut to the page's frame.
click "メニュー" 840 1320
page="$(window "肉料理１")"
xdotool windowactivate --sync "$page" mousemove --window "$page" $(( 1000 / 15 + 8 )) $(( 1500 / 15 + 8 )) click 3
sleep 0.7
eval "$(xdotool getwindowgeometry --shell "$page")"
import -window root -crop "$(( WIDTH / 2 ))x$(( HEIGHT / 2 + 40 ))+$(( X - 4 ))+$(( Y - 30 ))" +repage "$out/photo-menu.png"
xdotool key Escape
sleep 0.3

# The diary from the menu's 「食事記録」, over the month written above and the picks just made.
click "メニュー" 6800 4860
shot "食事記録" diary

# 「印刷・PDF…" at the bottom of the entries (the diary at its first size),
# then 「PDFに保存」 and the file dialog's proposed name in the home folder.
diary="$(window "食事記録")"
xdotool windowactivate --sync "$diary" mousemove --window "$diary" 550 666 click 1
sleep 1
shot "印刷・PDF" record-dialog
dialog="$(window "印刷・PDF")"
xdotool windowactivate --sync "$dialog" mousemove --window "$dialog" 227 117 click 1
sleep 1.5
xdotool key Return
sleep 2
pdftoppm -r 90 -png -f 1 -l 1 -singlefile "$folder"/home/食事記録_*.pdf "$out/record-page1"
echo "screenshots written to $out"
