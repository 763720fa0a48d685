// The four catalogue documents the program ships (materials, cross-sections,
// reinforcement, places), loaded once and kept for the life of the process.
#pragma once

#include "xml/XMLParser.h"

#include <filesystem>
#include <string>
#include <vector>

class Katalogdokumente {
public:
    // One file that could not be used: its program-folder path, the line
    // the fault stands on (0 when none applies), and why.
    struct Stoerung {
        std::string datei;
        size_t zeile = 0;
        std::string grund;
    };

    enum class Katalog { Material, Querschnitt, Bewehrung, Orte };

    // Loads the four files of the data folder. A file that is missing,
    // unreadable, not well-formed or without its branch leaves its
    // catalogue empty (no document) and adds one Stoerung.
    explicit Katalogdokumente(const std::filesystem::path& datenOrdner);

    // The program's catalogues, from its data folder; parsed on the first
    // call only, its faults written once to the run log.
    static Katalogdokumente& Get();

    // Appends one run-log record per Stoerung.
    void Protokollieren() const;

    XMLParser& Material() { return material_; }
    XMLParser& Querschnitt() { return querschnitt_; }
    XMLParser& Bewehrung() { return bewehrung_; }
    XMLParser& Orte() { return orte_; }
    XMLParser& Dokument(Katalog k);

    // Sets one catalogue to its shipped file again, as the constructor loads it (a fault empties it and adds
    // its Stoerung); false when it could not be loaded.
    bool Basis(Katalog k);

    const std::vector<Stoerung>& Stoerungen() const { return stoerungen_; }

    // A Stoerung as the run log's record <Katalog Datei=".." Zeile="..">why</Katalog>.
    static std::string LogSatz(const Stoerung& stoerung);

private:
    bool Laden(const std::filesystem::path& ordner, const char* datei, const char* zweig, XMLParser& ziel);

    std::filesystem::path datenOrdner_;
    XMLParser material_;
    XMLParser querschnitt_;
    XMLParser bewehrung_;
    XMLParser orte_;
    std::vector<Stoerung> stoerungen_;
};
