// The settings the desktop program reads at start and writes back at its end: output font and margins, the
// project database, the user catalogue folder, the start page's choices, the update switch, the current component.
#pragma once

#include "app/shell/desktop/CRegistry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

// The settings key: "mavrost EC", or "mavrost" directly followed by the command line's postfix.
std::string Registrierschluessel(const std::string& postfix);

class Einstellungen {
public:
    // The values before any setting is read, as the program starts with them.
    struct Raender {
        int left = 2000, top = 2000, right = 2000, bottom = 2000;
    };
    int fontHeight = 10;
    static constexpr size_t kSchriftnameLaenge = 31;
    std::string fontName = "Times New Roman";  // at most kSchriftnameLaenge characters
    int fontSize = 0;
    Raender margins;
    int startPage = 0;
    int saveBeforeOpen = 0;
    int fopExtern = 0;
    std::string wahlStartseite;
    std::string ansichtStartseite;
    std::string dbPath;
    std::string verwaltung;  // the user catalogue folder
    std::string aktivPfad;  // project\section\component of the component last opened or stored
    int autoUpdate = 1;
    // The addresses of the maker's pages by their word (section Web); only the user sets them.
    std::map<std::string, std::string> webseiten;
    // Lower and upper bar diameter of the four steel groups of the bar lists.
    std::array<double, 8> stahlGruppen {6, 12, 14, 18, 20, 30, 32, 50};

    CRegistry registry {"mavrost"};

    // Where ReadSettings finds what it writes and defaults.
    struct Umgebung {
        std::filesystem::path datenOrdner;  // the default catalogue folder is its "XMLOrdner"
        std::filesystem::path programmOrdner;  // written as WorkDirectory/Run
        std::function<std::string()> pdfProgramm;  // the desktop's program for PDF files, "" when none
    };

    // Reads every setting of the key set in the registry (a missing or unreadable one its default), clears bits 0
    // to 4 of the state word it reads into zustand, and writes the program folder and the PDF program.
    void ReadSettings(const Umgebung& umgebung, uint32_t& zustand);
    // Writes the settings the program changes, with the whole state word; false when the file cannot be written.
    bool SaveSettings(uint32_t zustand);
};
