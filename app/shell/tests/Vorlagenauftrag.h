// The job a user makes of two shipped templates: a run-control template and a component template.
#pragma once

#include "app/shell/tests/EigenerZustand.h"

#include <filesystem>
#include <string>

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
