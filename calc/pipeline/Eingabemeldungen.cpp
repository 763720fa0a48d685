#include "calc/pipeline/Eingabemeldungen.h"

#include "calc/checkbase/Fehler.h"

namespace {

// The path without its Name conditions: the same mistake in every member's positions is one cause.
std::string OhneNamen(const std::string& pfad)
{
    std::string ohne;
    int tiefe = 0;
    for (char c : pfad) {
        if (c == '[')
            ++tiefe;
        else if (c == ']')
            --tiefe;
        else if (tiefe == 0)
            ohne += c;
    }
    return ohne;
}

}  // namespace

void Eingabemeldungen::Fehler(const char* dokument, const std::string& pfad, const std::string& feld,
                              const std::string& wert, const std::string& erwartet)
{
    const std::string ursache =
        std::string(dokument) + '\n' + OhneNamen(pfad) + '\n' + feld + '\n' + wert + '\n' + erwartet;
    for (Meldung& m : meldungen_)
        if (m.ursache == ursache) {
            ++m.anzahl;
            return;
        }
    // Without a field the element itself is what is wrong, and the path names it.
    const std::string text = std::string(dokument) + ", " + pfad +
        (feld.empty() ? std::string() : ", " + feld + " = '" + wert + "'") + ": " + erwartet;
    meldungen_.push_back({text, ursache, 1});
}

std::string Eingabemeldungen::Elemente() const
{
    std::string alle;
    for (const Meldung& m : meldungen_)
        alle += FehlerElement(
            m.text +
            (m.anzahl > 1 ? " (" + std::to_string(m.anzahl) + "-mal, die erste Stelle ist genannt)" : std::string()) +
            ".");
    return alle;
}
