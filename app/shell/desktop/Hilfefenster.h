// The program's help: its pages below the GUI folder's "Hilfe/", shown in a browser window of the program beside
// the main window, opened at the table of contents "Hilfe/mavrost.htm".
#pragma once

#include <QWidget>

#include <filesystem>
#include <memory>

class Seitenbrowser;

class Hilfefenster : public QWidget {
public:
    // A window of its own that goes with its owner.
    explicit Hilfefenster(QWidget* besitzer);
    ~Hilfefenster() override;

    // The table of contents' file; in a test run the overlay folder's comes first.
    static std::filesystem::path Inhaltsdatei();
    // Loads the table of contents and brings the window to the front.
    void Inhalt();
    Seitenbrowser& Client() { return *browser_; }

private:
    std::unique_ptr<Seitenbrowser> browser_;
};
