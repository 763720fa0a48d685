// The tabulated fire data of EN 1992-1-2 section 5 as read from the fire
// table file: per exposure, per fire duration, per load level the rows of
// minimum width and axis distance. Lengths of the rows in mm.
#pragma once

#include "kernel/text.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class XMLParser;

struct BrandWert {
    double bmin = 0;
    double amin = 0;
    int Anz = 0;
};

// The rows for one load level mu_fi.
struct BrandLastNiveau {
    std::vector<BrandWert> Werte;
    double My = 0;
};

// The load levels for one fire duration. A selection made for a member keeps
// with it what the fire check compares: the governing width (for a flange its
// thickness), the gross area and the exposure of the top, bottom, left and
// right side.
struct BrandDauer {
    std::vector<BrandLastNiveau> LastNiveaus;
    // Minutes.
    double Zeit = 0;
    // cm, cm².
    double b = 0;
    double Ac = 0;
    std::array<bool, 4> Beflammt {};
};

// The rows chosen for a member and, for beams, its flange, with the section's required duration (minutes) and
// why no row was found.
struct Brandwahl {
    double Brandschutz = 0;
    BrandDauer Brand;
    BrandDauer BrandGurt;
    // Why the member has no selection (no table, no member kind, duration beyond it).
    Ttext BrandFehler;
};

// The durations for one exposure, such as "Einachsig".
struct BrandBeanspruchung {
    std::vector<BrandDauer> Dauern;
    Ttext Seite;
};

// A selection for one exposure and duration; Fehler says why none was found.
struct BrandAuswahl {
    BrandDauer Dauer;
    std::string Fehler;
};

// The table of one member kind.
struct BrandTabelle {
    std::vector<BrandBeanspruchung> Beanspruchungen;

    // Fills the table with the entries of the member kind from the fire table
    // file of the data folder (empty: the running program's). The error text is
    // empty when the kind has a table; a missing file or kind leaves the table
    // empty and says so.
    std::string Lesen(const char* bauteil, const std::filesystem::path& datenOrdner = {});
    // The same from a loaded table document.
    std::string LesenAus(XMLParser& doc, const char* bauteil);

    // The entry of the exposure for the first duration at least zeit minutes.
    BrandAuswahl Waehle(const char* seite, double zeit) const;

    // The rows for the load level my, interpolated between the neighbouring
    // levels (then with level 0); empty with level 0 above the last level.
    static BrandLastNiveau LastNiveau(const std::vector<BrandLastNiveau>& niveaus, double my);
    // The minimum axis distance for the width b (mm).
    static double AminZuB(const std::vector<BrandWert>& werte, double b);
    // The minimum width for the axis distance a (mm); the rows run with falling amin.
    static double BminZuA(const std::vector<BrandWert>& werte, double a);
    // The count of the first row that the width b and the axis distance a both satisfy.
    static int Anzahl(const std::vector<BrandWert>& werte, double b, double a);
};

// The table name under which the file holds a member kind ("Träger" reads "Balken").
Ttext BrandTabellenTyp(const char* bauteil);
