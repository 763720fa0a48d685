#include "calc/statics/plate/PlattenLoesung.h"

#include "calc/statics/plate/PlattenMomente.h"
#include "calc/statics/plate/PlattenSystem.h"

#include <cmath>
#include <cstring>

const FemErgebnisArt FemErgebnisArten[FemListen] = {
    {"MomentX", "M", "x"},     {"MomentY", "M", "y"},      {"MomentXY", "M", "xy"},   {"QuerkraftX", "F", "3"},
    {"QuerkraftY", "F", "32"}, {"Durchbiegung", "u", "z"}, {"VerdrehungX", "r", "x"}, {"VerdrehungY", "r", "y"},
    {"Abhebekraft", "A", " "}, {"Moment1", "M", "1"},      {"Moment2", "M", "2"},     {"Phi", "Phi", " "},
    {"Momentxiu", "M", "2"},   {"Momentetau", "M", "1"},   {"Momentxio", "Mo", "2"},  {"Momentetao", "Mo", "1"},
};

int FemErgebnisIndex(const char* name)
{
    for (int i = 0; i < FemListen; ++i)
        if (std::strcmp(FemErgebnisArten[i].Name, name) == 0)
            return i;
    return FemListen - 1;
}

const char* FemErgebnisTyp(const char* name)
{
    const int i = FemErgebnisIndex(name);
    // An unknown name reads the last list but is transferred as a bottom moment.
    return std::strcmp(FemErgebnisArten[i].Name, name) == 0 ? FemErgebnisArten[i].Typ : "M";
}

const char* FemErgebnisDir(const char* name)
{
    const int i = FemErgebnisIndex(name);
    return std::strcmp(FemErgebnisArten[i].Name, name) == 0 ? FemErgebnisArten[i].Dir : "1";
}

PlattenLoesung::PlattenLoesung(const PlattenNetz& netz, const PlattenLast& last, double eModul, double dicke)
    : PlattenLoesung(PlattenSystem(netz, eModul, dicke), last, eModul, dicke)
{
}

PlattenLoesung::PlattenLoesung(const PlattenSystem& system, const PlattenLast& last, double eModul, double dicke)
    : Name(last.Name),
      Bezeichnung(last.Bezeichnung),
      Netz(system.Netz()),
      Last(last),
      E_Modul(eModul),
      Dicke(dicke),
      nu(PlattenQuerdehnzahl)
{
    const std::size_t nn = static_cast<std::size_t>(Netz.AnzahlKnoten());
    for (HeapVector<double>& liste : listen_)
        liste.assign(nn + 1, 0.0);
    Schnittgroessen(system, system.Verschiebungen(last));
}

namespace {

enum Liste {
    MomentX,
    MomentY,
    MomentXY,
    QuerkraftX,
    QuerkraftY,
    Durchbiegung,
    VerdrehungX,
    VerdrehungY,
    Abhebekraft,
    Moment1,
    Moment2,
    Phi,
    Momentxiu,
    Momentetau,
    Momentxio,
    Momentetao
};

}  // namespace

void PlattenLoesung::Schnittgroessen(const PlattenSystem& system, const std::vector<double>& u)
{
    const std::size_t nn = static_cast<std::size_t>(Netz.AnzahlKnoten());
    // Per node the sums of mx, my, mxy, sx, sy over its elements' corners, and how many corners met there.
    std::vector<std::array<double, Eckwerte>> summe(nn + 1, std::array<double, Eckwerte> {});
    std::vector<int> ecken(nn + 1, 0);
    const EckMatrix& r = system.Element().Rueckrechnung();
    for (int e = 1, nel = Netz.AnzahlElemente(); e <= nel; ++e) {
        const ElementKnotenNummern k = Netz.ElementKnoten(e);
        ElementVektor d;
        for (int f = 0; f < ElementFreiheiten; ++f)
            d[f] = u[3 * k.n[f / 3] - 2 + f % 3];
        for (int ecke = 0; ecke < 4; ++ecke) {
            const int n = k.n[ecke];
            ++ecken[n];
            for (int w = 0; w < Eckwerte; ++w) {
                double wert = 0;
                for (int f = 0; f < ElementFreiheiten; ++f)
                    wert += r[Eckwerte * ecke + w][f] * d[f];
                summe[n][w] += wert;
            }
        }
    }
    for (std::size_t n = 1; n <= nn; ++n) {
        const double anzahl = ecken[n];
        const double mx = summe[n][0] / anzahl;
        const double my = summe[n][1] / anzahl;
        const double mxy = summe[n][2] / anzahl;
        auto& l = listen_;
        l[MomentX][n] = 100 * mx;
        l[MomentY][n] = 100 * my;
        l[MomentXY][n] = 100 * mxy;
        l[QuerkraftX][n] = -100 * summe[n][3] / anzahl;
        l[QuerkraftY][n] = -100 * summe[n][4] / anzahl;
        l[Durchbiegung][n] = -u[3 * n - 2];
        l[VerdrehungX][n] = u[3 * n];
        l[VerdrehungY][n] = u[3 * n - 1];
        l[Abhebekraft][n] = 2 * std::fabs(mxy);
        const PlattenHauptmomente h = Hauptmomente(l[MomentX][n], l[MomentY][n], l[MomentXY][n]);
        l[Moment1][n] = h.Moment1;
        l[Moment2][n] = h.Moment2;
        l[Phi][n] = h.Phi;
        l[Momentxiu][n] = h.Momentxiu;
        l[Momentetau][n] = h.Momentetau;
        l[Momentxio][n] = h.Momentxio;
        l[Momentetao][n] = h.Momentetao;
    }
}
