// The numbers of a component document that the input check reads, one row each: its record, its field, its unit,
// whether it is required and what it must be. The check takes its rules from these rows, so that a reference of
// the input written from them cannot disagree with it.
#pragma once

#include <span>

enum class Feldort { Attribut, Kind, Daten };
enum class Pflichtart { Noetig, Wahl, Bedingt };
enum class Zahlart { Endlich, Positiv, NichtNegativ, Koordinate };

struct Eingabefeld {
    const char* Satz;  // the element path below /mavrost, without names; for data it ends at the element
    const char* Feld;  // the attribute, the child element, or the element itself for its data
    Feldort Ort;
    const char* Einheit;
    Pflichtart Pflicht;
    const char* Bedingung;  // when the value is required, for Pflichtart::Bedingt
    Zahlart Art;
    const char* Bedeutung;
    // What the program takes where the value is not given; empty where it must be given.
    const char* Vorgabe;
};

namespace eingabefeld {

enum Nummer {
    MaterialGamma,
    BewMaterialGamma,
    QuerschnittB,
    QuerschnittH,
    QuerschnittA,
    QuerschnittI2,
    QuerschnittI3,
    QuerschnittIt,
    KnotenX,
    KnotenY,
    KnotenZ,
    DeckungUnten,
    DeckungOben,
    DeckungSeitlich,
    ZulRissbreite,
    MaxLaengsbewehrung,
    LangzeitigeEinwirkung,
    KurzzeitigeEinwirkung,
    RelativeLuftfeuchtigkeit,
    Theta,
    Knicklaenge,
    ZulDurchbiegung,
    PosX,
    PosY,
    PosZ,
    EisenDs,
    EisenAbstand,
    EisenAs,
    EisenAsv,
    EisenY,
    EisenZ,
    LastWert,
    LastX,
    LastY,
    Faktor,
    FaktorMin,
    DefinitionDs,
    DefinitionAs,
    Schenkel,
    VerlegungAnzahl,
    VerlegungAbstand,
    StreckeVonX,
    StreckeVonY,
    StreckeVonZ,
    StreckeBisX,
    StreckeBisY,
    StreckeBisZ,
    Anzahl
};

}  // namespace eingabefeld

// Every row, in the order of the numbers.
std::span<const Eingabefeld> Eingabefelder();
const Eingabefeld& EingabefeldZu(eingabefeld::Nummer n);
