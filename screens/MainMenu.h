#pragma once

#include "toolkit/Window.h"

class WindowRegistry;

// Form2, the hub: one button per food category, each opening the first
// page of its category, one that opens the meal diary, one that opens the
// food search and one that ends
// the run. It shows no data and reads no file.
class MainMenu final : public Window
{
    Q_OBJECT
public:
    explicit MainMenu(WindowRegistry &windows);
};
