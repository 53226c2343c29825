#include "screens/catalogue/PageCatalogue.h"

#include "screens/catalogue/DishCatalogue.h"

#include <algorithm>
#include <string>

namespace {

// The usual control names and targets of a page's buttons. "次へ" and "戻る"
// name the neighbour they show; "戻る" is Command5 but on two pages.
constexpr PageButton menu(int left)
{
    return {PageButtonRole::Menu, "Command1", left, "Form2"};
}

constexpr PageButton next(int left, const char *target)
{
    return {PageButtonRole::Next, "Command2", left, target};
}

constexpr PageButton back(int left, const char *target, const char *control = "Command5")
{
    return {PageButtonRole::Back, control, left, target};
}

constexpr PageButton verdict(int left)
{
    return {PageButtonRole::Verdict, "Command4", left, "Form4"};
}

// In twips. Within a category the pages stand in the order "次へ" walks them.
// clang-format off
constexpr PageEntry Pages[] = {
    {.window = "Form3", .category = Category::Meat, .clientSize = {18810, 8535}, .headingBox = {360, 120, 1935, 735},
     .buttonTop = 7440, .buttons = {menu(240), next(2760, "Form5"), verdict(4680)},
     .hidesItself = false, .hasLoadHandler = true,
     .background = ":/photos/form3-picture2.jpg"},
    {.window = "Form5", .category = Category::Meat, .clientSize = {16185, 8550}, .headingBox = {0, 0, 1935, 735},
     .buttonTop = 6360, .buttons = {menu(360), next(2880, "Form6"), back(4800, "Form3", "Command3"), verdict(6720)},
     .hidesItself = false, .hasLoadHandler = true,
     .tabOrder = {"Picture4", "Picture1", "Picture2", "Picture3", "Picture5", "Picture6", "Picture8", "Picture9", "Picture10", "Picture11", "Command3", "Command2", "Command1", "Command4"},
     .background = ":/backgrounds/form5.jpg"},
    {.window = "Form6", .category = Category::Meat, .clientSize = {16095, 7290}, .headingBox = {0, 0, 1935, 735},
     .buttonTop = 6360, .buttons = {menu(360), next(3000, "Form7"), back(5160, "Form5"), verdict(7320)},
     .hidesItself = false, .hasLoadHandler = false},
    {.window = "Form7", .category = Category::Meat, .clientSize = {16425, 8400}, .headingBox = {0, 0, 1935, 495},
     .buttonTop = 7560, .buttons = {menu(120), back(2880, "Form6", "Command2"), verdict(5280)},
     .hidesItself = false, .hasLoadHandler = false},
    {.window = "Form8", .category = Category::Seafood, .clientSize = {16305, 8595}, .headingBox = {0, 0, 2295, 615},
     .buttonTop = 7440, .buttons = {menu(240), next(3120, "Form9"), verdict(5280)},
     .hidesItself = true, .hasLoadHandler = true,
     .tabOrder = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command4", "Command2"},
     .background = ":/photos/form8-picture10.jpg"},
    {.window = "Form9", .category = Category::Seafood, .clientSize = {16410, 8955}, .headingBox = {0, 0, 2295, 495},
     .buttonTop = 8160, .buttons = {menu(360), next(3240, "Form10"), back(5400, "Form8"), verdict(7560)},
     .hidesItself = true, .hasLoadHandler = false},
    {.window = "Form10", .category = Category::Seafood, .clientSize = {16035, 7995}, .headingBox = {0, 0, 2295, 495},
     .buttonTop = 7320, .buttons = {menu(240), next(3240, "Form11"), back(5760, "Form9"), verdict(8280)},
     .hidesItself = true, .hasLoadHandler = false, .placement = Placement::System, .titleBarIsWindowName = true},
    {.window = "Form11", .category = Category::Seafood, .clientSize = {16200, 7920}, .headingBox = {0, 0, 2295, 495},
     .buttonTop = 7080, .buttons = {menu(240), back(3120, "Form10"), verdict(5400)},
     .hidesItself = true, .hasLoadHandler = false},
    {.window = "Form12", .category = Category::VegetablesAndPotatoes, .clientSize = {15975, 8760}, .headingBox = {0, 0, 3135, 495},
     .buttonTop = 7800, .buttons = {menu(360), next(3240, "Form13"), verdict(5640)},
     .hidesItself = true, .hasLoadHandler = true,
     .tabOrder = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command1", "Command4", "Command2"}},
    {.window = "Form13", .category = Category::VegetablesAndPotatoes, .clientSize = {15975, 7530}, .headingBox = {0, 0, 3135, 495},
     .buttonTop = 6720, .buttons = {menu(240), next(3360, "Form14"), back(5760, "Form12"), verdict(8040)},
     .hidesItself = true, .hasLoadHandler = false, .titleBarIsWindowName = true,
     .tabOrder = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Command2", "Command1", "Command5", "Command4"}},
    {.window = "Form14", .category = Category::VegetablesAndPotatoes, .clientSize = {16110, 7845}, .headingBox = {0, 0, 3135, 495},
     .buttonTop = 7080, .buttons = {menu(240), next(3000, "Form15"), back(5280, "Form13"), verdict(7680)},
     .hidesItself = true, .hasLoadHandler = false},
    {.window = "Form15", .category = Category::VegetablesAndPotatoes, .clientSize = {16200, 8250}, .headingBox = {0, 0, 3135, 495},
     .buttonTop = 7320, .buttons = {menu(600), back(3720, "Form14"), verdict(6120)},
     .hidesItself = true, .hasLoadHandler = false, .placement = Placement::System, .titleBarIsWindowName = true},
    {.window = "Form16", .category = Category::FishPasteAndRoe, .clientSize = {13125, 7335}, .headingBox = {0, 0, 4575, 495},
     .buttonTop = 6480, .buttons = {menu(720), verdict(4080)},
     .hidesItself = true, .hasLoadHandler = true, .placement = Placement::System},
    {.window = "Form17", .category = Category::Staples, .clientSize = {16410, 7665}, .headingBox = {0, 0, 4935, 495},
     .buttonTop = 6720, .buttons = {menu(360), next(3120, "Form18"), verdict(5400)},
     .hidesItself = true, .hasLoadHandler = true},
    {.window = "Form18", .category = Category::Staples, .clientSize = {16275, 8115}, .headingBox = {0, 0, 4935, 495},
     .buttonTop = 7320, .buttons = {menu(480), next(3360, "Form19"), back(5760, "Form17"), verdict(8160)},
     .hidesItself = true, .hasLoadHandler = false,
     .tabOrder = {"Picture1", "Command1", "Command2", "Command5", "Command4", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9", "Picture10", "Picture2"},
     .background = ":/photos/form18-picture9.jpg"},
    {.window = "Form19", .category = Category::Staples, .clientSize = {15945, 7680}, .headingBox = {0, 0, 4935, 495},
     .buttonTop = 6960, .buttons = {menu(480), back(3480, "Form18"), verdict(5760)},
     .hidesItself = true, .hasLoadHandler = false},
    {.window = "Form20", .category = Category::AlcoholicDrinks, .clientSize = {16365, 8460}, .headingBox = {0, 0, 3495, 495},
     .buttonTop = 7680, .buttons = {menu(480), next(3480, "Form21"), verdict(6000)},
     .hidesItself = true, .hasLoadHandler = true,
     .tabOrder = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Command1", "Command4", "Command2"},
     .background = ":/photos/form20-picture4.jpg"},
    {.window = "Form21", .category = Category::AlcoholicDrinks, .clientSize = {16590, 9855}, .headingBox = {0, 0, 3495, 495},
     .buttonTop = 8400, .buttons = {menu(600), back(3360, "Form20"), verdict(5520)},
     .hidesItself = true, .hasLoadHandler = false,
     .tabOrder = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Command1", "Command4", "Command5"}},
    {.window = "Form22", .category = Category::LowSugar, .clientSize = {10650, 8910}, .headingBox = {0, 0, 5415, 495},
     .buttonTop = 8160, .buttons = {menu(480), verdict(3360)},
     .hidesItself = true, .hasLoadHandler = true},
};
// clang-format on

int boxNumber(const char *pictureBox)
{
    return QLatin1StringView(pictureBox).sliced(int(std::char_traits<char>::length("Picture"))).toInt();
}

}  // namespace

QString PageEntry::heading() const
{
    const std::vector<const PageEntry *> chain = pagesOf(category);
    QString text = categoryCaption(category);
    if (chain.size() > 1) {
        const auto number = std::find(chain.begin(), chain.end(), this) - chain.begin();
        text += QChar(char16_t(u'１' + number));
    }
    return text;
}

QString PageEntry::titleBar() const
{
    return titleBarIsWindowName ? QString::fromUtf8(window) : heading();
}

QStringList PageEntry::tabChain() const
{
    QStringList chain;
    if (!tabOrder.empty()) {
        for (const char *control : tabOrder)
            chain << QString::fromUtf8(control);
        return chain;
    }
    std::vector<const DishEntry *> photographs = dishesOnPage(QString::fromUtf8(window));
    std::sort(photographs.begin(), photographs.end(), [](const DishEntry *a, const DishEntry *b) {
        return boxNumber(a->pictureBox) < boxNumber(b->pictureBox);
    });
    for (const DishEntry *photograph : photographs)
        chain << QString::fromUtf8(photograph->pictureBox);
    for (const PageButton &button : buttonRow())
        chain << QString::fromUtf8(button.control);
    return chain;
}

std::span<const PageEntry> pageCatalogue()
{
    return Pages;
}

const PageEntry *findPage(QStringView window)
{
    for (const PageEntry &page : Pages) {
        if (window.compare(QLatin1StringView(page.window)) == 0)
            return &page;
    }
    return nullptr;
}

std::vector<const PageEntry *> pagesOf(Category category)
{
    std::vector<const PageEntry *> chain;
    for (const PageEntry &page : Pages) {
        if (page.category == category)
            chain.push_back(&page);
    }
    return chain;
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

QSize buttonSize(PageButtonRole role)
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
