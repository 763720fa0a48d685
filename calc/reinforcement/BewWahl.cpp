// Choosing a bar or mesh with its spacing, count or area value from the loaded list.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewStababstand.h"
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/Bewehrung.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

using namespace BewWerte;

// The most economical candidate so far: the least area wins, equal areas go to fewer bars,
// equal areas and counts keep the earlier candidate.
class Sparsamste {
public:
    bool Schlaegt(double ueberschuss, double anzahl) const
    {
        if (!gesetzt_ || ueberschuss < ueberschuss_ - BewTol::area)
            return true;
        return ueberschuss <= ueberschuss_ + BewTol::area && anzahl < anzahl_;
    }
    void Nimm(double ueberschuss, double anzahl)
    {
        gesetzt_ = true;
        ueberschuss_ = ueberschuss;
        anzahl_ = anzahl;
    }

private:
    bool gesetzt_ = false;
    double ueberschuss_ = 0;
    double anzahl_ = 0;
};

// The bar share of one arc bar in a required-area value per metre.
constexpr double kBogenanteil = 0.125;

// The bar values of an entry: a plain bar even when the entry is a mesh.
WahlListeEintrag Stabwerte(const WahlListeEintrag& e)
{
    return {e.Name, e.As, e.ds, e.Gewicht, e.Lagerlaenge, 0, 0, 0};
}

// The entry's bar with an area value in place of its own area, named by that value.
WahlListeEintrag Flaechenwert(const WahlListeEintrag& e, double as)
{
    WahlListeEintrag w = Stabwerte(e);
    w.Name.fmtcpy("%.2f", as);
    w.As = as;
    return w;
}

// A candidate differs from the item only in its bar and its layouts.
void Uebernimm(Bewehrung& item, const Bewehrung& kandidat)
{
    item.Eisen = kandidat.Eisen;
    item.Verlegungen = kandidat.Verlegungen;
}

}  // namespace

bool BewAuswahl::ImBereich(const WahlListeEintrag& e) const
{
    return minds <= e.ds && e.ds <= maxds;
}

bool BewAuswahl::AbstandZulaessig(double s, double ds, double e) const
{
    return s >= MinStababstand(ds) + ds && s >= mins + e && s <= maxs;
}

bool BewAuswahl::AufRaster(double s) const
{
    if (!Gesetzt(Raster))
        return true;
    const double q = Raster / s;
    return std::abs(q - std::floor(q)) < BewTol::zero;
}

void BewAuswahl::Versetze(const Bewehrung& item, Bewehrung& kopie, bool eigeneFaktoren)
{
    const std::size_t n = std::min(item.Verlegungen.size(), kopie.Verlegungen.size());
    for (std::size_t k = 0; k < n; ++k) {
        const BewVerlegungsStrecke& alt = item.Verlegungen[k]->Strecke;
        if (eigeneFaktoren)
            Faktor = Faktoren(*item.Verlegungen[k].get());
        BewStrecke& neu = kopie.Verlegungen[k]->Strecke;
        neu.von = GetVersatz(alt.von, Ds(item), Ds(kopie), FormTyp(item));
        neu.bis = GetVersatz(alt.bis, Ds(item), Ds(kopie), FormTyp(item));
    }
}

