// The window with the program's information page: the splash window at start-up (no caption, closing itself
// after its delay) and the About box (with caption). A key or mouse press in it closes it.
#pragma once

#include <chrono>
#include <memory>

class QWidget;

class CSplashWnd {
public:
    // A delay of 0 starts no close timer.
    explicit CSplashWnd(std::chrono::milliseconds schliessen = std::chrono::milliseconds(0));
    ~CSplashWnd();
    CSplashWnd(const CSplashWnd&) = delete;
    CSplashWnd& operator=(const CSplashWnd&) = delete;

    // Makes the window centred on the screen and shows it; without the caption flag it has no frame.
    void Create(bool mitTitel);
    // Loads "Info/Info.htm" of the GUI folder and waits, taking no user input, until the page is ready or the
    // bound has passed; whether it is ready. A missing page leaves the window empty and the start goes on.
    bool Show(std::chrono::milliseconds grenze = std::chrono::milliseconds(3000));
    // Hides and destroys the window; nothing when it has closed itself.
    void Remove();
    // Whether the window is still there.
    bool Offen() const;
    QWidget* Fenster() const;

    // The start-up splash closes itself after this long if the start takes that long.
    static constexpr std::chrono::milliseconds kStartSchliessen {112500};

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
