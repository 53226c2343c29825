#include "DishCatalogue.h"

#include <QString>

#include <array>

namespace {

// One line per photograph; the rows are kept one to a line on purpose so that
// tools can read them back with a simple pattern.
constexpr std::array<DishEntry, 171> kDishes{{
    {"Form3", "Picture1", {120, 840, 3135, 1815}, {200, 116}, "鶏の唐揚げ", "鶏の唐揚げ", ":/photos/form3-picture1.jpg"},
    {"Form3", "Picture2", {3720, 840, 3135, 2535}, {200, 166}, "手羽先の唐揚げ", "手羽先の唐揚げ", ":/photos/form3-picture2.jpg"},
    {"Form3", "Picture3", {7080, 840, 3015, 1695}, {200, 111}, "フライドチキン", "フライドチキン", ":/photos/form3-picture3.jpg"},
    {"Form3", "Picture4", {10320, 840, 4095, 2775}, {276, 180}, "なんこつの唐揚げ", "なんこつの唐揚げ", ":/photos/form3-picture4.jpg"},
    {"Form3", "Picture5", {14520, 840, 3855, 2535}, {272, 162}, "とんかつ", "とんかつ", ":/photos/form3-picture5.jpg"},
    {"Form3", "Picture6", {0, 4200, 3975, 2415}, {270, 170}, "メンチカツ", "メンチカツ", ":/photos/form3-picture6.jpg"},
    {"Form3", "Picture7", {4080, 4200, 3735, 2175}, {254, 132}, "ささみのロールカツ", "ささみのロールカツ", ":/photos/form3-picture7.jpg"},
    {"Form3", "Picture8", {7800, 4200, 3375, 2295}, {220, 146}, "ささみの梅肉はさみ揚げ", "ささみの梅肉はさみ揚げ", ":/photos/form3-picture8.jpg"},
    {"Form3", "Picture9", {11160, 4200, 3495, 2415}, {226, 158}, "ハンバーグ", "ハンバーグ", ":/photos/form3-picture9.jpg"},
    {"Form3", "Picture10", {14640, 4200, 3735, 2415}, {252, 156}, "ミートローフ", "ミートローフ", ":/photos/form3-picture10.jpg"},

    {"Form5", "Picture1", {0, 720, 2895, 1575}, {200, 106}, "ピーマンの肉詰め", "ピーマンの肉詰め", ":/photos/form5-picture1.jpg"},
    {"Form5", "Picture2", {2880, 720, 3015, 1935}, {200, 129}, "ロールキャベツ", "ロールキャベツ", ":/photos/form5-picture2.jpg"},
    {"Form5", "Picture4", {5880, 720, 3015, 1695}, {200, 113}, "しょうが焼き", "しょうが焼き", ":/photos/form5-picture4.jpg"},
    {"Form5", "Picture3", {8880, 720, 3015, 1695}, {200, 114}, "ポークピカタ", "ポークピカタ", ":/photos/form5-picture3.jpg"},
    {"Form5", "Picture5", {11880, 720, 3135, 1695}, {200, 109}, "チキンソテー", "チキンソテー", ":/photos/form5-picture5.jpg"},
    {"Form5", "Picture6", {0, 3360, 3015, 1935}, {200, 127}, "肉じゃが", "肉じゃが", ":/photos/form5-picture6.jpg"},
    {"Form5", "Picture8", {3000, 3360, 3015, 2295}, {200, 145}, "豚の角煮", "豚の角煮", ":/photos/form5-picture8.jpg"},
    {"Form5", "Picture9", {6000, 3360, 3135, 2295}, {200, 158}, "もつ煮込み", "もつ煮込み", ":/photos/form5-picture9.jpg"},
    {"Form5", "Picture10", {9120, 3360, 3135, 2055}, {200, 131}, "スペアリブ煮", "スペアリブ煮", ":/photos/form5-picture10.jpg"},
    {"Form5", "Picture11", {12240, 3360, 2895, 2055}, {200, 124}, "チキン南蛮", "チキン南蛮", ":/photos/form5-picture11.jpg"},

    {"Form6", "Picture1", {120, 840, 3015, 1935}, {200, 132}, "鶏肉の甘酢あん", "鶏肉の甘酢あん", ":/photos/form6-picture1.jpg"},
    {"Form6", "Picture2", {3240, 840, 3135, 1935}, {200, 124}, "鶏肉の治部煮", "鶏肉の治部煮", ":/photos/form6-picture2.jpg"},
    {"Form6", "Picture3", {6480, 840, 3015, 1935}, {200, 128}, "牛肉の野菜巻き", "牛肉の野菜巻き", ":/photos/form6-picture3.jpg"},
    {"Form6", "Picture4", {9600, 840, 3015, 1935}, {200, 127}, "牛肉の川柳風", "牛肉の川柳風", ":/photos/form6-picture4.jpg"},
    {"Form6", "Picture5", {12720, 840, 3015, 1935}, {200, 125}, "肉団子とはるさめの中華煮", "肉団子とはるさめの中華煮", ":/photos/form6-picture5.jpg"},
    {"Form6", "Picture6", {120, 3600, 3015, 1815}, {200, 127}, "ビーフシチュー", "ビーフシチュー", ":/photos/form6-picture6.jpg"},
    {"Form6", "Picture7", {3240, 3600, 3135, 1695}, {200, 123}, "クリームシチュー", "クリームシチュー", ":/photos/form6-picture7.jpg"},
    {"Form6", "Picture8", {6480, 3600, 3015, 2055}, {200, 131}, "野菜炒め", "野菜炒め", ":/photos/form6-picture8.jpg"},
    {"Form6", "Picture9", {9600, 3600, 3135, 1935}, {200, 122}, "レバにら炒め", "レバにら炒め", ":/photos/form6-picture9.jpg"},
    {"Form6", "Picture10", {12840, 3600, 3015, 1815}, {200, 128}, "豚キムチ炒め", "豚キムチ炒め", ":/photos/form6-picture10.jpg"},

    {"Form7", "Picture1", {120, 840, 3135, 1935}, {200, 124}, "鶏とカシューナッツの炒めもの", "鶏とカシューナッツの炒めもの", ":/photos/form7-picture1.jpg"},
    {"Form7", "Picture2", {3600, 840, 3015, 2055}, {200, 130}, "チンジャオロースー", "チンジャオロースー", ":/photos/form7-picture2.jpg"},
    {"Form7", "Picture3", {6720, 840, 3135, 2055}, {200, 123}, "ホイコーロー", "ホイコーロー", ":/photos/form7-picture3.jpg"},
    {"Form7", "Picture4", {9960, 840, 3135, 1935}, {200, 125}, "酢豚", "酢豚", ":/photos/form7-picture4.jpg"},
    {"Form7", "Picture9", {13200, 720, 3135, 2055}, {200, 136}, "バンバンジー", "バンバンジー", ":/photos/form7-picture9.jpg"},
    {"Form7", "Picture5", {120, 3600, 3015, 3015}, {200, 207}, "牛肉もも55g", "牛肉もも55g", ":/photos/form7-picture5.jpg"},
    {"Form7", "Picture6", {4200, 3600, 3015, 2055}, {200, 145}, "ぎょうざ", "ぎょうざ", ":/photos/form7-picture6.jpg"},
    {"Form7", "Picture7", {8160, 3600, 3015, 2295}, {200, 146}, "しゅうまい", "しゅうまい", ":/photos/form7-picture7.jpg"},
    {"Form7", "Picture8", {11760, 3600, 3015, 2055}, {200, 132}, "春巻き", "春巻き", ":/photos/form7-picture8.jpg"},

    {"Form8", "Picture1", {120, 600, 3135, 2655}, {200, 169}, "さんまの塩焼き", "さんまの塩焼き", ":/photos/form8-picture1.jpg"},
    {"Form8", "Picture2", {3360, 720, 3135, 1455}, {200, 97}, "さけの塩焼き", "さけの塩焼き", ":/photos/form8-picture2.jpg"},
    {"Form8", "Picture3", {6720, 720, 3015, 1695}, {200, 108}, "あじの開き", "あじの開き", ":/photos/form8-picture3.jpg"},
    {"Form8", "Picture4", {9960, 720, 3015, 2055}, {200, 135}, "焼きさば", "焼きさば", ":/photos/form8-picture4.jpg"},
    {"Form8", "Picture5", {13080, 720, 2895, 1575}, {200, 103}, "ぶりの照り焼き", "ぶりの照り焼き", ":/photos/form8-picture5.jpg"},
    {"Form8", "Picture6", {120, 4320, 3015, 1575}, {200, 102}, "たらのホイル焼き", "たらのホイル焼き", ":/photos/form8-picture6.jpg"},
    {"Form8", "Picture7", {3360, 4320, 3135, 1575}, {200, 72}, "白身魚の香草パン粉焼き", "白身魚の香草パン粉焼き", ":/photos/form8-picture7.jpg"},
    {"Form8", "Picture8", {6720, 4320, 3015, 1215}, {200, 81}, "舌平目のムニエル", "舌平目のムニエル", ":/photos/form8-picture8.jpg"},
    {"Form8", "Picture9", {9960, 4320, 3015, 2535}, {200, 167}, "たらのポワレ", "たらのポワレ", ":/photos/form8-picture9.jpg"},
    {"Form8", "Picture10", {13080, 4320, 3015, 2175}, {200, 125}, "かれいの煮つけ", "かれいの煮つけ", ":/photos/form8-picture10.jpg"},

    {"Form9", "Picture1", {120, 720, 3135, 3015}, {200, 198}, "ぶりだいこん", "ぶりだいこん", ":/photos/form9-picture1.jpg"},
    {"Form9", "Picture2", {3480, 720, 3135, 1935}, {200, 123}, "さばのみそ煮", "さばのみそ煮", ":/photos/form9-picture2.jpg"},
    {"Form9", "Picture3", {6840, 720, 3015, 1815}, {200, 119}, "いわしのしょうが煮", "いわしのしょうが煮", ":/photos/form9-picture3.jpg"},
    {"Form9", "Picture4", {9960, 720, 3015, 1335}, {200, 87}, "あじの南蛮漬け", "あじの南蛮漬け", ":/photos/form9-picture4.jpg"},
    {"Form9", "Picture5", {13080, 720, 3015, 1095}, {200, 69}, "あゆの甘露煮", "あゆの甘露煮", ":/photos/form9-picture5.jpg"},
    {"Form9", "Picture6", {120, 4560, 3015, 2295}, {200, 154}, "いわしのハンバーグ", "いわしのハンバーグ", ":/photos/form9-picture6.jpg"},
    {"Form9", "Picture7", {3360, 4560, 3015, 3015}, {200, 191}, "かつおの刺身65g", "かつおの刺身65g", ":/photos/form9-picture7.jpg"},
    {"Form9", "Picture8", {6720, 4560, 3015, 2295}, {200, 148}, "刺身盛り合わせ", "刺身盛り合わせ", ":/photos/form9-picture8.jpg"},
    {"Form9", "Picture9", {9960, 4560, 3015, 1695}, {200, 110}, "かつおのたたき", "かつおのたたき", ":/photos/form9-picture9.jpg"},
    {"Form9", "Picture10", {13080, 4560, 3015, 2055}, {200, 134}, "いかそうめん", "いかそうめん", ":/photos/form9-picture10.jpg"},

    {"Form10", "Picture1", {120, 720, 3015, 2415}, {200, 155}, "生がき", "生がき", ":/photos/form10-picture1.jpg"},
    {"Form10", "Picture2", {3360, 720, 3015, 2055}, {200, 131}, "たいのカルパッチョ", "たいのカルパッチョ", ":/photos/form10-picture2.jpg"},
    {"Form10", "Picture3", {6480, 720, 3015, 2055}, {200, 128}, "サーモンマリネ", "サーモンマリネ", ":/photos/form10-picture3.jpg"},
    {"Form10", "Picture4", {9600, 720, 3015, 2535}, {200, 162}, "まぐろの山かけ", "まぐろの山かけ", ":/photos/form10-picture4.jpg"},
    {"Form10", "Picture5", {12840, 720, 3015, 2055}, {200, 132}, "まぐろステーキ", "まぐろステーキ", ":/photos/form10-picture5.jpg"},
    {"Form10", "Picture6", {120, 4080, 3015, 1935}, {200, 123}, "さんまの竜田揚げ", "さんまの竜田揚げ", ":/photos/form10-picture6.jpg"},
    {"Form10", "Picture7", {3360, 4080, 3015, 2175}, {200, 146}, "えびフライ", "えびフライ", ":/photos/form10-picture7.jpg"},
    {"Form10", "Picture8", {6480, 4080, 3015, 2295}, {200, 150}, "かきフライ", "かきフライ", ":/photos/form10-picture8.jpg"},
    {"Form10", "Picture9", {9720, 4080, 3015, 2175}, {200, 146}, "かにクリームコロッケ", "かにクリームコロッケ", ":/photos/form10-picture9.jpg"},
    {"Form10", "Picture10", {12960, 4080, 2895, 1935}, {200, 123}, "たこの唐揚げ", "たこの唐揚げ", ":/photos/form10-picture10.jpg"},

    {"Form11", "Picture1", {240, 720, 3015, 2175}, {200, 139}, "えびのチリソース", "えびのチリソース", ":/photos/form11-picture1.jpg"},
    {"Form11", "Picture2", {3480, 720, 3015, 2175}, {200, 139}, "ほたてのバターソテー", "ほたてのバターソテー", ":/photos/form11-picture2.jpg"},
    {"Form11", "Picture3", {6720, 720, 3015, 2295}, {200, 147}, "えびしゅうまい", "えびしゅうまい", ":/photos/form11-picture3.jpg"},
    {"Form11", "Picture4", {9840, 720, 3015, 2175}, {200, 144}, "卵とえびのマヨネーズ炒め", "卵とえびのマヨネーズ炒め", ":/photos/form11-picture4.jpg"},
    {"Form11", "Picture5", {12960, 720, 3015, 2415}, {200, 157}, "あさりバター", "あさりバター", ":/photos/form11-picture5.jpg"},
    {"Form11", "Picture6", {240, 4080, 3015, 1815}, {200, 108}, "シーフードグラタン", "シーフードグラタン", ":/photos/form11-picture6.jpg"},
    {"Form11", "Picture7", {3480, 4080, 3015, 1935}, {200, 123}, "白身魚の甘酢あん", "白身魚の甘酢あん", ":/photos/form11-picture7.jpg"},
    {"Form11", "Picture8", {6720, 4080, 3015, 1935}, {200, 124}, "白身魚のトマト煮", "白身魚のトマト煮", ":/photos/form11-picture8.jpg"},
    {"Form11", "Picture9", {9840, 4080, 3135, 1815}, {200, 115}, "白身魚のホワイトソース煮", "白身魚のホワイトソース煮", ":/photos/form11-picture9.jpg"},
    {"Form11", "Picture10", {13080, 4080, 3015, 2175}, {200, 146}, "ブイヤベース", "ブイヤベース", ":/photos/form11-picture10.jpg"},

    {"Form12", "Picture1", {120, 600, 3015, 1575}, {200, 105}, "シーザーサラダ", "シーザーサラダ", ":/photos/form12-picture1.jpg"},
    {"Form12", "Picture2", {3240, 600, 3015, 2775}, {200, 184}, "ごぼうサラダ", "ごぼうサラダ", ":/photos/form12-picture2.jpg"},
    {"Form12", "Picture3", {6360, 600, 3015, 2415}, {200, 159}, "コールスローサラダ", "コールスローサラダ", ":/photos/form12-picture3.jpg"},
    {"Form12", "Picture4", {9480, 600, 3015, 2295}, {200, 148}, "ほうれん草のおひたし", "ほうれん草のおひたし", ":/photos/form12-picture4.jpg"},
    {"Form12", "Picture5", {12600, 600, 3135, 2415}, {200, 151}, "小松菜のごま和え", "小松菜のごま和え", ":/photos/form12-picture5.jpg"},
    {"Form12", "Picture6", {120, 4200, 3015, 2535}, {200, 163}, "いんげんのかか和え", "いんげんのかか和え", ":/photos/form12-picture6.jpg"},
    {"Form12", "Picture7", {3240, 4200, 3015, 1935}, {200, 113}, "４色ナムル", "4色ナムル", ":/photos/form12-picture7.jpg"},
    {"Form12", "Picture8", {6360, 4200, 3015, 2415}, {200, 154}, "きゅうりとたこの酢のもの", "きゅうりとたこの酢のもの", ":/photos/form12-picture8.jpg"},
    {"Form12", "Picture9", {9480, 4200, 3015, 3015}, {200, 195}, "だいこんなます", "だいこんなます", ":/photos/form12-picture9.jpg"},
    {"Form12", "Picture10", {12600, 4200, 3135, 2895}, {200, 179}, "きんぴらごぼう", "きんぴらごぼう", ":/photos/form12-picture10.jpg"},

    {"Form13", "Picture1", {240, 720, 3015, 2175}, {200, 138}, "ほうれん草のバターソテー", "ほうれん草のバターソテー", ":/photos/form13-picture1.jpg"},
    {"Form13", "Picture2", {3360, 720, 3015, 1695}, {200, 115}, "コーンバター", "コーンバター", ":/photos/form13-picture2.jpg"},
    {"Form13", "Picture3", {6480, 720, 3015, 1815}, {200, 123}, "ゴーヤーチャンプル", "ゴーヤーチャンプルー", ":/photos/form13-picture3.jpg"},
    {"Form13", "Picture4", {9600, 720, 3015, 2055}, {200, 134}, "ブロッコリーとえびの炒めもの", "ブロッコリーとえびの炒めもの", ":/photos/form13-picture4.jpg"},
    {"Form13", "Picture5", {12720, 720, 3015, 2055}, {200, 136}, "マーボーなす", "マーボーなす", ":/photos/form13-picture5.jpg"},
    {"Form13", "Picture6", {240, 3720, 3015, 2055}, {200, 143}, "なす田楽", "なす田楽", ":/photos/form13-picture6.jpg"},
    {"Form13", "Picture7", {3360, 3720, 3015, 1815}, {200, 118}, "れんこんのはさみ揚げ", "れんこんのはさみ揚げ", ":/photos/form13-picture7.jpg"},
    {"Form13", "Picture8", {6480, 3720, 3015, 2175}, {200, 144}, "小松菜と油揚げの煮びたし", "小松菜と油揚げの煮びたし", ":/photos/form13-picture8.jpg"},
    {"Form13", "Picture9", {9600, 3720, 3015, 1815}, {200, 114}, "筑前煮", "筑前煮", ":/photos/form13-picture9.jpg"},
    {"Form13", "Picture10", {12720, 3720, 3015, 1575}, {200, 102}, "ふろふきだいこん", "ふろふきだいこん", ":/photos/form13-picture10.jpg"},

    {"Form14", "Picture1", {120, 720, 3015, 2415}, {200, 160}, "かぼちゃの煮つけ", "かぼちゃの煮つけ", ":/photos/form14-picture1.jpg"},
    {"Form14", "Picture2", {3240, 720, 3135, 2535}, {200, 164}, "たけのこの土佐煮", "たけのこの土佐煮", ":/photos/form14-picture2.jpg"},
    {"Form14", "Picture3", {6480, 720, 3135, 2415}, {200, 151}, "かぶのそぼろ煮", "かぶのそぼろ煮", ":/photos/form14-picture3.jpg"},
    {"Form14", "Picture4", {9720, 720, 3015, 1695}, {200, 113}, "チンゲンサイのクリーム煮", "チンゲンサイのクリーム煮", ":/photos/form14-picture4.jpg"},
    {"Form14", "Picture5", {12840, 720, 3015, 2055}, {200, 137}, "ポトフ", "ポトフ", ":/photos/form14-picture5.jpg"},
    {"Form14", "Picture6", {120, 4080, 3015, 1815}, {200, 119}, "ラタトゥイユ", "ラタトゥイユ", ":/photos/form14-picture6.jpg"},
    {"Form14", "Picture7", {3240, 4080, 3135, 2175}, {200, 146}, "生春巻き", "生春巻き", ":/photos/form14-picture7.jpg"},
    {"Form14", "Picture8", {6480, 4080, 3135, 2055}, {200, 128}, "白菜の漬けもの", "白菜の漬けもの", ":/photos/form14-picture8.jpg"},
    {"Form14", "Picture9", {9720, 4080, 3015, 2175}, {200, 145}, "たくあん", "たくあん", ":/photos/form14-picture9.jpg"},
    {"Form14", "Picture10", {12840, 4080, 3015, 2295}, {200, 148}, "高菜漬け", "高菜漬け", ":/photos/form14-picture10.jpg"},

    {"Form15", "Picture1", {120, 720, 3015, 2055}, {200, 132}, "こんにゃくのピリ辛煮", "こんにゃくのピリ辛煮", ":/photos/form15-picture1.jpg"},
    {"Form15", "Picture2", {3240, 720, 3015, 2295}, {200, 147}, "ポテトサラダ", "ポテトサラダ", ":/photos/form15-picture2.jpg"},
    {"Form15", "Picture3", {6360, 720, 3015, 1575}, {200, 103}, "コロッケ", "コロッケ", ":/photos/form15-picture3.jpg"},
    {"Form15", "Picture4", {9480, 720, 3015, 2055}, {200, 135}, "ジャーマンポテト", "ジャーマンポテト", ":/photos/form15-picture4.jpg"},
    {"Form15", "Picture5", {12600, 720, 3135, 2295}, {200, 151}, "大学いも", "大学いも", ":/photos/form15-picture5.jpg"},
    {"Form15", "Picture6", {840, 3960, 3015, 2655}, {200, 172}, "さといもの煮もの", "さといもの煮もの", ":/photos/form15-picture6.jpg"},
    {"Form15", "Picture7", {4560, 3960, 3015, 2415}, {200, 153}, "ながいもの梅肉和え", "ながいもの梅肉和え", ":/photos/form15-picture7.jpg"},
    {"Form15", "Picture8", {8280, 3960, 2895, 2415}, {200, 157}, "きのことポテトのキッシュ", "きのことポテトのキッシュ", ":/photos/form15-picture8.jpg"},
    {"Form15", "Picture9", {11760, 3960, 3015, 2295}, {200, 143}, "きのこのマリネ", "きのこのマリネ", ":/photos/form15-picture9.jpg"},

    {"Form16", "Picture1", {120, 720, 3015, 2175}, {200, 143}, "さつま揚げ55g", "さつま揚げ55g", ":/photos/form16-picture1.jpg"},
    {"Form16", "Picture2", {3360, 720, 3015, 2175}, {200, 141}, "焼き竹輪65g", "焼き竹輪65g", ":/photos/form16-picture2.jpg"},
    {"Form16", "Picture3", {6600, 720, 3015, 2655}, {200, 177}, "鳴門100g", "鳴門100g", ":/photos/form16-picture3.jpg"},
    {"Form16", "Picture4", {9840, 720, 3015, 3015}, {200, 228}, "蒸しかまぼこ85g", "蒸しかまぼこ85g", ":/photos/form16-picture4.jpg"},
    {"Form16", "Picture5", {1440, 3960, 3135, 1935}, {200, 123}, "数の子干し22g", "数の子干し22g", ":/photos/form16-picture5.jpg"},
    {"Form16", "Picture6", {5640, 3960, 3135, 1575}, {200, 96}, "タラコ75g", "タラコ75g", ":/photos/form16-picture6.jpg"},

    {"Form17", "Picture1", {120, 720, 3015, 2175}, {200, 139}, "ご飯白米", "ご飯白米", ":/photos/form17-picture1.jpg"},
    {"Form17", "Picture2", {3360, 720, 3135, 2175}, {200, 137}, "玄米", "玄米", ":/photos/form17-picture2.jpg"},
    {"Form17", "Picture3", {6600, 720, 3135, 2175}, {200, 142}, "五穀米", "五穀米", ":/photos/form17-picture3.jpg"},
    {"Form17", "Picture4", {9840, 720, 3015, 1935}, {200, 124}, "山菜おこわ", "山菜おこわ", ":/photos/form17-picture4.jpg"},
    {"Form17", "Picture5", {12960, 720, 3015, 2295}, {200, 154}, "赤飯", "赤飯", ":/photos/form17-picture5.jpg"},
    {"Form17", "Picture6", {120, 3720, 3015, 2295}, {200, 152}, "白がゆ", "白がゆ", ":/photos/form17-picture6.jpg"},
    {"Form17", "Picture7", {3360, 3720, 3135, 1935}, {200, 126}, "炊き込みごはん", "炊き込みごはん", ":/photos/form17-picture7.jpg"},
    {"Form17", "Picture8", {6720, 3720, 3015, 1815}, {200, 113}, "チャーハン", "チャーハン", ":/photos/form17-picture8.jpg"},
    {"Form17", "Picture9", {9960, 3720, 2895, 2415}, {200, 162}, "親子丼", "親子丼", ":/photos/form17-picture9.jpg"},
    {"Form17", "Picture10", {13080, 3720, 3135, 2535}, {200, 166}, "カツ丼", "カツ丼", ":/photos/form17-picture10.jpg"},

    {"Form18", "Picture1", {120, 720, 3015, 2415}, {200, 159}, "牛丼", "牛丼", ":/photos/form18-picture1.jpg"},
    {"Form18", "Picture3", {3240, 720, 3135, 2295}, {200, 154}, "中華丼", "中華丼", ":/photos/form18-picture3.jpg"},
    {"Form18", "Picture4", {6480, 720, 3135, 1935}, {200, 145}, "ねぎトロ丼", "ねぎトロ丼", ":/photos/form18-picture4.jpg"},
    {"Form18", "Picture5", {9720, 720, 3135, 1815}, {200, 117}, "ちらしずし", "ちらしずし", ":/photos/form18-picture5.jpg"},
    {"Form18", "Picture6", {12960, 720, 3135, 2295}, {200, 156}, "いなりずし", "いなりずし", ":/photos/form18-picture6.jpg"},
    {"Form18", "Picture7", {120, 4080, 3135, 2295}, {200, 158}, "カレーライス", "カレーライス", ":/photos/form18-picture7.jpg"},
    {"Form18", "Picture8", {3360, 4080, 3135, 1935}, {200, 131}, "野菜カレー", "野菜カレー", ":/photos/form18-picture8.jpg"},
    {"Form18", "Picture9", {6600, 4080, 3135, 1935}, {200, 125}, "シーフードカレー", "シーフードカレー", ":/photos/form18-picture9.jpg"},
    {"Form18", "Picture10", {9840, 4080, 3135, 1695}, {200, 118}, "チキンカレー", "チキンカレー", ":/photos/form18-picture10.jpg"},
    {"Form18", "Picture2", {13080, 4080, 3015, 1935}, {200, 134}, "ハヤシライス", "ハヤシライス", ":/photos/form18-picture2.jpg"},

    {"Form19", "Picture1", {120, 720, 3015, 1695}, {200, 109}, "オムライス", "オムライス", ":/photos/form19-picture1.jpg"},
    {"Form19", "Picture2", {3240, 720, 3015, 1695}, {200, 108}, "チキンドリア", "チキンドリア", ":/photos/form19-picture2.jpg"},
    {"Form19", "Picture3", {6360, 720, 3015, 1935}, {200, 135}, "ビビンバ", "ビビンバ", ":/photos/form19-picture3.jpg"},
    {"Form19", "Picture4", {9480, 720, 3015, 1815}, {200, 127}, "焼きもち", "焼きもち", ":/photos/form19-picture4.jpg"},
    {"Form19", "Picture5", {12600, 720, 3135, 1815}, {200, 120}, "フレンチトースト", "フレンチトースト", ":/photos/form19-picture5.jpg"},
    {"Form19", "Picture6", {120, 3120, 3015, 1815}, {200, 123}, "サンドイッチ", "サンドイッチ", ":/photos/form19-picture6.jpg"},
    {"Form19", "Picture7", {3240, 3120, 3015, 3015}, {200, 209}, "カツサンド", "カツサンド", ":/photos/form19-picture7.jpg"},
    {"Form19", "Picture8", {6360, 3120, 3015, 1575}, {200, 96}, "ホットドッグ", "ホットドッグ", ":/photos/form19-picture8.jpg"},
    {"Form19", "Picture9", {9480, 3120, 3015, 2055}, {200, 136}, "ホットケーキ", "ホットケーキ", ":/photos/form19-picture9.jpg"},
    {"Form19", "Picture10", {12600, 3120, 3135, 1815}, {200, 142}, "カルビクッパ", "カルビクッパ", ":/photos/form19-picture10.jpg"},

    {"Form20", "Picture1", {120, 720, 3015, 4935}, {200, 330}, "淡色ビール", "淡色ビール", ":/photos/form20-picture1.jpg"},
    {"Form20", "Picture2", {3360, 720, 3015, 6255}, {200, 415}, "黒ビール", "黒ビール", ":/photos/form20-picture2.jpg"},
    {"Form20", "Picture3", {6600, 720, 3015, 3975}, {200, 265}, "しょうちゅう・25度", "しょうちゅう・25度", ":/photos/form20-picture3.jpg"},
    {"Form20", "Picture4", {9840, 720, 3015, 2775}, {200, 184}, "清酒（特級）", "清酒（特級）", ":/photos/form20-picture4.jpg"},
    {"Form20", "Picture5", {13080, 720, 3015, 4335}, {200, 290}, "ウィスキー・2級", "ウィスキー・2級", ":/photos/form20-picture5.jpg"},

    {"Form21", "Picture1", {240, 600, 3015, 7215}, {200, 479}, "ぶどう酒・赤", "ぶどう酒・赤", ":/photos/form21-picture1.jpg"},
    {"Form21", "Picture2", {3480, 600, 3015, 6735}, {200, 451}, "ブドウ酒・白", "ぶどう酒・白", ":/photos/form21-picture2.jpg"},
    {"Form21", "Picture3", {6720, 600, 3015, 4215}, {200, 280}, "合成清酒", "合成清酒", ":/photos/form21-picture3.jpg"},
    {"Form21", "Picture4", {9960, 600, 3135, 4455}, {200, 294}, "ブランデー・特級", "ブランデー・特級", ":/photos/form21-picture4.jpg"},
    {"Form21", "Picture5", {13320, 600, 2895, 3615}, {200, 239}, "ウォッカ・40度", "ウォッカ・40度", ":/photos/form21-picture5.jpg"},
    {"Form21", "Picture6", {13320, 5040, 2895, 4455}, {200, 286}, "ウィスキー・特級", "ウィスキー・特級", ":/photos/form21-picture6.jpg"},

    {"Form22", "Picture1", {360, 720, 3015, 3015}, {200, 194}, "低糖質ロールパン", "低糖質ロールパン", ":/photos/form22-picture1.jpg"},
    {"Form22", "Picture2", {3720, 2160, 3015, 1455}, {200, 89}, "ZERO・ノンシュガーチョコレート", "ZERO・ノンシュガーチョコレート1枚", ":/photos/form22-picture2.jpg"},
    {"Form22", "Picture3", {7080, 720, 3135, 3015}, {200, 197}, "低糖質豆乳クッキー", "低糖質豆乳クッキー", ":/photos/form22-picture3.jpg"},
    {"Form22", "Picture5", {360, 4560, 3135, 3015}, {200, 196}, "絹ごし豆腐140g", "絹ごし豆腐140g", ":/photos/form22-picture5.jpg"},
    {"Form22", "Picture6", {3840, 5160, 2775, 1575}, {200, 100}, "糖質オフ・スイートチョコレート", "糖質オフ・スイートチョコレート1枚", ":/photos/form22-picture6.jpg"},
    {"Form22", "Picture4", {7200, 4560, 2895, 2055}, {200, 134}, "糖類ゼロマドレーヌ", "糖類ゼロマドレーヌ", ":/photos/form22-picture4.jpg"},
}};

} // namespace

std::span<const DishEntry> dishCatalogue()
{
    return kDishes;
}

std::vector<const DishEntry*> dishesOnPage(QStringView page)
{
    std::vector<const DishEntry*> entries;
    for (const DishEntry& entry : kDishes) {
        if (page.compare(QLatin1StringView(entry.page)) == 0)
            entries.push_back(&entry);
    }
    return entries;
}
