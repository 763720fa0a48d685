#include "calc/pipeline/Eingabefelder.h"

namespace {

using enum Feldort;
using enum Pflichtart;
using enum Zahlart;

constexpr const char* kRechteck = "beim Querschnitt Typ \"Rechteck\"";
constexpr const char* kRechteckOhneA = "beim Querschnitt Typ \"Rechteck\" ohne A";
constexpr const char* kEinzeln = "bei einer Verlegung Typ \"Einzel\"";
constexpr const char* kReihe = "bei einer Verlegung Typ \"Reihe\"";

constexpr Eingabefeld kFelder[] = {
    {"Materialien/Material/Gamma", "Gamma", Daten, "-", Noetig, "", Positiv, "Teilsicherheitsbeiwert je Typ", ""},
    {"BewMaterialien/Material/Gamma", "Gamma", Daten, "-", Noetig, "", Positiv, "Teilsicherheitsbeiwert je Typ", ""},
    {"Querschnitte/Querschnitt/Zustand", "b", Kind, "cm", Bedingt, kRechteckOhneA, Positiv, "Breite", ""},
    {"Querschnitte/Querschnitt/Zustand", "h", Kind, "cm", Bedingt, kRechteck, Positiv, "Höhe", ""},
    {"Querschnitte/Querschnitt/Zustand", "A", Kind, "cm²", Wahl, "", Positiv, "Fläche",
     "von der Ergänzung \"Querschnitt\" berechnet"},
    {"Querschnitte/Querschnitt/Zustand", "I2", Kind, "cm4", Wahl, "", Positiv, "Trägheitsmoment um y",
     "von der Ergänzung \"Querschnitt\" berechnet"},
    {"Querschnitte/Querschnitt/Zustand", "I3", Kind, "cm4", Wahl, "", Positiv, "Trägheitsmoment um z",
     "von der Ergänzung \"Querschnitt\" berechnet"},
    {"Querschnitte/Querschnitt/Zustand", "It", Kind, "cm4", Wahl, "", Positiv, "Torsionsträgheitsmoment",
     "von der Ergänzung \"Querschnitt\" berechnet"},
    {"Knoten/Knoten", "x", Attribut, "cm", Wahl, "", Koordinate, "Lage", "0"},
    {"Knoten/Knoten", "y", Attribut, "cm", Wahl, "", Koordinate, "Lage", "0"},
    {"Knoten/Knoten", "z", Attribut, "cm", Wahl, "", Koordinate, "Lage", "0"},
    {"Parameter/Parameter/Allgemein/Betondeckung", "unten", Kind, "cm", Wahl, "", NichtNegativ,
     "Betondeckung unten bis zur Staboberfläche", "0 (es gilt die Mindestdeckung des Verbunds)"},
    {"Parameter/Parameter/Allgemein/Betondeckung", "oben", Kind, "cm", Wahl, "", NichtNegativ,
     "Betondeckung oben bis zur Staboberfläche", "0 (es gilt die Mindestdeckung des Verbunds)"},
    {"Parameter/Parameter/Allgemein/Betondeckung", "seitlich", Kind, "cm", Wahl, "", NichtNegativ,
     "Betondeckung seitlich bis zur Staboberfläche", "0 (es gilt die Mindestdeckung des Verbunds)"},
    {"Parameter/Parameter/Allgemein", "zulRissbreite", Kind, "cm", Wahl, "", Positiv, "zulässige Rissbreite", "1"},
    {"Parameter/Parameter/Allgemein", "MaxLängsbewehrung", Kind, "%", Wahl, "", Positiv, "größter Längsbewehrungsgrad",
     "4"},
    {"Parameter/Parameter/Allgemein/Gebrauchstauglichkeit", "LangzeitigeEinwirkung", Kind, "d", Wahl, "", NichtNegativ,
     "Dauer der langzeitigen Einwirkung (Kriechen und Schwinden)", "0"},
    {"Parameter/Parameter/Allgemein/Gebrauchstauglichkeit", "KurzzeitigeEinwirkung", Kind, "d", Wahl, "", NichtNegativ,
     "Dauer der kurzzeitigen Einwirkung", "0"},
    {"Parameter/Parameter/Allgemein/Gebrauchstauglichkeit", "RelativeLuftfeuchtigkeit", Kind, "%", Wahl, "", Positiv,
     "relative Luftfeuchte der Umgebung", "0"},
    {"Parameter/Parameter/Druckstrebe", "Theta", Kind, "°", Wahl, "", Positiv, "Neigung der Betondruckstrebe", "0"},
    {"Parameter/Parameter/Längen/Knick", "Knick", Daten, "cm", Wahl, "", NichtNegativ,
     "Knicklänge um die Achse Dir, 0 ohne Knicken", "0"},
    {"Parameter/Parameter/Zustand/ZulDurchbiegung", "ZulDurchbiegung", Daten, "cm", Wahl, "", Positiv,
     "zulässige Durchbiegung in der Kombination ihres Typs (\"Zuwachs\": ihr Zuwachs)", "kein Nachweis"},
    {"Stäbe/Stab/Pos", "x", Attribut, "cm", Bedingt, "unter der Stabstatik", Koordinate, "Stelle auf dem Stab", ""},
    {"Stäbe/Stab/Pos", "y", Attribut, "cm", Wahl, "", Koordinate, "Lage", "0"},
    {"Stäbe/Stab/Pos", "z", Attribut, "cm", Wahl, "", Koordinate, "Lage", "0"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "ds", Kind, "cm", Wahl, "", Positiv, "Stabdurchmesser", "0"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "Abstand", Kind, "cm", Wahl, "", Positiv, "Stababstand", "0"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "As", Kind, "cm² oder cm²/m", Wahl, "", Endlich, "wirksame Fläche",
     "0"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen", "Asv", Kind, "cm² oder cm²/m", Wahl, "", Endlich,
     "vorhandene Fläche", "0"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen/Koord", "y", Kind, "cm", Wahl, "", Endlich,
     "Lage des Stabmittelpunkts zur Querschnittsmitte", "0"},
    {"Stäbe/Stab/Pos/Bewehrungen/Bewehrung/Eisen/Koord", "z", Kind, "cm", Wahl, "", Endlich,
     "Lage des Stabmittelpunkts zur Querschnittsmitte, nach oben", "0"},
    {"Lasten/Last/Wert", "Wert", Daten, "kN, kN/cm, kNcm oder kN/cm²", Bedingt,
     "bei einer Last auf einem Stab, und im ersten Wert jeder Last", Endlich, "Lastwert", ""},
    {"Lasten/Last/Wert", "x", Attribut, "cm", Wahl, "", Endlich, "Stelle der Last", "0"},
    {"Lasten/Last/Wert", "y", Attribut, "cm", Wahl, "", Endlich, "Stelle der Last auf der Platte", "0"},
    {"Lastfälle/Kombinationen/Zustand/Kombination/LF/Last", "Faktor", Kind, "-", Noetig, "", Endlich,
     "Kombinationsbeiwert", ""},
    {"Lastfälle/Kombinationen/Zustand/Kombination/LF/Last", "FaktorMin", Kind, "-", Wahl, "", Endlich,
     "Kombinationsbeiwert der günstigen Wirkung", "0"},
    {"Bewehrungsanordnung/Bewehrung/Eisen/Stab/Definition", "ds", Kind, "cm", Noetig, "", Positiv, "Stabdurchmesser",
     ""},
    {"Bewehrungsanordnung/Bewehrung/Eisen/Stab/Definition", "As", Kind, "cm²", Noetig, "", Positiv,
     "Querschnittsfläche eines Stabs", ""},
    {"Bewehrungsanordnung/Bewehrung/Eisen/Stab/Biegeform/Länge", "Länge", Daten, "cm", Noetig, "", NichtNegativ,
     "Länge eines Schenkels der Biegeform, der Reihe nach", ""},
    {"Bewehrungsanordnung/Bewehrung/Verlegung", "Anzahl", Kind, "-", Bedingt, kEinzeln, Positiv,
     "Anzahl der Stäbe, gleichmäßig von \"von\" bis \"bis\"", ""},
    {"Bewehrungsanordnung/Bewehrung/Verlegung", "Abstand", Kind, "cm", Bedingt, kReihe, Positiv,
     "Abstand der Stäbe einer Reihe von \"von\" bis \"bis\"", ""},
    {"Bewehrungsanordnung/Bewehrung/Verlegung/Strecke/von", "x", Kind, "cm", Wahl, "", Endlich,
     "Anfang der Verlegung längs des Stabs ab seinem Anfang", "0"},
    {"Bewehrungsanordnung/Bewehrung/Verlegung/Strecke/von", "y", Kind, "cm", Wahl, "", Endlich,
     "Anfang der Verlegung quer zur Querschnittsmitte", "0"},
    {"Bewehrungsanordnung/Bewehrung/Verlegung/Strecke/von", "z", Kind, "cm", Wahl, "", Endlich,
     "Anfang der Verlegung zur Querschnittsmitte, nach oben", "0"},
    {"Bewehrungsanordnung/Bewehrung/Verlegung/Strecke/bis", "x", Kind, "cm", Wahl, "", Endlich,
     "Ende der Verlegung längs des Stabs ab seinem Anfang", "0"},
    {"Bewehrungsanordnung/Bewehrung/Verlegung/Strecke/bis", "y", Kind, "cm", Wahl, "", Endlich,
     "Ende der Verlegung quer zur Querschnittsmitte", "0"},
    {"Bewehrungsanordnung/Bewehrung/Verlegung/Strecke/bis", "z", Kind, "cm", Wahl, "", Endlich,
     "Ende der Verlegung zur Querschnittsmitte, nach oben", "0"},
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
