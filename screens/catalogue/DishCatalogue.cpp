#include "screens/catalogue/DishCatalogue.h"

#include <QString>

namespace {

// One photograph per line, page by page; within a page row by row from the
// top, left to right. The photograph file follows from page and box, and the
// caption is written only where it differs from the dish name.
// tools/photos reads these lines back, one row to a line.
// clang-format off
constexpr DishEntry Dishes[] = {
    {.page = "Form3", .pictureBox = "Picture1", .box = {120, 840, 3135, 1815}, .photoSize = {200, 116}, .dishName = "鶏の唐揚げ"},
    {.page = "Form3", .pictureBox = "Picture2", .box = {3720, 840, 3135, 2535}, .photoSize = {200, 166}, .dishName = "手羽先の唐揚げ"},
    {.page = "Form3", .pictureBox = "Picture3", .box = {7080, 840, 3015, 1695}, .photoSize = {200, 111}, .dishName = "フライドチキン"},
    {.page = "Form3", .pictureBox = "Picture4", .box = {10320, 840, 4095, 2775}, .photoSize = {276, 180}, .dishName = "なんこつの唐揚げ"},
    {.page = "Form3", .pictureBox = "Picture5", .box = {14520, 840, 3855, 2535}, .photoSize = {272, 162}, .dishName = "とんかつ"},
    {.page = "Form3", .pictureBox = "Picture6", .box = {0, 4200, 3975, 2415}, .photoSize = {270, 170}, .dishName = "メンチカツ"},
    {.page = "Form3", .pictureBox = "Picture7", .box = {4080, 4200, 3735, 2175}, .photoSize = {254, 132}, .dishName = "ささみのロールカツ"},
    {.page = "Form3", .pictureBox = "Picture8", .box = {7800, 4200, 3375, 2295}, .photoSize = {220, 146}, .dishName = "ささみの梅肉はさみ揚げ"},
    {.page = "Form3", .pictureBox = "Picture9", .box = {11160, 4200, 3495, 2415}, .photoSize = {226, 158}, .dishName = "ハンバーグ"},
    {.page = "Form3", .pictureBox = "Picture10", .box = {14640, 4200, 3735, 2415}, .photoSize = {252, 156}, .dishName = "ミートローフ"},

    {.page = "Form5", .pictureBox = "Picture1", .box = {0, 720, 2895, 1575}, .photoSize = {200, 106}, .dishName = "ピーマンの肉詰め"},
    {.page = "Form5", .pictureBox = "Picture2", .box = {2880, 720, 3015, 1935}, .photoSize = {200, 129}, .dishName = "ロールキャベツ"},
    {.page = "Form5", .pictureBox = "Picture4", .box = {5880, 720, 3015, 1695}, .photoSize = {200, 113}, .dishName = "しょうが焼き"},
    {.page = "Form5", .pictureBox = "Picture3", .box = {8880, 720, 3015, 1695}, .photoSize = {200, 114}, .dishName = "ポークピカタ"},
    {.page = "Form5", .pictureBox = "Picture5", .box = {11880, 720, 3135, 1695}, .photoSize = {200, 109}, .dishName = "チキンソテー"},
    {.page = "Form5", .pictureBox = "Picture6", .box = {0, 3360, 3015, 1935}, .photoSize = {200, 127}, .dishName = "肉じゃが"},
    {.page = "Form5", .pictureBox = "Picture8", .box = {3000, 3360, 3015, 2295}, .photoSize = {200, 145}, .dishName = "豚の角煮"},
    {.page = "Form5", .pictureBox = "Picture9", .box = {6000, 3360, 3135, 2295}, .photoSize = {200, 158}, .dishName = "もつ煮込み"},
    {.page = "Form5", .pictureBox = "Picture10", .box = {9120, 3360, 3135, 2055}, .photoSize = {200, 131}, .dishName = "スペアリブ煮"},
    {.page = "Form5", .pictureBox = "Picture11", .box = {12240, 3360, 2895, 2055}, .photoSize = {200, 124}, .dishName = "チキン南蛮"},

    {.page = "Form6", .pictureBox = "Picture1", .box = {120, 840, 3015, 1935}, .photoSize = {200, 132}, .dishName = "鶏肉の甘酢あん"},
    {.page = "Form6", .pictureBox = "Picture2", .box = {3240, 840, 3135, 1935}, .photoSize = {200, 124}, .dishName = "鶏肉の治部煮"},
    {.page = "Form6", .pictureBox = "Picture3", .box = {6480, 840, 3015, 1935}, .photoSize = {200, 128}, .dishName = "牛肉の野菜巻き"},
    {.page = "Form6", .pictureBox = "Picture4", .box = {9600, 840, 3015, 1935}, .photoSize = {200, 127}, .dishName = "牛肉の川柳風"},
    {.page = "Form6", .pictureBox = "Picture5", .box = {12720, 840, 3015, 1935}, .photoSize = {200, 125}, .dishName = "肉団子とはるさめの中華煮"},
    {.page = "Form6", .pictureBox = "Picture6", .box = {120, 3600, 3015, 1815}, .photoSize = {200, 127}, .dishName = "ビーフシチュー"},
    {.page = "Form6", .pictureBox = "Picture7", .box = {3240, 3600, 3135, 1695}, .photoSize = {200, 123}, .dishName = "クリームシチュー"},
    {.page = "Form6", .pictureBox = "Picture8", .box = {6480, 3600, 3015, 2055}, .photoSize = {200, 131}, .dishName = "野菜炒め"},
    {.page = "Form6", .pictureBox = "Picture9", .box = {9600, 3600, 3135, 1935}, .photoSize = {200, 122}, .dishName = "レバにら炒め"},
    {.page = "Form6", .pictureBox = "Picture10", .box = {12840, 3600, 3015, 1815}, .photoSize = {200, 128}, .dishName = "豚キムチ炒め"},

    {.page = "Form7", .pictureBox = "Picture1", .box = {120, 840, 3135, 1935}, .photoSize = {200, 124}, .dishName = "鶏とカシューナッツの炒めもの"},
    {.page = "Form7", .pictureBox = "Picture2", .box = {3600, 840, 3015, 2055}, .photoSize = {200, 130}, .dishName = "チンジャオロースー"},
    {.page = "Form7", .pictureBox = "Picture3", .box = {6720, 840, 3135, 2055}, .photoSize = {200, 123}, .dishName = "ホイコーロー"},
    {.page = "Form7", .pictureBox = "Picture4", .box = {9960, 840, 3135, 1935}, .photoSize = {200, 125}, .dishName = "酢豚"},
    {.page = "Form7", .pictureBox = "Picture9", .box = {13200, 720, 3135, 2055}, .photoSize = {200, 136}, .dishName = "バンバンジー"},
    {.page = "Form7", .pictureBox = "Picture5", .box = {120, 3600, 3015, 3015}, .photoSize = {200, 207}, .dishName = "牛肉もも55g"},
    {.page = "Form7", .pictureBox = "Picture6", .box = {4200, 3600, 3015, 2055}, .photoSize = {200, 145}, .dishName = "ぎょうざ"},
    {.page = "Form7", .pictureBox = "Picture7", .box = {8160, 3600, 3015, 2295}, .photoSize = {200, 146}, .dishName = "しゅうまい"},
    {.page = "Form7", .pictureBox = "Picture8", .box = {11760, 3600, 3015, 2055}, .photoSize = {200, 132}, .dishName = "春巻き"},

    {.page = "Form8", .pictureBox = "Picture1", .box = {120, 600, 3135, 2655}, .photoSize = {200, 169}, .dishName = "さんまの塩焼き"},
    {.page = "Form8", .pictureBox = "Picture2", .box = {3360, 720, 3135, 1455}, .photoSize = {200, 97}, .dishName = "さけの塩焼き"},
    {.page = "Form8", .pictureBox = "Picture3", .box = {6720, 720, 3015, 1695}, .photoSize = {200, 108}, .dishName = "あじの開き"},
    {.page = "Form8", .pictureBox = "Picture4", .box = {9960, 720, 3015, 2055}, .photoSize = {200, 135}, .dishName = "焼きさば"},
    {.page = "Form8", .pictureBox = "Picture5", .box = {13080, 720, 2895, 1575}, .photoSize = {200, 103}, .dishName = "ぶりの照り焼き"},
    {.page = "Form8", .pictureBox = "Picture6", .box = {120, 4320, 3015, 1575}, .photoSize = {200, 102}, .dishName = "たらのホイル焼き"},
    {.page = "Form8", .pictureBox = "Picture7", .box = {3360, 4320, 3135, 1575}, .photoSize = {200, 72}, .dishName = "白身魚の香草パン粉焼き"},
    {.page = "Form8", .pictureBox = "Picture8", .box = {6720, 4320, 3015, 1215}, .photoSize = {200, 81}, .dishName = "舌平目のムニエル"},
    {.page = "Form8", .pictureBox = "Picture9", .box = {9960, 4320, 3015, 2535}, .photoSize = {200, 167}, .dishName = "たらのポワレ"},
    {.page = "Form8", .pictureBox = "Picture10", .box = {13080, 4320, 3015, 2175}, .photoSize = {200, 125}, .dishName = "かれいの煮つけ"},

    {.page = "Form9", .pictureBox = "Picture1", .box = {120, 720, 3135, 3015}, .photoSize = {200, 198}, .dishName = "ぶりだいこん"},
    {.page = "Form9", .pictureBox = "Picture2", .box = {3480, 720, 3135, 1935}, .photoSize = {200, 123}, .dishName = "さばのみそ煮"},
    {.page = "Form9", .pictureBox = "Picture3", .box = {6840, 720, 3015, 1815}, .photoSize = {200, 119}, .dishName = "いわしのしょうが煮"},
    {.page = "Form9", .pictureBox = "Picture4", .box = {9960, 720, 3015, 1335}, .photoSize = {200, 87}, .dishName = "あじの南蛮漬け"},
    {.page = "Form9", .pictureBox = "Picture5", .box = {13080, 720, 3015, 1095}, .photoSize = {200, 69}, .dishName = "あゆの甘露煮"},
    {.page = "Form9", .pictureBox = "Picture6", .box = {120, 4560, 3015, 2295}, .photoSize = {200, 154}, .dishName = "いわしのハンバーグ"},
    {.page = "Form9", .pictureBox = "Picture7", .box = {3360, 4560, 3015, 3015}, .photoSize = {200, 191}, .dishName = "かつおの刺身65g"},
    {.page = "Form9", .pictureBox = "Picture8", .box = {6720, 4560, 3015, 2295}, .photoSize = {200, 148}, .dishName = "刺身盛り合わせ"},
    {.page = "Form9", .pictureBox = "Picture9", .box = {9960, 4560, 3015, 1695}, .photoSize = {200, 110}, .dishName = "かつおのたたき"},
    {.page = "Form9", .pictureBox = "Picture10", .box = {13080, 4560, 3015, 2055}, .photoSize = {200, 134}, .dishName = "いかそうめん"},

    {.page = "Form10", .pictureBox = "Picture1", .box = {120, 720, 3015, 2415}, .photoSize = {200, 155}, .dishName = "生がき"},
    {.page = "Form10", .pictureBox = "Picture2", .box = {3360, 720, 3015, 2055}, .photoSize = {200, 131}, .dishName = "たいのカルパッチョ"},
    {.page = "Form10", .pictureBox = "Picture3", .box = {6480, 720, 3015, 2055}, .photoSize = {200, 128}, .dishName = "サーモンマリネ"},
    {.page = "Form10", .pictureBox = "Picture4", .box = {9600, 720, 3015, 2535}, .photoSize = {200, 162}, .dishName = "まぐろの山かけ"},
    {.page = "Form10", .pictureBox = "Picture5", .box = {12840, 720, 3015, 2055}, .photoSize = {200, 132}, .dishName = "まぐろステーキ"},
    {.page = "Form10", .pictureBox = "Picture6", .box = {120, 4080, 3015, 1935}, .photoSize = {200, 123}, .dishName = "さんまの竜田揚げ"},
    {.page = "Form10", .pictureBox = "Picture7", .box = {3360, 4080, 3015, 2175}, .photoSize = {200, 146}, .dishName = "えびフライ"},
    {.page = "Form10", .pictureBox = "Picture8", .box = {6480, 4080, 3015, 2295}, .photoSize = {200, 150}, .dishName = "かきフライ"},
    {.page = "Form10", .pictureBox = "Picture9", .box = {9720, 4080, 3015, 2175}, .photoSize = {200, 146}, .dishName = "かにクリームコロッケ"},
    {.page = "Form10", .pictureBox = "Picture10", .box = {12960, 4080, 2895, 1935}, .photoSize = {200, 123}, .dishName = "たこの唐揚げ"},

    {.page = "Form11", .pictureBox = "Picture1", .box = {240, 720, 3015, 2175}, .photoSize = {200, 139}, .dishName = "えびのチリソース"},
    {.page = "Form11", .pictureBox = "Picture2", .box = {3480, 720, 3015, 2175}, .photoSize = {200, 139}, .dishName = "ほたてのバターソテー"},
    {.page = "Form11", .pictureBox = "Picture3", .box = {6720, 720, 3015, 2295}, .photoSize = {200, 147}, .dishName = "えびしゅうまい"},
    {.page = "Form11", .pictureBox = "Picture4", .box = {9840, 720, 3015, 2175}, .photoSize = {200, 144}, .dishName = "卵とえびのマヨネーズ炒め"},
    {.page = "Form11", .pictureBox = "Picture5", .box = {12960, 720, 3015, 2415}, .photoSize = {200, 157}, .dishName = "あさりバター"},
    {.page = "Form11", .pictureBox = "Picture6", .box = {240, 4080, 3015, 1815}, .photoSize = {200, 108}, .dishName = "シーフードグラタン"},
    {.page = "Form11", .pictureBox = "Picture7", .box = {3480, 4080, 3015, 1935}, .photoSize = {200, 123}, .dishName = "白身魚の甘酢あん"},
    {.page = "Form11", .pictureBox = "Picture8", .box = {6720, 4080, 3015, 1935}, .photoSize = {200, 124}, .dishName = "白身魚のトマト煮"},
    {.page = "Form11", .pictureBox = "Picture9", .box = {9840, 4080, 3135, 1815}, .photoSize = {200, 115}, .dishName = "白身魚のホワイトソース煮"},
    {.page = "Form11", .pictureBox = "Picture10", .box = {13080, 4080, 3015, 2175}, .photoSize = {200, 146}, .dishName = "ブイヤベース"},

    {.page = "Form12", .pictureBox = "Picture1", .box = {120, 600, 3015, 1575}, .photoSize = {200, 105}, .dishName = "シーザーサラダ"},
    {.page = "Form12", .pictureBox = "Picture2", .box = {3240, 600, 3015, 2775}, .photoSize = {200, 184}, .dishName = "ごぼうサラダ"},
    {.page = "Form12", .pictureBox = "Picture3", .box = {6360, 600, 3015, 2415}, .photoSize = {200, 159}, .dishName = "コールスローサラダ"},
    {.page = "Form12", .pictureBox = "Picture4", .box = {9480, 600, 3015, 2295}, .photoSize = {200, 148}, .dishName = "ほうれん草のおひたし"},
    {.page = "Form12", .pictureBox = "Picture5", .box = {12600, 600, 3135, 2415}, .photoSize = {200, 151}, .dishName = "小松菜のごま和え"},
    {.page = "Form12", .pictureBox = "Picture6", .box = {120, 4200, 3015, 2535}, .photoSize = {200, 163}, .dishName = "いんげんのかか和え"},
    {.page = "Form12", .pictureBox = "Picture7", .box = {3240, 4200, 3015, 1935}, .photoSize = {200, 113}, .dishName = "４色ナムル", .caption = "4色ナムル"},
    {.page = "Form12", .pictureBox = "Picture8", .box = {6360, 4200, 3015, 2415}, .photoSize = {200, 154}, .dishName = "きゅうりとたこの酢のもの"},
    {.page = "Form12", .pictureBox = "Picture9", .box = {9480, 4200, 3015, 3015}, .photoSize = {200, 195}, .dishName = "だいこんなます"},
    {.page = "Form12", .pictureBox = "Picture10", .box = {12600, 4200, 3135, 2895}, .photoSize = {200, 179}, .dishName = "きんぴらごぼう"},

    {.page = "Form13", .pictureBox = "Picture1", .box = {240, 720, 3015, 2175}, .photoSize = {200, 138}, .dishName = "ほうれん草のバターソテー"},
    {.page = "Form13", .pictureBox = "Picture2", .box = {3360, 720, 3015, 1695}, .photoSize = {200, 115}, .dishName = "コーンバター"},
    {.page = "Form13", .pictureBox = "Picture3", .box = {6480, 720, 3015, 1815}, .photoSize = {200, 123}, .dishName = "ゴーヤーチャンプル", .caption = "ゴーヤーチャンプルー"},
    {.page = "Form13", .pictureBox = "Picture4", .box = {9600, 720, 3015, 2055}, .photoSize = {200, 134}, .dishName = "ブロッコリーとえびの炒めもの"},
    {.page = "Form13", .pictureBox = "Picture5", .box = {12720, 720, 3015, 2055}, .photoSize = {200, 136}, .dishName = "マーボーなす"},
    {.page = "Form13", .pictureBox = "Picture6", .box = {240, 3720, 3015, 2055}, .photoSize = {200, 143}, .dishName = "なす田楽"},
    {.page = "Form13", .pictureBox = "Picture7", .box = {3360, 3720, 3015, 1815}, .photoSize = {200, 118}, .dishName = "れんこんのはさみ揚げ"},
    {.page = "Form13", .pictureBox = "Picture8", .box = {6480, 3720, 3015, 2175}, .photoSize = {200, 144}, .dishName = "小松菜と油揚げの煮びたし"},
    {.page = "Form13", .pictureBox = "Picture9", .box = {9600, 3720, 3015, 1815}, .photoSize = {200, 114}, .dishName = "筑前煮"},
    {.page = "Form13", .pictureBox = "Picture10", .box = {12720, 3720, 3015, 1575}, .photoSize = {200, 102}, .dishName = "ふろふきだいこん"},

    {.page = "Form14", .pictureBox = "Picture1", .box = {120, 720, 3015, 2415}, .photoSize = {200, 160}, .dishName = "かぼちゃの煮つけ"},
    {.page = "Form14", .pictureBox = "Picture2", .box = {3240, 720, 3135, 2535}, .photoSize = {200, 164}, .dishName = "たけのこの土佐煮"},
    {.page = "Form14", .pictureBox = "Picture3", .box = {6480, 720, 3135, 2415}, .photoSize = {200, 151}, .dishName = "かぶのそぼろ煮"},
    {.page = "Form14", .pictureBox = "Picture4", .box = {9720, 720, 3015, 1695}, .photoSize = {200, 113}, .dishName = "チンゲンサイのクリーム煮"},
    {.page = "Form14", .pictureBox = "Picture5", .box = {12840, 720, 3015, 2055}, .photoSize = {200, 137}, .dishName = "ポトフ"},
    {.page = "Form14", .pictureBox = "Picture6", .box = {120, 4080, 3015, 1815}, .photoSize = {200, 119}, .dishName = "ラタトゥイユ"},
    {.page = "Form14", .pictureBox = "Picture7", .box = {3240, 4080, 3135, 2175}, .photoSize = {200, 146}, .dishName = "生春巻き"},
    {.page = "Form14", .pictureBox = "Picture8", .box = {6480, 4080, 3135, 2055}, .photoSize = {200, 128}, .dishName = "白菜の漬けもの"},
    {.page = "Form14", .pictureBox = "Picture9", .box = {9720, 4080, 3015, 2175}, .photoSize = {200, 145}, .dishName = "たくあん"},
    {.page = "Form14", .pictureBox = "Picture10", .box = {12840, 4080, 3015, 2295}, .photoSize = {200, 148}, .dishName = "高菜漬け"},

    {.page = "Form15", .pictureBox = "Picture1", .box = {120, 720, 3015, 2055}, .photoSize = {200, 132}, .dishName = "こんにゃくのピリ辛煮"},
    {.page = "Form15", .pictureBox = "Picture2", .box = {3240, 720, 3015, 2295}, .photoSize = {200, 147}, .dishName = "ポテトサラダ"},
    {.page = "Form15", .pictureBox = "Picture3", .box = {6360, 720, 3015, 1575}, .photoSize = {200, 103}, .dishName = "コロッケ"},
    {.page = "Form15", .pictureBox = "Picture4", .box = {9480, 720, 3015, 2055}, .photoSize = {200, 135}, .dishName = "ジャーマンポテト"},
    {.page = "Form15", .pictureBox = "Picture5", .box = {12600, 720, 3135, 2295}, .photoSize = {200, 151}, .dishName = "大学いも"},
    {.page = "Form15", .pictureBox = "Picture6", .box = {840, 3960, 3015, 2655}, .photoSize = {200, 172}, .dishName = "さといもの煮もの"},
    {.page = "Form15", .pictureBox = "Picture7", .box = {4560, 3960, 3015, 2415}, .photoSize = {200, 153}, .dishName = "ながいもの梅肉和え"},
    {.page = "Form15", .pictureBox = "Picture8", .box = {8280, 3960, 2895, 2415}, .photoSize = {200, 157}, .dishName = "きのことポテトのキッシュ"},
    {.page = "Form15", .pictureBox = "Picture9", .box = {11760, 3960, 3015, 2295}, .photoSize = {200, 143}, .dishName = "きのこのマリネ"},

    {.page = "Form16", .pictureBox = "Picture1", .box = {120, 720, 3015, 2175}, .photoSize = {200, 143}, .dishName = "さつま揚げ55g"},
    {.page = "Form16", .pictureBox = "Picture2", .box = {3360, 720, 3015, 2175}, .photoSize = {200, 141}, .dishName = "焼き竹輪65g"},
    {.page = "Form16", .pictureBox = "Picture3", .box = {6600, 720, 3015, 2655}, .photoSize = {200, 177}, .dishName = "鳴門100g"},
    {.page = "Form16", .pictureBox = "Picture4", .box = {9840, 720, 3015, 3015}, .photoSize = {200, 228}, .dishName = "蒸しかまぼこ85g"},
    {.page = "Form16", .pictureBox = "Picture5", .box = {1440, 3960, 3135, 1935}, .photoSize = {200, 123}, .dishName = "数の子干し22g"},
    {.page = "Form16", .pictureBox = "Picture6", .box = {5640, 3960, 3135, 1575}, .photoSize = {200, 96}, .dishName = "タラコ75g"},

    {.page = "Form17", .pictureBox = "Picture1", .box = {120, 720, 3015, 2175}, .photoSize = {200, 139}, .dishName = "ご飯白米"},
    {.page = "Form17", .pictureBox = "Picture2", .box = {3360, 720, 3135, 2175}, .photoSize = {200, 137}, .dishName = "玄米"},
    {.page = "Form17", .pictureBox = "Picture3", .box = {6600, 720, 3135, 2175}, .photoSize = {200, 142}, .dishName = "五穀米"},
    {.page = "Form17", .pictureBox = "Picture4", .box = {9840, 720, 3015, 1935}, .photoSize = {200, 124}, .dishName = "山菜おこわ"},
    {.page = "Form17", .pictureBox = "Picture5", .box = {12960, 720, 3015, 2295}, .photoSize = {200, 154}, .dishName = "赤飯"},
    {.page = "Form17", .pictureBox = "Picture6", .box = {120, 3720, 3015, 2295}, .photoSize = {200, 152}, .dishName = "白がゆ"},
    {.page = "Form17", .pictureBox = "Picture7", .box = {3360, 3720, 3135, 1935}, .photoSize = {200, 126}, .dishName = "炊き込みごはん"},
    {.page = "Form17", .pictureBox = "Picture8", .box = {6720, 3720, 3015, 1815}, .photoSize = {200, 113}, .dishName = "チャーハン"},
    {.page = "Form17", .pictureBox = "Picture9", .box = {9960, 3720, 2895, 2415}, .photoSize = {200, 162}, .dishName = "親子丼"},
    {.page = "Form17", .pictureBox = "Picture10", .box = {13080, 3720, 3135, 2535}, .photoSize = {200, 166}, .dishName = "カツ丼"},

    {.page = "Form18", .pictureBox = "Picture1", .box = {120, 720, 3015, 2415}, .photoSize = {200, 159}, .dishName = "牛丼"},
    {.page = "Form18", .pictureBox = "Picture3", .box = {3240, 720, 3135, 2295}, .photoSize = {200, 154}, .dishName = "中華丼"},
    {.page = "Form18", .pictureBox = "Picture4", .box = {6480, 720, 3135, 1935}, .photoSize = {200, 145}, .dishName = "ねぎトロ丼"},
    {.page = "Form18", .pictureBox = "Picture5", .box = {9720, 720, 3135, 1815}, .photoSize = {200, 117}, .dishName = "ちらしずし"},
    {.page = "Form18", .pictureBox = "Picture6", .box = {12960, 720, 3135, 2295}, .photoSize = {200, 156}, .dishName = "いなりずし"},
    {.page = "Form18", .pictureBox = "Picture7", .box = {120, 4080, 3135, 2295}, .photoSize = {200, 158}, .dishName = "カレーライス"},
    {.page = "Form18", .pictureBox = "Picture8", .box = {3360, 4080, 3135, 1935}, .photoSize = {200, 131}, .dishName = "野菜カレー"},
    {.page = "Form18", .pictureBox = "Picture9", .box = {6600, 4080, 3135, 1935}, .photoSize = {200, 125}, .dishName = "シーフードカレー"},
    {.page = "Form18", .pictureBox = "Picture10", .box = {9840, 4080, 3135, 1695}, .photoSize = {200, 118}, .dishName = "チキンカレー"},
    {.page = "Form18", .pictureBox = "Picture2", .box = {13080, 4080, 3015, 1935}, .photoSize = {200, 134}, .dishName = "ハヤシライス"},

    {.page = "Form19", .pictureBox = "Picture1", .box = {120, 720, 3015, 1695}, .photoSize = {200, 109}, .dishName = "オムライス"},
    {.page = "Form19", .pictureBox = "Picture2", .box = {3240, 720, 3015, 1695}, .photoSize = {200, 108}, .dishName = "チキンドリア"},
    {.page = "Form19", .pictureBox = "Picture3", .box = {6360, 720, 3015, 1935}, .photoSize = {200, 135}, .dishName = "ビビンバ"},
    {.page = "Form19", .pictureBox = "Picture4", .box = {9480, 720, 3015, 1815}, .photoSize = {200, 127}, .dishName = "焼きもち"},
    {.page = "Form19", .pictureBox = "Picture5", .box = {12600, 720, 3135, 1815}, .photoSize = {200, 120}, .dishName = "フレンチトースト"},
    {.page = "Form19", .pictureBox = "Picture6", .box = {120, 3120, 3015, 1815}, .photoSize = {200, 123}, .dishName = "サンドイッチ"},
    {.page = "Form19", .pictureBox = "Picture7", .box = {3240, 3120, 3015, 3015}, .photoSize = {200, 209}, .dishName = "カツサンド"},
    {.page = "Form19", .pictureBox = "Picture8", .box = {6360, 3120, 3015, 1575}, .photoSize = {200, 96}, .dishName = "ホットドッグ"},
    {.page = "Form19", .pictureBox = "Picture9", .box = {9480, 3120, 3015, 2055}, .photoSize = {200, 136}, .dishName = "ホットケーキ"},
    {.page = "Form19", .pictureBox = "Picture10", .box = {12600, 3120, 3135, 1815}, .photoSize = {200, 142}, .dishName = "カルビクッパ"},

    {.page = "Form20", .pictureBox = "Picture1", .box = {120, 720, 3015, 4935}, .photoSize = {200, 330}, .dishName = "淡色ビール"},
    {.page = "Form20", .pictureBox = "Picture2", .box = {3360, 720, 3015, 6255}, .photoSize = {200, 415}, .dishName = "黒ビール"},
    {.page = "Form20", .pictureBox = "Picture3", .box = {6600, 720, 3015, 3975}, .photoSize = {200, 265}, .dishName = "しょうちゅう・25度"},
    {.page = "Form20", .pictureBox = "Picture4", .box = {9840, 720, 3015, 2775}, .photoSize = {200, 184}, .dishName = "清酒（特級）"},
    {.page = "Form20", .pictureBox = "Picture5", .box = {13080, 720, 3015, 4335}, .photoSize = {200, 290}, .dishName = "ウィスキー・2級"},

    {.page = "Form21", .pictureBox = "Picture1", .box = {240, 600, 3015, 7215}, .photoSize = {200, 479}, .dishName = "ぶどう酒・赤"},
    {.page = "Form21", .pictureBox = "Picture2", .box = {3480, 600, 3015, 6735}, .photoSize = {200, 451}, .dishName = "ブドウ酒・白", .caption = "ぶどう酒・白"},
    {.page = "Form21", .pictureBox = "Picture3", .box = {6720, 600, 3015, 4215}, .photoSize = {200, 280}, .dishName = "合成清酒"},
    {.page = "Form21", .pictureBox = "Picture4", .box = {9960, 600, 3135, 4455}, .photoSize = {200, 294}, .dishName = "ブランデー・特級"},
    {.page = "Form21", .pictureBox = "Picture5", .box = {13320, 600, 2895, 3615}, .photoSize = {200, 239}, .dishName = "ウォッカ・40度"},
    {.page = "Form21", .pictureBox = "Picture6", .box = {13320, 5040, 2895, 4455}, .photoSize = {200, 286}, .dishName = "ウィスキー・特級"},

    {.page = "Form22", .pictureBox = "Picture1", .box = {360, 720, 3015, 3015}, .photoSize = {200, 194}, .dishName = "低糖質ロールパン"},
    {.page = "Form22", .pictureBox = "Picture2", .box = {3720, 2160, 3015, 1455}, .photoSize = {200, 89}, .dishName = "ZERO・ノンシュガーチョコレート", .caption = "ZERO・ノンシュガーチョコレート1枚"},
    {.page = "Form22", .pictureBox = "Picture3", .box = {7080, 720, 3135, 3015}, .photoSize = {200, 197}, .dishName = "低糖質豆乳クッキー"},
    {.page = "Form22", .pictureBox = "Picture5", .box = {360, 4560, 3135, 3015}, .photoSize = {200, 196}, .dishName = "絹ごし豆腐140g"},
    {.page = "Form22", .pictureBox = "Picture6", .box = {3840, 5160, 2775, 1575}, .photoSize = {200, 100}, .dishName = "糖質オフ・スイートチョコレート", .caption = "糖質オフ・スイートチョコレート1枚"},
    {.page = "Form22", .pictureBox = "Picture4", .box = {7200, 4560, 2895, 2055}, .photoSize = {200, 134}, .dishName = "糖類ゼロマドレーヌ"},
};
// clang-format on

}  // namespace

QString DishEntry::captionText() const
{
    return QString::fromUtf8(caption ? caption : dishName);
}

QString DishEntry::photoPath() const
{
    return QStringLiteral(":/photos/%1-%2.jpg")
        .arg(QString::fromUtf8(page).toLower(), QString::fromUtf8(pictureBox).toLower());
}

std::span<const DishEntry> dishCatalogue()
{
    return Dishes;
}

std::vector<const DishEntry *> dishesOnPage(QStringView page)
{
    std::vector<const DishEntry *> entries;
    for (const DishEntry &entry : Dishes) {
        if (page.compare(QLatin1StringView(entry.page)) == 0)
            entries.push_back(&entry);
    }
    return entries;
}