bool BewAuswahl::WahlAusListe(Bewehrung& item, int i, int schenkel)
{
    if (i < 0 || i >= static_cast<int>(item.Verlegungen.size()))
        return false;
    Bewehrung c = item;
    Ueberschuss = item.GetAsvorhVerlegung(i, schenkel) - Aserf;
    const std::string_view typ(Liste.AbstaendeTyp);
    Sparsamste best;
    bool gewaehlt = false;
    const auto pruefe = [&](double u, double anzahl) {
        if (!best.Schlaegt(u, anzahl))
            return;
        best.Nimm(u, anzahl);
        Ueberschuss = u;
        minds = Ds(c);
        Uebernimm(item, c);
        gewaehlt = true;
    };
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (!ImBereich(e))
            continue;
        c.SetEisenDefinition(e);
        const double eigen = typ == "MatteDlg" ? 0 : Ds(c);
        Versetze(item, c, true);
        if (typ == "StabDsDlg" || (Modus & BewModus::NurDurchmesser)) {
            const double u = c.GetAsvorh(schenkel) - Aserf;
            if (u > 0)
                pruefe(u, c.GetAsFaktor(i));
        } else if (typ == "cm2Dlg") {
            for (double v : Liste.Abstaende) {
                c.SetEisenDefinition(Flaechenwert(e, v));
                c.SetAbstandAlle(100);
                const double u = c.GetAsvorhVerlegung(i, schenkel) - Aserf;
                if (u > 0)
                    pruefe(u, c.GetAsFaktor(i));
            }
        } else {
            BewVerlegung& v = *c.Verlegungen[i].get();
            for (double s : Liste.Abstaende) {
                if (!(Modus & BewModus::OhneNorm) && !AbstandZulaessig(s, e.ds, eigen))
                    continue;
                if (!AufRaster(s))
                    continue;
                v.SetAbstand(s);
                if (Quer) {
                    const double u = c.GetAsQuer() - Aserf;
                    if (u >= 0)
                        pruefe(u, c.GetAsFaktor(i));
                    continue;
                }
                if (c.Funktion == 2 && v.GetAbstand() > 0)
                    c.SetAnzahlAlle(std::ceil(v.GetLaenge() / v.GetAbstand()) + 1);
                const double u = c.GetAsvorhVerlegung(i, schenkel) - Aserf;
                const double anzahl = c.GetAsFaktor(i);
                if (u >= 0 && u + anzahl > 0 && anzahl >= Mindestanzahl && maxs >= v.GetAbstand())
                    pruefe(u, anzahl);
            }
        }
    }
    return gewaehlt;
}

bool BewAuswahl::WahlRund(Bewehrung& item)
{
    Bewehrung c = item;
    Ueberschuss = item.GetAsvorh() - Aserf;
    Sparsamste best;
    bool gewaehlt = false;
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (!ImBereich(e))
            continue;
        c.SetEisenDefinition(e);
        for (std::size_t k = 0; k < c.Verlegungen.size() && k < item.Verlegungen.size(); ++k)
            c.Verlegungen[k]->SetRadius(item.Verlegungen[k]->GetRadius() + Ds(item) / 2 - Ds(c) / 2);
        if (std::string_view(Liste.AbstaendeTyp) == "cm2Dlg") {
            for (double v : Liste.Abstaende) {
                c.SetEisenDefinition(Flaechenwert(e, v * kBogenanteil));
                const double u = c.GetAsvorh() - Aserf;
                if (u > 0) {
                    Ueberschuss = u;
                    Uebernimm(item, c);
                    gewaehlt = true;
                    break;
                }
            }
            continue;
        }
        for (double s : Liste.Abstaende) {
            if (!(Modus & BewModus::OhneNorm) && !AbstandZulaessig(s, e.ds, Ds(c)))
                continue;
            c.SetAbstandAlle(s);
            const double u = c.GetAsvorh() - Aserf;
            const double anzahl = c.GetAsFaktorSumme();
            if (u > 0 && anzahl >= Mindestanzahl && best.Schlaegt(u, anzahl)) {
                best.Nimm(u, anzahl);
                Ueberschuss = u;
                Uebernimm(item, c);
                gewaehlt = true;
            }
        }
    }
    return gewaehlt;
}

bool BewAuswahl::WahlStuetzeLaengs(Bewehrungsanordnung& anordnung, int index)
{
    if (index < 0 || index >= static_cast<int>(anordnung.Bewehrungen.size()))
        return false;
    Bewehrung& item = anordnung.Bewehrungen[index];
    Bewehrung c = item;
    const bool flaechen = std::string_view(Liste.AbstaendeTyp) == "cm2Dlg";
    bool gewaehlt = false;
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (flaechen) {
            for (double v : Liste.Abstaende) {
                c.SetEisenDefinition(Flaechenwert(e, v));
                c.SetAbstandAlle(100);
                if (!c.Verlegungen.empty() && c.GetAsvorhVerlegung(0) - Aserf > 0) {
                    Uebernimm(item, c);
                    gewaehlt = true;
                    break;
                }
            }
            continue;
        }
        if (!(e.ds > Ds(item)) || !ImBereich(e))
            continue;
        c.SetEisenDefinition(e);
        if (!c.Verlegungen.empty() && c.GetAsvorhVerlegung(0) - Aserf >= 0) {
            PositioniereAnordnung(anordnung, c);
            item = c;
            return true;
        }
    }
    return gewaehlt;
}

