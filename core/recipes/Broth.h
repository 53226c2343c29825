#pragma once

// How much of the broth of a noodle dish or a soup a person takes in. Whoever
// leaves the broth still takes some of it up with the noodles and toppings:
// TakenInPercentWhenLeft of the broth foods' sugar, salt and energy (the
// reasoning and its source: data/README.md). Leaving half the broth removes
// half of what leaving it all removes.
namespace Broth {

enum class Left {
    None,  // all drunk
    Half,  // 「汁を半分残す」
    All,   // 「汁を残す」
};

constexpr int TakenInPercentWhenLeft = 30;

constexpr int takenInPercent(Left left)
{
    switch (left) {
    case Left::None:
        return 100;
    case Left::Half:
        return 100 - (100 - TakenInPercentWhenLeft) / 2;
    case Left::All:
        return TakenInPercentWhenLeft;
    }
    return 100;
}

static_assert((100 - TakenInPercentWhenLeft) % 2 == 0, "half of what leaving it all removes is a whole percent");

}  // namespace Broth
