#include "PageCatalogue.h"

namespace {

constexpr std::array<PageEntry, 19> kPages{{
    {"Form3", "肉料理", "肉料理１", "肉料理１",
     18810, 8535, Placement::Centre, {360, 120, 1935, 735}, 7440,
     {{{PageButtonRole::Menu, "Command1", 240, "Form2"}, {PageButtonRole::Next, "Command2", 2760, "Form5"}, {PageButtonRole::Verdict, "Command4", 4680, "Form4"}}}, 3,
     false, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command2", "Command4"}, 13,
     ":/photos/form3-picture2.jpg"},
    {"Form5", "肉料理", "肉料理２", "肉料理２",
     16185, 8550, Placement::Centre, {0, 0, 1935, 735}, 6360,
     {{{PageButtonRole::Menu, "Command1", 360, "Form2"}, {PageButtonRole::Next, "Command2", 2880, "Form6"}, {PageButtonRole::Back, "Command3", 4800, "Form3"}, {PageButtonRole::Verdict, "Command4", 6720, "Form4"}}}, 4,
     false, true,
     {"Picture4", "Picture1", "Picture2", "Picture3", "Picture5", "Picture6", "Picture8", "Picture9", "Picture10", "Picture11", "Command3", "Command2", "Command1", "Command4"}, 14,
     ":/backgrounds/form5.jpg"},
    {"Form6", "肉料理", "肉料理３", "肉料理３",
     16095, 7290, Placement::Centre, {0, 0, 1935, 735}, 6360,
     {{{PageButtonRole::Menu, "Command1", 360, "Form2"}, {PageButtonRole::Next, "Command2", 3000, "Form7"}, {PageButtonRole::Back, "Command5", 5160, "Form5"}, {PageButtonRole::Verdict, "Command4", 7320, "Form4"}}}, 4,
     false, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command2", "Command5", "Command4"}, 14,
     nullptr},
    {"Form7", "肉料理", "肉料理４", "肉料理４",
     16425, 8400, Placement::Centre, {0, 0, 1935, 495}, 7560,
     {{{PageButtonRole::Menu, "Command1", 120, "Form2"}, {PageButtonRole::Back, "Command2", 2880, "Form6"}, {PageButtonRole::Verdict, "Command4", 5280, "Form4"}}}, 3,
     false, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Command1", "Command2", "Command4"}, 12,
     nullptr},
    {"Form8", "魚介料理", "魚介料理１", "魚介料理１",
     16305, 8595, Placement::Centre, {0, 0, 2295, 615}, 7440,
     {{{PageButtonRole::Menu, "Command1", 240, "Form2"}, {PageButtonRole::Next, "Command2", 3120, "Form9"}, {PageButtonRole::Verdict, "Command4", 5280, "Form4"}}}, 3,
     true, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command4", "Command2"}, 13,
     ":/photos/form8-picture10.jpg"},
    {"Form9", "魚介料理", "魚介料理２", "魚介料理２",
     16410, 8955, Placement::Centre, {0, 0, 2295, 495}, 8160,
     {{{PageButtonRole::Menu, "Command1", 360, "Form2"}, {PageButtonRole::Next, "Command2", 3240, "Form10"}, {PageButtonRole::Back, "Command5", 5400, "Form8"}, {PageButtonRole::Verdict, "Command4", 7560, "Form4"}}}, 4,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command2", "Command5", "Command4"}, 14,
     nullptr},
    {"Form10", "魚介料理", "Form10", "魚介料理３",
     16035, 7995, Placement::System, {0, 0, 2295, 495}, 7320,
     {{{PageButtonRole::Menu, "Command1", 240, "Form2"}, {PageButtonRole::Next, "Command2", 3240, "Form11"}, {PageButtonRole::Back, "Command5", 5760, "Form9"}, {PageButtonRole::Verdict, "Command4", 8280, "Form4"}}}, 4,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command2", "Command5", "Command4"}, 14,
     nullptr},
    {"Form11", "魚介料理", "魚介料理４", "魚介料理４",
     16200, 7920, Placement::Centre, {0, 0, 2295, 495}, 7080,
     {{{PageButtonRole::Menu, "Command1", 240, "Form2"}, {PageButtonRole::Back, "Command5", 3120, "Form10"}, {PageButtonRole::Verdict, "Command4", 5400, "Form4"}}}, 3,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command5", "Command4"}, 13,
     nullptr},
    {"Form12", "野菜いも料理", "野菜いも料理１", "野菜いも料理１",
     15975, 8760, Placement::Centre, {0, 0, 3135, 495}, 7800,
     {{{PageButtonRole::Menu, "Command1", 360, "Form2"}, {PageButtonRole::Next, "Command2", 3240, "Form13"}, {PageButtonRole::Verdict, "Command4", 5640, "Form4"}}}, 3,
     true, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command4", "Command2"}, 13,
     nullptr},
    {"Form13", "野菜いも料理", "Form13", "野菜いも料理２",
     15975, 7530, Placement::Centre, {0, 0, 3135, 495}, 6720,
     {{{PageButtonRole::Menu, "Command1", 240, "Form2"}, {PageButtonRole::Next, "Command2", 3360, "Form14"}, {PageButtonRole::Back, "Command5", 5760, "Form12"}, {PageButtonRole::Verdict, "Command4", 8040, "Form4"}}}, 4,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command2", "Command1", "Command5", "Command4"}, 14,
     nullptr},
    {"Form14", "野菜いも料理", "野菜いも料理３", "野菜いも料理３",
     16110, 7845, Placement::Centre, {0, 0, 3135, 495}, 7080,
     {{{PageButtonRole::Menu, "Command1", 240, "Form2"}, {PageButtonRole::Next, "Command2", 3000, "Form15"}, {PageButtonRole::Back, "Command5", 5280, "Form13"}, {PageButtonRole::Verdict, "Command4", 7680, "Form4"}}}, 4,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command2", "Command5", "Command4"}, 14,
     nullptr},
    {"Form15", "野菜いも料理", "Form15", "野菜いも料理４",
     16200, 8250, Placement::System, {0, 0, 3135, 495}, 7320,
     {{{PageButtonRole::Menu, "Command1", 600, "Form2"}, {PageButtonRole::Back, "Command5", 3720, "Form14"}, {PageButtonRole::Verdict, "Command4", 6120, "Form4"}}}, 3,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Command1", "Command5", "Command4"}, 12,
     nullptr},
    {"Form16", "魚介類練り製品・魚卵", "魚介類練り製品・魚卵", "魚介類練り製品・魚卵",
     13125, 7335, Placement::System, {0, 0, 4575, 495}, 6480,
     {{{PageButtonRole::Menu, "Command1", 720, "Form2"}, {PageButtonRole::Verdict, "Command4", 4080, "Form4"}}}, 2,
     true, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Command1", "Command4"}, 8,
     nullptr},
    {"Form17", "ごはん・パン類の主食", "ごはん・パン類の主食１", "ごはん・パン類の主食１",
     16410, 7665, Placement::Centre, {0, 0, 4935, 495}, 6720,
     {{{PageButtonRole::Menu, "Command1", 360, "Form2"}, {PageButtonRole::Next, "Command2", 3120, "Form18"}, {PageButtonRole::Verdict, "Command4", 5400, "Form4"}}}, 3,
     true, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command2", "Command4"}, 13,
     nullptr},
    {"Form18", "ごはん・パン類の主食", "ごはん・パン類の主食２", "ごはん・パン類の主食２",
     16275, 8115, Placement::Centre, {0, 0, 4935, 495}, 7320,
     {{{PageButtonRole::Menu, "Command1", 480, "Form2"}, {PageButtonRole::Next, "Command2", 3360, "Form19"}, {PageButtonRole::Back, "Command5", 5760, "Form17"}, {PageButtonRole::Verdict, "Command4", 8160, "Form4"}}}, 4,
     true, false,
     {"Picture1", "Command1", "Command2", "Command5", "Command4", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Picture2"}, 14,
     ":/photos/form18-picture9.jpg"},
    {"Form19", "ごはん・パン類の主食", "ごはん・パン類の主食３", "ごはん・パン類の主食３",
     15945, 7680, Placement::Centre, {0, 0, 4935, 495}, 6960,
     {{{PageButtonRole::Menu, "Command1", 480, "Form2"}, {PageButtonRole::Back, "Command5", 3480, "Form18"}, {PageButtonRole::Verdict, "Command4", 5760, "Form4"}}}, 3,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command5", "Command4"}, 13,
     nullptr},
    {"Form20", "アルコール飲料", "アルコール飲料１", "アルコール飲料１",
     16365, 8460, Placement::Centre, {0, 0, 3495, 495}, 7680,
     {{{PageButtonRole::Menu, "Command1", 480, "Form2"}, {PageButtonRole::Next, "Command2", 3480, "Form21"}, {PageButtonRole::Verdict, "Command4", 6000, "Form4"}}}, 3,
     true, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Command1", "Command4", "Command2"}, 8,
     ":/photos/form20-picture4.jpg"},
    {"Form21", "アルコール飲料", "アルコール飲料２", "アルコール飲料２",
     16590, 9855, Placement::Centre, {0, 0, 3495, 495}, 8400,
     {{{PageButtonRole::Menu, "Command1", 600, "Form2"}, {PageButtonRole::Back, "Command5", 3360, "Form20"}, {PageButtonRole::Verdict, "Command4", 5520, "Form4"}}}, 3,
     true, false,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Command1", "Command4", "Command5"}, 9,
     nullptr},
    {"Form22", "低糖質食品・パン・菓子類", "低糖質食品・パン・菓子類", "低糖質食品・パン・菓子類",
     10650, 8910, Placement::Centre, {0, 0, 5415, 495}, 8160,
     {{{PageButtonRole::Menu, "Command1", 480, "Form2"}, {PageButtonRole::Verdict, "Command4", 3360, "Form4"}}}, 2,
     true, true,
     {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Command1", "Command4"}, 8,
     nullptr},
}};

} // namespace

std::span<const PageEntry> pageCatalogue()
{
    return kPages;
}

const PageEntry* findPage(QStringView window)
{
    for (const PageEntry& page : kPages) {
        if (window.compare(QLatin1StringView(page.window)) == 0)
            return &page;
    }
    return nullptr;
}

QString buttonCaption(PageButtonRole role)
{
    switch (role) {
    case PageButtonRole::Menu:
        return QStringLiteral("メニュー画面");
    case PageButtonRole::Next:
        return QStringLiteral("次へ");
    case PageButtonRole::Back:
        return QStringLiteral("戻る");
    case PageButtonRole::Verdict:
        return QStringLiteral("判\u3000\u3000定");
    }
    return {};
}

TwipSize buttonSize(PageButtonRole role)
{
    switch (role) {
    case PageButtonRole::Menu:
        return {2175, 495};
    case PageButtonRole::Next:
    case PageButtonRole::Back:
        return {1575, 495};
    case PageButtonRole::Verdict:
        return {1455, 495};
    }
    return {};
}
