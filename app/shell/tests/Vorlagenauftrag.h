// The job a user makes of two shipped templates: a run-control template and a component template.
#pragma once

#include "app/shell/tests/EigenerZustand.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

// A file's root element, without its declaration.
inline std::string Wurzel(const std::filesystem::path& datei)
{
    const std::string text = DateiLesen(datei);
    return text.substr(text.find("<mavrost>"));
}

inline std::string Vorlagenauftrag(const std::filesystem::path& ablauf, const std::filesystem::path& bauteil)
{
    const std::filesystem::path vorlagen = std::filesystem::path(MAVROST_DATEN) / "Vorlagen";
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<mavrost><Ablauf>" +
        Wurzel(vorlagen / "Ablauf" / ablauf) + "</Ablauf><Eingabe>" + Wurzel(vorlagen / "Bauteile" / bauteil) +
        "</Eingabe></mavrost>";
}

// The largest utilisation of each table, by state and table name.
inline std::map<std::pair<std::string, std::string>, double> MassgebendJeZustand(const std::string& ergebnis)
{
    std::map<std::pair<std::string, std::string>, double> werte;
    std::string zustand;
    for (std::size_t at = 0;; ++at) {
        // The statics writes its states in single quotes, the templates in double ones.
        const std::size_t z = std::min(ergebnis.find("<Zustand Name='", at), ergebnis.find("<Zustand Name=\"", at));
        const std::size_t e = ergebnis.find("<Erg Name='", at);
        if (e == std::string::npos)
            break;
        if (z < e) {
            at = z + 15;
            zustand = ergebnis.substr(at, ergebnis.find(ergebnis[at - 1], at) - at);
            continue;
        }
        at = e + 11;
        const std::string name = ergebnis.substr(at, ergebnis.find('\'', at) - at);
        const std::size_t a = ergebnis.find("<Ausnutzung>", at);
        const double u = std::atof(ergebnis.c_str() + a + 12);
        double& w = werte[{zustand, name}];
        w = std::max(w, u);
    }
    return werte;
}
