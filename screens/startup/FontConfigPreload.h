#pragma once

#include <thread>

// Reading fontconfig's configuration (some fifty XML files) is the largest
// single cost of bringing up a Qt program on Linux, and Qt does it only when
// it needs its first font. Started first thing, it runs on a second core
// while QApplication connects to the display. Where the program is built
// without fontconfig (Windows), it does nothing.
class FontConfigPreload final
{
public:
    FontConfigPreload();
    // Waits: Qt must not start reading the configuration a second time.
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload &) = delete;
    FontConfigPreload &operator=(const FontConfigPreload &) = delete;

    // Returns once fontconfig is ready; before the first font is needed.
    void wait();

private:
    std::thread m_thread;
};
