// Every desktop test runs headless, with settings, data and state folders of its own process, and one
// application object of the toolkit for its windows.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

class Desktopumgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        ordner_ = std::filesystem::temp_directory_path() / ("mavrost-desktop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(ordner_);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            const std::filesystem::path ordner = ordner_ / name;
            std::filesystem::create_directories(ordner);
            ::setenv(name, ordner.c_str(), 1);
        }
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "desktop_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override
    {
        app_.reset();
        std::filesystem::remove_all(ordner_);
    }

private:
    std::filesystem::path ordner_;
    std::unique_ptr<QApplication> app_;
};

const auto* const kUmgebung = ::testing::AddGlobalTestEnvironment(new Desktopumgebung);

}  // namespace
