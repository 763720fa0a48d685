// Merging the zones of one load side: keys, governing values, rank, union and clipping by rank.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/WindToleranzen.h"
#include "calc/wind/Zahltext.h"

#include <algorithm>
#include <compare>
#include <map>
#include <stdexcept>

namespace wind {

namespace {

    // Values compare as the distinct-value lists do: exact, -0 equal to 0, and a total order even for NaN.
    bool Kleiner(double a, double b)
    {
        return std::weak_order(a, b) < 0;
    }

    struct WertOrdnung {
        bool operator()(double a, double b) const { return Kleiner(a, b); }
    };

    bool Flag(const std::vector<bool>& flags, std::size_t i)
    {
        return i < flags.size() && flags[i];
    }

    // A failure named by the step it happened in, with GEOS's reason after it.
    [[noreturn]] void Schrittfehler(const char* schritt, const std::exception& e)
    {
        throw std::runtime_error(std::string(schritt) + ": " + e.what());
    }

}  // namespace

Zonenliste WLAuswertung::SeitenPolygone(XMLParser& dokument, const Detailstufenanfrage& a, bool max,
                                        const std::string& seite)
{
    return Verschmelzen(Seitenzonen(dokument, a, seite), a, max);
}

Zonenliste WLAuswertung::Seitenzonen(XMLParser& dokument, const Detailstufenanfrage& a, const std::string& seite)
{
    Zonenliste zonen;
    for (const std::string& richtung : a.Richtungen)
        for (const std::string& lastfall : a.Lastfaelle)
            for (const std::string& beiwert : a.Druckbeiwert)
                for (const Detailstufe& stufe : a.Detailstufen)
                    Zonen(zonen, dokument, richtung, a.Lage, seite, beiwert, lastfall, stufe, a.FormName);
    return zonen;
}

Zonenliste WLAuswertung::Verschmelzen(Zonenliste zonen, const Detailstufenanfrage& a, bool max)
{
    const std::vector<bool>& f = a.Zusammengefasst;
    if (!Flag(f, 0))
        for (WindZone& z : zonen)
            z.Kriterium += z.Bereich1.Anstroemrichtung;
    if (!Flag(f, 1))
        for (WindZone& z : zonen)
            z.Kriterium += Zahl(z.Bereich1.Neigung);
    if (!Flag(f, 3))
        for (WindZone& z : zonen)
            z.Kriterium += std::to_string(z.Hoehe);
    if (!Flag(f, 4))
        for (WindZone& z : zonen)
            z.Kriterium += z.Lage;
    if (Flag(f, 2))
        GleicheWerte(zonen);
    MassgebendeWerte(zonen, max);
    for (WindZone& z : zonen)
        z.Kriterium += Zahl(z.Bereich1.Wert);
    return Vereinigen(Sortieren(std::move(zonen), max));
}

void WLAuswertung::GleicheWerte(Zonenliste& zonen)
{
    std::map<double, const WindZone*, WertOrdnung> vorbild;
    for (const WindZone& z : zonen)
        vorbild.try_emplace(z.Bereich1.Wert, &z);
    // Copied first: a model may itself be changed below.
    std::map<double, WindZone, WertOrdnung> werte;
    for (const auto& [wert, z] : vorbild) {
        WindZone kopf;
        kopf.Name = z->Name;
        kopf.Bereich1 = z->Bereich1;
        kopf.Kriterium = z->Kriterium;
        werte.emplace(wert, std::move(kopf));
    }
    for (WindZone& z : zonen) {
        const WindZone& m = werte.at(z.Bereich1.Wert);
        z.Name = m.Name;
        z.Bereich1 = m.Bereich1;
        z.Kriterium = m.Kriterium;
    }
}

void WLAuswertung::MassgebendeWerte(Zonenliste& zonen, bool max)
{
    std::map<std::string, std::size_t> vertreter;
    for (std::size_t i = 0; i < zonen.size(); ++i) {
        auto [it, neu] = vertreter.try_emplace(zonen[i].Kriterium, i);
        if (neu)
            continue;
        const double v = zonen[i].Bereich1.Wert;
        const double r = zonen[it->second].Bereich1.Wert;
        if ((max ? Kleiner(r, v) : Kleiner(v, r)) || (std::weak_order(v, r) == 0 && zonen[i].Name == "B/C"))
            it->second = i;
    }
    std::map<std::string, WindZone> werte;
    for (const auto& [key, i] : vertreter) {
        WindZone w;
        w.Bereich1 = zonen[i].Bereich1;
        w.Lage = zonen[i].Lage;
        w.Hoehe = zonen[i].Hoehe;
        werte.emplace(key, std::move(w));
    }
    for (WindZone& z : zonen) {
        const WindZone& w = werte.at(z.Kriterium);
        z.Bereich1 = w.Bereich1;
        z.Lage = w.Lage;
        z.Hoehe = w.Hoehe;
    }
}

Zonenliste WLAuswertung::Sortieren(Zonenliste zonen, bool max)
{
    std::stable_sort(zonen.begin(), zonen.end(), [max](const WindZone& a, const WindZone& b) {
        const double va = a.Bereich1.Wert, vb = b.Bereich1.Wert;
        if (Kleiner(va, vb) || Kleiner(vb, va))
            return max ? Kleiner(vb, va) : Kleiner(va, vb);
        return a.Kriterium < b.Kriterium;
    });
    return zonen;
}

Zonenliste WLAuswertung::Vereinigen(Zonenliste zonen)
{
    // Swallowed zones: inside another of the same key.
    std::map<std::string, std::vector<std::size_t>> gruppen;
    for (std::size_t i = 0; i < zonen.size(); ++i)
        gruppen[zonen[i].Kriterium].push_back(i);
    std::vector<bool> geschluckt(zonen.size(), false);
    for (const auto& [key, glieder] : gruppen)
        for (std::size_t q : glieder) {
            if (geschluckt[q] || !zonen[q].Polygon)
                continue;
            for (std::size_t r : glieder)
                if (r != q && !geschluckt[r] && zonen[r].Polygon && Geos().Enthaelt(zonen[q].Polygon, zonen[r].Polygon))
                    geschluckt[r] = true;
        }
    Zonenliste bleibend;
    for (std::size_t i = 0; i < zonen.size(); ++i)
        if (!geschluckt[i])
            bleibend.push_back(std::move(zonen[i]));
    if (bleibend.empty())
        return {};

    // Runs of equal keys become one zone with the values of the run's first. The accumulator holds the key of
    // the zone just before.
    Zonenliste vereint;
    WindZone sammler = std::move(bleibend.front());
    for (std::size_t i = 1; i < bleibend.size(); ++i) {
        WindZone& z = bleibend[i];
        if (z.Kriterium != sammler.Kriterium) {
            try {
                sammler.Polygon = Vereinfachen(sammler.Polygon);
            } catch (const std::exception& e) {
                Schrittfehler("simplify1", e);
            }
            vereint.push_back(std::move(sammler));
            sammler = std::move(z);
            continue;
        }
        try {
            if (Geos().Enthaelt(sammler.Polygon, z.Polygon))
                continue;
            sammler.Polygon = Geos().Vereinigung(sammler.Polygon, z.Polygon);
            sammler.Polygon = Vereinfachen(sammler.Polygon);
        } catch (const std::exception&) {
            // As the run goes: the zone that could not be joined is left out of it.
        }
    }
    if (!sammler.Name.empty()) {
        try {
            sammler.Polygon = Vereinfachen(sammler.Polygon);
        } catch (const std::exception& e) {
            Schrittfehler("simplify2", e);
        }
        vereint.push_back(std::move(sammler));
    }

    // Clipping by rank: the covered area is kept as the pieces that made it,
    // so a zone is clipped only by the pieces it meets.
    Zonenliste ergebnis;
    std::vector<Geometrie> stuecke;
    stuecke.reserve(vereint.size());
    for (std::size_t i = 0; i < vereint.size(); ++i) {
        WindZone& z = vereint[i];
        if (i == 0) {
            stuecke.push_back(z.Polygon);
            ergebnis.push_back(std::move(z));
            continue;
        }
        Geometrie beschnitten;
        try {
            // Piece by piece: each difference works on what is left, and a piece the rest no longer meets costs
            // nothing more than its envelope test.
            Geometrie rest = z.Polygon;
            bool geschnitten = false;
            for (const Geometrie& s : stuecke)
                if (Geos().Schneidet(rest, s)) {
                    rest = Geos().Differenz(rest, s);
                    geschnitten = true;
                }
            beschnitten = geschnitten ? Vereinfachen(rest) : std::move(rest);
        } catch (const std::exception& e) {
            Schrittfehler("Fehler3", e);
        }
        try {
            if (Geos().Flaeche(beschnitten) > kRestflaeche) {
                stuecke.push_back(std::move(z.Polygon));
                z.Polygon = std::move(beschnitten);
                ergebnis.push_back(std::move(z));
            }
        } catch (const std::exception& e) {
            Schrittfehler("Fehler4", e);
        }
    }
    return ergebnis;
}

}  // namespace wind
