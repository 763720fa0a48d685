#include "calc/ec7/EC7Teilnachweise.h"

#include "calc/common/Woerter.h"
#include "calc/ec7/GrundbauEingabefehler.h"

namespace ec7 {

namespace {

    using M = GrundbauModell;

    constexpr Schaltregel kSchaltregeln[] = {
        {"BiegeSchub", {}, nullptr, "Sohldruck"},
        {"GebtaugKurzzeit", {}, nullptr, "Sohldruck"},
        {"GebtaugLangzeit", {}, nullptr, "Sohldruck"},
        {"TragsicherheitEC7", {"GleitS"}, &M::SchalterGleiten, nullptr},
        {"TragsicherheitEC7", {"GleitSAn"}, &M::SchalterGleitenAn, nullptr},
        {"TragsicherheitEC7", {"GleitS", "GleitSAn"}, nullptr, "Gleiten"},
        {"TragsicherheitEC7", {"GrundbruchS"}, &M::SchalterGrundbruch, nullptr},
        {"TragsicherheitEC7", {"GrundbruchSAn"}, &M::SchalterGrundbruchAn, nullptr},
        {"TragsicherheitEC7", {"GrundbruchS", "GrundbruchSAn"}, nullptr, "Grundbruch"},
        {"Charakteristisch", {"Sohldruck"}, nullptr, "Sohldruck"},
        {"Charakteristisch", {"KippS"}, nullptr, "Ausmitte"},
        {"LagesicherheitEC7", {"LageS"}, nullptr, "Lagesicherheit"},
        {"GeländebruchEC7", {"GeländebruchS"}, nullptr, "Geländebruch"},
        {"Charakteristisch Setzung", {"SetzungSt"}, &M::SchalterSetzungStaendig, nullptr},
        {"Charakteristisch Setzung", {"SetzungGes"}, &M::SchalterSetzungGesamt, nullptr},
        {"Charakteristisch Setzung", {"SetzungSt", "SetzungGes"}, nullptr, "Setzung"},
        {"Charakteristisch Setzung", {"Verschiebung"}, nullptr, "Verschiebung"},
    };

    constexpr Berechnung kBerechnungen[] = {
        {"Sohldruck", &M::Sohldruck, true, &SohldruckEingabefehler},
        {"Gleiten", &M::Gleiten, true, &GleitenEingabefehler},
        {"Grundbruch", &M::Grundbruch, true, &GrundbruchEingabefehler, &GrundbruchSohlflaeche},
        {"Ausmitte", &M::Ausmitte, true, &AusmitteEingabefehler},
        {"Lagesicherheit", &M::Lagesicherheit, true, nullptr},
        {"Geländebruch", &M::Gelaendebruch, true, nullptr},
        {"Setzung", &M::Verdrehung, true, &SetzungEingabefehler},
        {"Setzung", &M::Setzung, true, nullptr},
        // The displacement check can be switched on but computes nothing.
        {"Verschiebung", nullptr, true, nullptr},
    };

    constexpr Ausgabe kAusgaben[] = {
        {"BiegeSchub", "Sohldruck", nullptr, {}, &M::StatikSohldruckToXML},
        {"GebtaugKurzzeit", "Sohldruck", nullptr, {}, &M::StatikSohldruckToXML},
        {"GebtaugLangzeit", "Sohldruck", nullptr, {}, &M::StatikSohldruckToXML},
        {"TragsicherheitEC7", "Gleiten", &M::GleitenToXML, {"T104", "T105"}},
        {"TragsicherheitEC7", "Grundbruch", &M::GrundbruchToXML, {"T102", "T103"}},
        {"Charakteristisch", "Sohldruck", &M::SohldruckToXML, {"T101"}},
        {"Charakteristisch", "Ausmitte", &M::KippenToXML, {"T106", "T107"}},
        {"LagesicherheitEC7", "Lagesicherheit", &M::LagesicherheitToXML, {"T112", "T113"}},
        {"GeländebruchEC7", "Geländebruch", &M::GelaendebruchToXML, {"T114"}},
        {"Charakteristisch Setzung", "Setzung", &M::VerdrehungToXML, {"T108", "T110"}},
        {"Charakteristisch Setzung", "Setzung", &M::SetzungToXML, {"T109", "T111"}},
        {"Charakteristisch Setzung", "Verschiebung", nullptr, {}},
    };

}  // namespace

std::span<const Schaltregel> Schaltregeln()
{
    return kSchaltregeln;
}
std::vector<const char*> Nachweisarten()
{
    return Spalte(kSchaltregeln, &Schaltregel::Zustandsart);
}
std::vector<const char*> Schaltwoerter()
{
    std::vector<const char*> woerter;
    for (const Schaltregel& r : kSchaltregeln)
        for (const char* typ : r.Typen)
            WortDazu(woerter, typ);
    return woerter;
}
std::span<const Berechnung> Berechnungen()
{
    return kBerechnungen;
}
std::span<const Ausgabe> Ausgaben()
{
    return kAusgaben;
}

}  // namespace ec7
