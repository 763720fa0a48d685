#include "calc/pipeline/Eingabefelder.h"

namespace {

using enum Feldort;
using enum Pflichtart;
using enum Zahlart;

constexpr const char* kRechteck = "beim Querschnitt Typ \"Rechteck\"";
constexpr const char* kRechteckOhneA = "beim Querschnitt Typ \"Rechteck\" ohne A";

constexpr Eingabefeld kFelder[] = {
    {"Materialien/Material/Gamma", "Gamma", Daten, "-", Noetig, "", Positiv, "Teilsicherheitsbeiwert je Typ"},
    {"BewMaterialien/Material/Gamma", "Gamma", Daten, "-", Noetig, "", Positiv, "Teilsicherheitsbeiwert je Typ"},
    {"Querschnitte/Querschnitt/Zustand", "b", Kind, "cm", Bedingt, kRechteckOhneA, Positiv, "Breite"},
    {"Querschnitte/Querschnitt/Zustand", "h", Kind, "cm", Bedingt, kRechteck, Positiv, "Höhe"},
    {"Querschnitte/Querschnitt/Zustand", "A", Kind, "cm²", Wahl, "", Positiv, "Fläche"},
    {"Querschnitte/Querschnitt/Zustand", "I2", Kind, "cm4", Wahl, "", Positiv, "Trägheitsmoment um y"},
    {"Querschnitte/Querschnitt/Zustand", "I3", Kind, "cm4", Wahl, "", Positiv, "Trägheitsmoment um z"},
    {"Querschnitte/Querschnitt/Zustand", "It", Kind, "cm4", Wahl, "", Positiv, "Torsionsträgheitsmoment"},
    {"Knoten/Knoten", "x", Attribut, "cm", Wahl, "", Koordinate, "Lage"},
    {"Knoten/Knoten", "y", Attribut, "cm", Wahl, "", Koordinate, "Lage"},
    {"Knoten/Knoten", "z", Attribut, "cm", Wahl, "", Koordinate, "Lage"},
    {"Parameter/Parameter/Allgemein/Betondeckung", "unten", Kind, "cm", Wahl, "", NichtNegativ,
     "Betondeckung unten bis zur Staboberfläche"},
    {"Parameter/Parameter/Allgemein/Betondeckung", "oben", Kind, "cm", Wahl, "", NichtNegativ,
     "Betondeckung oben bis zur Staboberfläche"},
    {"Parameter/Parameter/Allgemein/Betondeckung", "seitlich", Kind, "cm", Wahl, "", NichtNegativ,
     "Betondeckung seitlich bis zur Staboberfläche"},
    {"Parameter/Parameter/Allgemein", "zulRissbreite", Kind, "cm", Wahl, "", Positiv, "zulässige Rissbreite"},
    {"Parameter/Parameter/Allgemein", "MaxLängsbewehrung", Kind, "%", Wahl, "", Positiv, "größter Längsbewehrungsgrad"},
    {"Parameter/Parameter/Druckstrebe", "Theta", Kind, "°", Wahl, "", Positiv, "Neigung der Betondruckstrebe"},
    {"Parameter/Parameter/Längen/Knick", "Knick", Daten, "cm", Wahl, "", NichtNegativ,
     "Knicklänge um die Achse Dir, 0 ohne Knicken"},
    {"Stäbe/Stab/Pos", "x", Attribut, "cm", Bedingt, "unter der Stabstatik", Koordinate, "Stelle auf dem Stab"},
    {"Stäbe/Stab/Pos", "y", Attribut, "cm", Wahl, "", Koordinate, "Lage"},
    {"Stäbe/Stab/Pos", "z", Attribut, "cm", Wahl, "", Koordinate, "Lage"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "ds", Kind, "cm", Wahl, "", Positiv, "Stabdurchmesser"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "Abstand", Kind, "cm", Wahl, "", Positiv, "Stababstand"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "As", Kind, "cm² oder cm²/m", Wahl, "", Endlich, "wirksame Fläche"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "Asv", Kind, "cm² oder cm²/m", Wahl, "", Endlich,
     "vorhandene Fläche"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen/Koord", "y", Kind, "cm", Wahl, "", Endlich,
     "Lage des Stabmittelpunkts zur Querschnittsmitte"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen/Koord", "z", Kind, "cm", Wahl, "", Endlich,
     "Lage des Stabmittelpunkts zur Querschnittsmitte, nach oben"},
    {"Lasten/Last/Wert", "Wert", Daten, "kN, kN/cm, kNcm oder kN/cm²", Bedingt,
     "bei einer Last auf einem Stab, und im ersten Wert jeder Last", Endlich, "Lastwert"},
    {"Lasten/Last/Wert", "x", Attribut, "cm", Wahl, "", Endlich, "Stelle der Last"},
    {"Lasten/Last/Wert", "y", Attribut, "cm", Wahl, "", Endlich, "Stelle der Last auf der Platte"},
    {"Lastfälle/Kombinationen/Zustand/Kombination/LF/Last", "Faktor", Kind, "-", Noetig, "", Endlich,
     "Kombinationsbeiwert"},
    {"Lastfälle/Kombinationen/Zustand/Kombination/LF/Last", "FaktorMin", Kind, "-", Wahl, "", Endlich,
     "Kombinationsbeiwert der günstigen Wirkung"},
};
static_assert(std::size(kFelder) == eingabefeld::Anzahl);

}  // namespace

std::span<const Eingabefeld> Eingabefelder()
{
    return kFelder;
}

const Eingabefeld& EingabefeldZu(eingabefeld::Nummer n)
{
    return kFelder[n];
}
