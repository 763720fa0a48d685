#include "calc/ec7/GrundbauEingabefehler.h"

#include "calc/ec7/GrundbauEingabe.h"

#include <charconv>

namespace {

std::string Zahl(double wert)
{
    char text[32];
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert, std::chars_format::general, 6);
    return fehler == std::errc() ? std::string(text, ende) : std::string("?");
}

constexpr int32_t kKoecher = 2, kBlock = 3;

}  // namespace

std::string GrundbauEingabefehler(const GrundbauDaten& d)
{
    const FundamentDaten& f = d.Fundament;
    if (!d.PlattensystemGelesen)
        return "Das Bauteil hat kein Fundament (/mavrost/Plattensystem).";
    if (!(f.LaengeX > 0))
        return "Die Fundamentbreite LängeX = " + Zahl(f.LaengeX) + " cm muss größer als 0 sein.";
    if (!(f.LaengeY > 0))
        return "Die Fundamentlänge LängeY = " + Zahl(f.LaengeY) + " cm muss größer als 0 sein.";
    if ((f.Fundamentform == kKoecher || f.Fundamentform == kBlock) && !(f.KoecherTiefe > 0))
        return "Die Köchertiefe Tiefe = " + Zahl(f.KoecherTiefe) + " cm muss größer als 0 sein.";
    if (!d.BodenUnterSohle)
        return "Unter der Fundamentsohle liegt kein Boden (/mavrost/Böden/Boden mit Ort 'unter Fundamentsohle').";
    if (!d.TeilfaktorenGelesen)
        return "Die Böden haben keine Teilsicherheitsbeiwerte (Gamma) für den Kombinationstyp '" +
            std::string(d.Kombinationstyp) + "'.";
    return {};
}

std::string SohldruckEingabefehler(const GrundbauDaten& d)
{
    // The flexural and serviceability states want the pressure figure only, not its verification.
    if (d.Typ == "Charakteristisch" && !(d.Boden.zul_mit_Pressung > 0))
        return "Der Boden unter der Fundamentsohle hat keinen zulässigen Sohldruck (zul_mit_Pressung = " +
            Zahl(d.Boden.zul_mit_Pressung) + " kN/m²); der Sohldruck ist nicht nachweisbar.";
    return {};
}

std::string AusmitteEingabefehler(const GrundbauDaten& d)
{
    if (!d.StaendigGelesen)
        return "Die Statik hat keine Ergebnisse der ständigen Lasten der Kombination '" + std::string(d.Kombination) +
            "-ständig'; die Kippsicherheit unter ständigen Lasten (T106) ist nicht nachweisbar.";
    return {};
}

namespace {

std::string InKombination(const GrundbauDaten& d, const char* nachweis)
{
    return "; " + std::string(nachweis) + " der Kombination '" + std::string(d.Kombination) +
        "' ist nicht nachweisbar.";
}

std::string Teilfaktor(const char* name, double wert, const GrundbauDaten& d, const char* nachweis)
{
    return "Der Teilsicherheitsbeiwert " + std::string(name) + " = " + Zahl(wert) + " des Kombinationstyps '" +
        std::string(d.Kombinationstyp) + "' muss größer als 0 sein" + InKombination(d, nachweis);
}

}  // namespace

std::string GleitenEingabefehler(const GrundbauDaten& d)
{
    const BodenDaten& b = d.Boden;
    if (!(b.gamma_Rh > 0))
        return Teilfaktor("Rh", b.gamma_Rh, d, "die Gleitsicherheit");
    if (d.Parameter.Rp_t != 0 && !(b.gamma_Re > 0))
        return Teilfaktor("Re", b.gamma_Re, d, "die Gleitsicherheit");
    return {};
}

std::string GrundbruchEingabefehler(const GrundbauDaten& d)
{
    const BodenDaten& b = d.Boden;
    constexpr const char* kGrundbruch = "die Grundbruchsicherheit";
    if (!(b.phi_unter >= 0 && b.phi_unter < 90))
        return "Der Reibungswinkel phi = " + Zahl(b.phi_unter) +
            "° des Bodens unter der Fundamentsohle muss zwischen 0 und 90° liegen" + InKombination(d, kGrundbruch);
    if (!(b.gamma_Rv > 0))
        return Teilfaktor("Rv", b.gamma_Rv, d, kGrundbruch);
    if (b.c_u != 0 && !(b.gamma_Rvcu > 0))
        return Teilfaktor("Rvcu", b.gamma_Rvcu, d, kGrundbruch);
    return {};
}

std::string GrundbruchSohlflaeche(const GrundbauDaten& d)
{
    const Lastgruppenwerte& g = d.Parameter.Lastgruppen;
    if (!(g.OF_b_eff > 0) || !(g.OF_A_eff > 0))
        return "Die rechnerische Sohlfläche ist A' = " + Zahl(g.OF_A_eff) + " m² (b' = " + Zahl(g.OF_b_eff) +
            " m): die Resultierende liegt nicht innerhalb der Sohle" + InKombination(d, "die Grundbruchsicherheit");
    return {};
}

std::string Setzungsfehler(int32_t art, double Es, double Es2, const Setzungstabellensatz* tafeln)
{
    for (const double e : {Es, Es2})
        if (!(e > 0))
            return "Der Steifemodul E_s = " + Zahl(e / 1000) +
                " MN/m² des Bodens unter der Fundamentsohle muss größer als 0 sein";
    // Strips tilt by a closed formula; pads read their tilt coefficients too.
    const bool streifen = Streifen(art);
    const struct {
        size_t index;
        const char* name;
    } noetig[] = {{3, "Fundamentf"}, {0, "Punktfundamentfx"}, {1, "Punktfundamentfy"}};
    for (const auto& n : noetig) {
        if (streifen && n.index != 3)
            continue;
        if (!tafeln || (*tafeln)[n.index].empty())
            return std::string("Setzungstabelle fehlt: 'DatenBank\\Tabelle Setzungen.xml' hat keine Tabelle '") +
                n.name + "'";
    }
    return {};
}

std::string SetzungEingabefehler(const GrundbauDaten& d)
{
    const std::string fehlt =
        Setzungsfehler(d.Fundament.Fundamentform, d.Fundament.Es, d.Fundament.Es2, d.Setzungstabellen.get());
    return fehlt.empty() ? fehlt : fehlt + InKombination(d, "die Setzung");
}