bool BewAuswahl::WahlAnzahl(Bewehrung& item)
{
    if (item.Verlegungen.empty())
        return false;
    Bewehrung c = item;
    Ueberschuss = item.GetAsvorhVerlegung(0) - Aserf;
    Sparsamste best;
    bool gewaehlt = false;
    const bool nurDs = std::string_view(Liste.AbstaendeTyp) == "StabDsDlg" || (Modus & BewModus::NurDurchmesser);
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (!ImBereich(e))
            continue;
        c.SetEisenDefinition(e);
        Versetze(item, c, false);
        if (nurDs) {
            const double u = c.GetAsvorh() - Aserf;
            if (u > 0 && best.Schlaegt(u, c.GetAsFaktorSumme())) {
                best.Nimm(u, c.GetAsFaktorSumme());
                Ueberschuss = u;
                Uebernimm(item, c);
                gewaehlt = true;
            }
            continue;
        }
        const BewVerlegung& v = *c.Verlegungen.front().get();
        const double l = v.GetLaenge();
        // More bars than fit side by side on the line are never tried, whatever mins says.
        const double grenze = Ds(c) > 0 ? std::floor(l / Ds(c)) + 1 : 1;
        double n = maxs > 0 ? std::max(1.0, std::floor(l / maxs)) : 1;
        n = std::min(n, grenze);
        // Each count is held against mins by its own spacing; a single bar has none, so on a line
        // shorter than 2 maxs the counts start there and go on to two bars and more.
        for (; n <= grenze; ++n) {
            c.SetAnzahlAlle(n);
            if (n >= 2 && v.GetAbstand() < mins)
                break;
            const double u = c.GetAsvorhVerlegung(0) - Aserf;
            const double anzahl = c.GetAsFaktorSumme();
            if (u > 0 && c.GetAsFaktor(0) >= Mindestanzahl && best.Schlaegt(u, anzahl)) {
                Ueberschuss = c.GetAsvorh() - Aserf;
                best.Nimm(u, anzahl);
                Uebernimm(item, c);
                gewaehlt = true;
            }
        }
    }
    return gewaehlt;
}

bool BewAuswahl::WahlDurchmesser(Bewehrung& item)
{
    Bewehrung c = item;
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (!ImBereich(e) || !(!Gesetzt(Aserf) || e.ds > Ds(c)))
            continue;
        c.SetEisenDefinition(Stabwerte(e));
        Versetze(item, c, false);
        Uebernimm(item, c);
        return true;
    }
    return false;
}

bool BewAuswahl::WahlMaximal(Bewehrung& item, int i)
{
    if (i < 0 || i >= static_cast<int>(item.Verlegungen.size()))
        return false;
    Bewehrung c = item;
    Ueberschuss = item.GetAsvorh() - Aserf;
    double best = 0;
    bool gewaehlt = false;
    const bool matte = item.Eisen && std::string_view(item.Eisen->TypeName()) == "Matte";
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (!ImBereich(e))
            continue;
        c.SetEisenDefinition(matte ? e : Stabwerte(e));
        const double eigen = std::string_view(Liste.AbstaendeTyp) == "MatteDlg" ? 0 : Ds(c);
        const BewStrecke& alt = item.Verlegungen[i]->Strecke;
        BewStrecke& neu = c.Verlegungen[i]->Strecke;
        neu.von = GetVersatz(alt.von, Ds(item), Ds(c), FormTyp(item));
        neu.bis = GetVersatz(alt.bis, Ds(item), Ds(c), FormTyp(item));
        for (double s : Liste.Abstaende) {
            if (!AbstandZulaessig(s, e.ds, eigen))
                continue;
            c.SetAbstandAlle(s);
            const double a = c.GetAsvorh();
            if (a >= best && c.GetAsFaktorSumme() >= Mindestanzahl) {
                best = a;
                Ueberschuss = a - Aserf;
                Uebernimm(item, c);
                gewaehlt = true;
            }
        }
    }
    return gewaehlt;
}
