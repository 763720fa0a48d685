// The result summary of the bars by category after a design.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Bars closer to the neutral axis than this share of the depth (at most the second value, cm)
// are left out of the tension reinforcement.
constexpr double achsnaeheAnteil = 0.2;
constexpr double achsnaeheMax = 10.0;

}  // namespace

// Walks the working bars and the stored bars in step, gives each bar a category, adds its areas to
// the sums and to the entry for its name, then hands its stress back. Categories: 0 unstressed, 1
// tension near the axis, 2 tension, 3 compression, 4 fixed.
void BemQuerschnitt::Stabgruppen()
{
    Summen = {};
    // A depth of 40 gives 8; a depth of 60 would give 12 and is capped at 10.
    const double c =
        std::min(achsnaeheMax,
                 achsnaeheAnteil * std::fabs(Arbeit->BetonArbeit->Grenzen.yMax - Arbeit->BetonArbeit->Grenzen.yMin));
    // The first group's design strength serves for the bars of every group; without groups it is
    // 0.
    const double fyd = Bewehrung->Gruppen.empty() ? 0 : Bewehrung->Gruppen.front().Bemessungsfestigkeit();
    const std::size_t n = std::min(Bewehrung->Gruppen.size(), Arbeit->BewehrungArbeit.Gruppen.size());
    for (std::size_t gi = 0; gi < n; ++gi) {
        auto& staebe = Arbeit->BewehrungArbeit.Gruppen[gi].Staebe;
        auto& ziel = Bewehrung.Aendern().Gruppen[gi].Staebe;
        for (std::size_t j = 0; j < staebe.size() && j < ziel.size(); ++j) {
            Einzelstab& stab = staebe[j];
            int kategorie;
            if (stab.Fest) {
                kategorie = 4;
                (stab.Spannung > 0 ? Summen.AsFestZug : Summen.AsFestSonst) += stab.As;
                (stab.Spannung > 0 ? Summen.AsvFestZug : Summen.AsvFestSonst) += stab.Asv;
            } else if (std::fabs(stab.Spannung) < EC2Tol::null) {
                kategorie = 0;
            } else if (stab.Spannung < 0) {
                kategorie = 3;
            } else if (Modus == Dehnungsmodus::Allgemein && std::fabs(stab.y) < c) {
                // Only tension gets this far, as the zero and compression tests come first. The
                // stress cleared here also reaches the stored bar below.
                kategorie = 1;
                stab.Spannung = 0;
            } else {
                kategorie = 2;
                // Counts area by utilisation: stress 20 at a strength of 40 adds half the bar's
                // area. The test also prevents division by zero.
                if (fyd > EC2Tol::null)
                    Summen.AsAusgenutzt += stab.Spannung / fyd * stab.As;
            }
            double* as[] = {&Summen.As0, &Summen.As1, &Summen.As2, &Summen.As3};
            double* asv[] = {&Summen.Asv0, &Summen.Asv1, &Summen.Asv2, &Summen.Asv3};
            // Category 4 has no slot in these arrays; its areas were added above.
            if (kategorie < 4) {
                *as[kategorie] += stab.As;
                *asv[kategorie] += stab.Asv;
            }
            // One name can have several entries, one per category, while equal bars from different
            // groups share one.
            const auto gleich = [&](const Stabgruppe& g) {
                return g.Kategorie == kategorie && std::strcmp(g.Name, stab.Name) == 0;
            };
            std::vector<Stabgruppe>& zusammen = Zusammenfassung.Aendern();
            const auto it = std::find_if(zusammen.begin(), zusammen.end(), gleich);
            if (it != zusammen.end()) {
                ++it->Anzahl;
                it->As += stab.As;
                it->Asv += stab.Asv;
            } else {
                Stabgruppe g;
                g.Name = stab.Name;
                g.VerlName = stab.VerlName;
                g.Anzahl = 1;
                g.As = stab.As;
                g.Asv = stab.Asv;
                g.Kategorie = kategorie;
                zusammen.push_back(g);
            }
            ziel[j].Spannung = stab.Spannung;
        }
    }
}

int BemQuerschnitt::AnzahlKategorie(int kategorie) const
{
    // Counts entries, not bars: three bars merged under one name count once.
    return static_cast<int>(std::count_if(Zusammenfassung->begin(), Zusammenfassung->end(),
                                          [&](const Stabgruppe& g) { return g.Kategorie == kategorie; }));
}
