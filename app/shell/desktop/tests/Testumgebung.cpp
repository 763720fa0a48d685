// The desktop tests run inside one QApplication, headless, with the browser's process settings, and with
// settings, data and state folders of their own process.
#include "app/browser/Seitenbrowser.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("mavrost-desktop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        std::filesystem::create_directories(ordner / name);
        ::setenv(name, (ordner / name).c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    int ergebnis = 0;
    {
        BrowserVorbereiten(argc, argv);
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    std::filesystem::remove_all(ordner);
    return ergebnis;
}
