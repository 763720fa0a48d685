#include "calc/ec7/earthpressure/ErddruckBerechnung.h"

#include "calc/ec7/StuetzmauerGeometrie.h"
#include "calc/ec7/earthpressure/Ausgabetext.h"
#include "calc/ec7/earthpressure/Erddruckebenen.h"
#include "calc/ec7/earthpressure/Erddrucksaetze.h"
#include "calc/ec7/earthpressure/Fundamentauflasten.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Row kinds whose horizontal force decides the critical wedge.
constexpr int kArtEa = 2;
constexpr int kArtEo = 4;

void Anhaengen(std::vector<ErddruckLastbild>& ziel, const std::vector<ErddruckLastbild>& quelle)
{
    ziel.insert(ziel.end(), quelle.begin(), quelle.end());
}

class Engine {
public:
    Engine(StuetzmauerModell& wand, NamensListe& namen) : w_(wand), d_(wand.Daten), namen_(namen) { }

    void Rechne()
    {
        if (d_.EaAnt_A != 0 || d_.EoAnt_A != 0 || d_.EaAnt != 0 || d_.EoAnt != 0)
            Bestimmbar(w_.KantenErd);
        if (d_.EpAnt_A != 0 || d_.EpAnt != 0)
            Bestimmbar(w_.KantenLuft);
        const bool mitFerse = d_.Ruecksprung != 0;
        if (!d_.WandBisSohle && mitFerse && (d_.EaAnt_A != 0 || d_.EoAnt_A != 0 || d_.EpAnt_A != 0))
            AussenMitFerse();
        if (!mitFerse)
            AussenOhneFerse();
        Innen();
    }

private:
    // Terrain steeper than the soil's friction angle has no earth-pressure wedge (the coefficients would be NaN).
    void Bestimmbar(const std::vector<Gelaendekante>& kanten) const
    {
        for (const Gelaendekante& k : kanten)
            if (std::abs(k.beta) > d_.phi_ueber)
                throw std::invalid_argument("Das Gelände ist mit " + erddruck::Zahl(std::abs(k.beta), 1) +
                                            "° steiler als der Reibungswinkel des Bodens von " +
                                            erddruck::Zahl(d_.phi_ueber, 1) + "°; der Erddruck ist nicht bestimmbar.");
    }

    // Runs the set into its own plane list and appends its planes to each of the lists named.
    void Satz(Satzdruck druck, const Satzlage& lage, std::vector<GrundbauLast>& ziel,
              std::initializer_list<Lastbildliste> listen = {})
    {
        const bool gleit = lage.mitGleitwinkel;
        const Satzliste liste =
            druck == Satzdruck::Aktiv ? (gleit ? kSatzAktivGleit : kSatzAktiv) : (gleit ? kSatzRuheGleit : kSatzRuhe);
        Erddrucksatz(w_, namen_, druck, lage, w_.Standsicherheitsbilder[liste], ziel);
        for (const Lastbildliste l : listen)
            Anhaengen(w_.Lastbilder[l], Satzebenen(liste));
    }
    const std::vector<ErddruckLastbild>& Satzebenen(Satzliste liste) const { return w_.Standsicherheitsbilder[liste]; }

    double Keilsumme(double theta)
    {
        w_.LastenAeussere.clear();
        const Satzlage lage {true, theta, 0};
        if (d_.EaAnt_A != 0)
            Satz(Satzdruck::Aktiv, lage, w_.LastenAeussere);
        if (d_.EoAnt_A != 0)
            Satz(Satzdruck::Ruhe, lage, w_.LastenAeussere);
        double summe = 0;
        for (const GrundbauLast& l : w_.LastenAeussere)
            if (l.Art == kArtEa || l.Art == kArtEo)
                summe += l.Fx;
        return summe;
    }

    void AussenMitFerse()
    {
        const int anfang = static_cast<int>(std::ceil(d_.phi_ueber + 1));
        const int ende = d_.NeigungErd <= 0 ? 90 : static_cast<int>(90 - std::ceil(d_.NeigungErd + 1));
        double kleinste = 0;
        for (int theta = anfang; theta <= ende; ++theta) {
            const double summe = Keilsumme(theta);
            if (summe < kleinste) {
                kleinste = summe;
                d_.theta_max = theta;
            }
        }
        w_.LastenAeussere.clear();
        const Satzlage lage {true, d_.theta_max, 0};
        if (d_.EaAnt_A != 0)
            Satz(Satzdruck::Aktiv, lage, w_.LastenAeussere, {kBilderAussen, kBilderAktivAussen});
        if (d_.EoAnt_A != 0)
            Satz(Satzdruck::Ruhe, lage, w_.LastenAeussere, {kBilderAussen, kBilderRuheAussen});
        PassivUndVorsprung(d_.EpAnt_A, 0, kBilderPassivAussen, w_.LastenAeussere);
        Ruecksprung(&w_.Lastbilder[kBilderAussen], w_.LastenAeussere);
    }

    void AussenOhneFerse()
    {
        w_.LastenAeussere.clear();
        // The sets without wedge angle write the internal rows (still empty); their planes also show
        // in the lists of the sets with wedge angle.
        const Satzlage lage {false, 0, 0};
        if (d_.EaAnt_A != 0) {
            Satz(Satzdruck::Aktiv, lage, w_.LastenInnere, {kBilderOhneGleitwinkel, kBilderAktivAussen});
            Anhaengen(w_.Standsicherheitsbilder[kSatzAktivGleit], Satzebenen(kSatzAktiv));
        }
        if (d_.EoAnt_A != 0) {
            Satz(Satzdruck::Ruhe, lage, w_.LastenInnere, {kBilderOhneGleitwinkel, kBilderRuheAussen});
            Anhaengen(w_.Standsicherheitsbilder[kSatzRuheGleit], Satzebenen(kSatzRuhe));
        }
        w_.LastenAeussere = w_.LastenInnere;
        PassivUndVorsprung(d_.EpAnt_A, 0, kBilderPassivAussen, w_.LastenAeussere);
    }

    void Innen()
    {
        w_.LastenInnere.clear();
        const Satzlage lage {false, 0, 1};
        if (d_.EaAnt != 0)
            Satz(Satzdruck::Aktiv, lage, w_.LastenInnere, {kBilderOhneGleitwinkel, kBilderAktivInnen});
        if (d_.EoAnt != 0)
            Satz(Satzdruck::Ruhe, lage, w_.LastenInnere, {kBilderOhneGleitwinkel, kBilderRuheInnen});
        PassivUndVorsprung(d_.EpAnt, 1, kBilderPassivInnen, w_.LastenInnere);
        if (d_.Ruecksprung != 0)
            Ruecksprung(nullptr, w_.LastenInnere);
    }

    // The passive planes, then the soil and surcharges on the toe.
    void PassivUndVorsprung(double anteil, int modus, Lastbildliste liste, std::vector<GrundbauLast>& ziel)
    {
        if (anteil == 0)
            return;
        std::vector<ErddruckLastbild>& passiv = w_.Lastbilder[liste];
        std::vector<ErddruckLastbild> neu;
        PassivEbenen(neu, w_);
        for (size_t i = 0; i < neu.size(); ++i) {
            neu[i].Namen = &namen_;
            neu[i].Gelaendeschnittpunkte(w_.KantenLuft);
            PassivEbene(w_, static_cast<int>(i), neu[i], modus, ziel);
        }
        Anhaengen(passiv, neu);
        if (d_.Vorsprung == 0)
            return;
        if (d_.tLuftRel > 0)
            ErdlastVorsprung(w_, ziel);
        if (!w_.LastenLuft.Streifen.empty() || !w_.LastenLuft.Linie.empty())
            ErdauflastVorsprung(w_, ziel);
    }

    void Ruecksprung(const std::vector<ErddruckLastbild>* ebenen, std::vector<GrundbauLast>& ziel)
    {
        // Without a sliding plane (no active or at-rest share, or no wedge angle in range) the soil
        // block on the heel ends at the vertical through the heel end, as for internal stability.
        if (ebenen && !MitGleitebene(*ebenen))
            ebenen = nullptr;
        if (d_.WandH - d_.WandUeberErd > 0)
            ErdlastRuecksprung(w_, ebenen, ziel);
        if (!w_.LastenErd.Streifen.empty() || !w_.LastenErd.Linie.empty())
            ErdauflastRuecksprung(w_, ebenen, ziel);
    }

    bool MitGleitebene(const std::vector<ErddruckLastbild>& ebenen) const
    {
        const B2dPoint p1 = w_.Kontur.at(kFersenOben);
        return std::any_of(ebenen.begin(), ebenen.end(),
                           [p1](const ErddruckLastbild& e) { return e.e_x == p1.x && e.e_y == p1.y; });
    }

    StuetzmauerModell& w_;
    StuetzmauerDaten& d_;
    NamensListe& namen_;
};

}  // namespace

void ErddruckBerechnung(StuetzmauerModell& wand, NamensListe& namen)
{
    Engine(wand, namen).Rechne();
}
