#include "calc/ec2/EC2Teilnachweise.h"

#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Textwahl.h"
#include "calc/ec2/GetDurchstanzEingabe.h"
#include "calc/ec2/Mauereingabe.h"
#include "calc/ec2/Schnittgroessen.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace {

void Bemessungskraefte(BerNachEC2& n, XMLParser& input, XMLParser& pass, ErgebnisCache& cache, const Ttext& typ)
{
    GetSchnittgroessen(input, pass, cache, n.Stab, typ);
}

// A plain foundation also reads the soil pressures of its result set.
bool LiestSohldruck(const BerNachEC2& n)
{
    return n.BewArt == "unbewehrt" &&
        EinerVon(n.KonstruktionsregelTyp, {"Streifenfundament", "Punktfundament", "StreifenfundamentStm"});
}

void QuerschnittKraefte(BerNachEC2& n, XMLParser& input, XMLParser& pass, ErgebnisCache& cache, const Ttext& typ)
{
    GetSchnittgroessen(input, pass, cache, n.Stab, typ);
    if (LiestSohldruck(n))
        GetSohldruckErgebnisse(pass, n.Stab, n.ZustandName, n.NachweisName, typ);
}

// Serviceability reads the forces of the whole combination, whatever the result set.
void Gebrauchskraefte(BerNachEC2& n, XMLParser& input, XMLParser& pass, ErgebnisCache& cache, const Ttext&)
{
    GetSchnittgroessen(input, pass, cache, n.Stab, Ttext());
}

void Mauerkraefte(BerNachEC2& n, XMLParser& input, XMLParser& pass, ErgebnisCache& cache, const Ttext& typ)
{
    GetSchwergewichtsmauerEingabe(input, pass, cache, n.Stab, typ);
}

template <void (Schwergewichtsmauerdaten::*Nachweis)()> void Mauer(BerNachEC2& n)
{
    n.Schwergewichtsmauer(Nachweis);
}

// The words of the main design record, in its order.
constexpr const char* hauptTabellen[] = {"T1",    "T2",    "T3",    "T4",    "T5",    "T6",    "T7",    "T8",
                                         "T9",    "T10",   "T11",   "T12",   "T13",   "T14",   "T15",   "T16",
                                         "T17_1", "T17_2", "T17_3", "T17_4", "T17_5", "T17_6", "T18_0", "T18_1",
                                         "T18_2", "T18_3", "T18_4", "T18_5", "T18_6", "T18_7", "T1_01", "T1_02",
                                         "T1_03", "T1_04", "T1_05", "T1_06", "T1_07", "T1_08", "T1_09", "T4_01"};
static_assert(std::size(hauptTabellen) == EC2Bemessung::T42);

// The words of the main record from one table to another, both included.
void Hauptworte(BerNachEC2& n, const Wortbesuch& f, EC2Bemessung::Tabelle von, EC2Bemessung::Tabelle bis)
{
    const auto anzahl = static_cast<std::size_t>(bis - von + 1);
    f.Lauf(std::span<const char* const>(hauptTabellen).subspan(von, anzahl),
           std::span<int>(n.HauptschalterAendern()).subspan(von, anzahl));
}

constexpr const char* dstTabellen[] = {"T30", "T31", "T32", "T33", "T34", "T35",
                                       "T36", "T37", "T38", "T39", "T40", "T41"};
// The second design record of the old punching check, its tables from T42 on.
constexpr const char* dstAltTabellen[] = {"T42", "T43", "T44"};
constexpr const char* dstStufenTabellen[] = {"T57_1", "T57_2", "T57_3", "T57_4"};
constexpr const char* dstErgebnisTabellen[] = {"T57_5", "T57_6", "T57_8", "T57_9"};
// One word per control perimeter.
constexpr const char* dstRundschnittTabelle[] = {"T57_7"};

template <class Daten, std::size_t N> struct Wortfelder {
    const char* const (&namen)[N];
    int Daten::*felder[N];
    void Besuche(NachBedarf<Daten>& d, const Wortbesuch& f) const
    {
        if (d)
            for (std::size_t i = 0; i < N; ++i)
                f(namen[i], (*d).*felder[i]);
    }
};

constexpr const char* konsoleTabellen[] = {"T56_1", "T56_2", "T56_3", "T56_4", "T56_5", "T56_6"};
constexpr Wortfelder<Konsolenbemessung, 6> konsoleWorte {konsoleTabellen,
                                                         {&Konsolenbemessung::T56_1, &Konsolenbemessung::T56_2,
                                                          &Konsolenbemessung::T56_3, &Konsolenbemessung::T56_4,
                                                          &Konsolenbemessung::T56_5, &Konsolenbemessung::T56_6}};
constexpr const char* mauerTabellen[] = {"T60", "T61", "T62", "T63"};
constexpr Wortfelder<Schwergewichtsmauerdaten, 4> mauerWorte {mauerTabellen,
                                                              {&Schwergewichtsmauerdaten::T60,
                                                               &Schwergewichtsmauerdaten::T61,
                                                               &Schwergewichtsmauerdaten::T62,
                                                               &Schwergewichtsmauerdaten::T63}};
constexpr const char* verankerungTabellen[] = {"T70_02", "T70_03", "T70_04", "T70_05"};
constexpr Wortfelder<Endverankerungsdaten, 4> verankerungWorte {verankerungTabellen,
                                                                {&Endverankerungsdaten::T70_02,
                                                                 &Endverankerungsdaten::T70_03,
                                                                 &Endverankerungsdaten::T70_04,
                                                                 &Endverankerungsdaten::T70_05}};

// Every table name a switch word stands for.
constexpr std::span<const char* const> alleTabellen[] = {hauptTabellen,     dstTabellen,         dstAltTabellen,
                                                         dstStufenTabellen, dstErgebnisTabellen, dstRundschnittTabelle,
                                                         konsoleTabellen,   mauerTabellen,       verankerungTabellen};

// The writers and words of the result groups.
Tabellentext QuerschnittText(BerNachEC2& n)
{
    EC2Bemessung& b = n.Bemessung.Aendern();
    b.Laengsflaechen();
    Tabellentext t = b.QuerschnittToXML(n.ErgName);
    t.Anhaengen(std::as_const(n.Gurt)->ToXML(n.ErgName));
    return t;
}

void QuerschnittWorte(BerNachEC2& n, const Wortbesuch& f)
{
    Hauptworte(n, f, EC2Bemessung::T1, EC2Bemessung::T13);
    Hauptworte(n, f, EC2Bemessung::T1_01, EC2Bemessung::T4_01);
}

Tabellentext GebrauchText(BerNachEC2& n)
{
    return n.Bemessung.Aendern().GebrauchstauglichkeitToXML(n.ErgName, n.MinMax);
}

void GebrauchWorte(BerNachEC2& n, const Wortbesuch& f)
{
    Hauptworte(n, f, EC2Bemessung::T14, EC2Bemessung::T16);
    Hauptworte(n, f, EC2Bemessung::T18_0, EC2Bemessung::T18_7);
}

void DurchstanzWorte(BerNachEC2& n, const Wortbesuch& f)
{
    if (!n.DurchstanzEN)
        return;
    DstEC2& d = *n.DurchstanzEN;
    for (int i = 0; i < 4; ++i)
        f(dstStufenTabellen[i], d.Detailstufen[i]);
    for (int i = 0; i < 4; ++i)
        f(dstErgebnisTabellen[i], d.DetailstufenErgebnis[i]);
    for (auto& [schluessel, schnitt] : d.Rundschnitte)
        if (schnitt)
            f(dstRundschnittTabelle[0], schnitt->Detailstufe);
}

void DurchstanzAltWorte(BerNachEC2& n, const Wortbesuch& f)
{
    // Without the second design and with the shared default row the instance never checked punching by the
    // older method (which makes the one and takes rows of its own), so none of their tables is ever written.
    if (n.Bemessung2) {
        f(nullptr, n.Bemessung2->Schalter[EC2Bemessung::T1]);
        for (int i = 0; i < 3; ++i)
            f(dstAltTabellen[i], n.Bemessung2->Schalter[EC2Bemessung::T42 + i]);
    }
    if (n.DstZeilen.Vorgabe())
        return;
    for (DstDaten& zeile : n.DstZeilen.Eigene())
        for (int i = 0; i < 12; ++i)
            f(dstTabellen[i], zeile.Detailstufen[i]);
}

Tabellentext MauerText(BerNachEC2& n)
{
    return n.Mauer->ToXML();
}

void MauerWorte(BerNachEC2& n, const Wortbesuch& f)
{
    mauerWorte.Besuche(n.Mauer, f);
}

// The check definitions that bring the kinds' input.
constexpr const char* kBiegung = "Biegung";
constexpr const char* kGebtaug = "Gebtaug";
constexpr const char* kDurchstanzen = "Durchstanzen";

constexpr EC2Teilnachweis arten[] = {
    {"Querschnitt", "BiegeSchub", kBiegung, QuerschnittKraefte, [](BerNachEC2& n) { n.BiegeSchub(0); }, QuerschnittText,
     QuerschnittWorte, false},
    {nullptr, "Köcherfachwerk", kBiegung,
     [](BerNachEC2& n, XMLParser&, XMLParser& pass, ErgebnisCache& cache, const Ttext& typ) {
         GetKoecherSchnittgroessen(pass, cache, n.Stab, typ);
     },
     nullptr, nullptr, nullptr, false},
    {"Gebrauchstauglichkeit", "GebtaugKurzzeit", kGebtaug, Gebrauchskraefte,
     [](BerNachEC2& n) { n.GebtaugKurzzeit(0); }, GebrauchText, GebrauchWorte, false},
    {"Gebrauchstauglichkeit", "GebtaugLangzeit", kGebtaug, Gebrauchskraefte,
     [](BerNachEC2& n) { n.GebtaugLangzeit(0); }, GebrauchText, GebrauchWorte, false},
    {"Durchstanzen", "Durchstanzen", kDurchstanzen,
     [](BerNachEC2& n, XMLParser&, XMLParser&, ErgebnisCache& cache, const Ttext& typ) {
         GetDstSchnittgroessen(cache, n.Stab, typ);
     },
     [](BerNachEC2& n) { n.Durchstanzen(); }, [](BerNachEC2& n) { return n.DurchstanzenToXML(); }, DurchstanzWorte,
     false},
    {"Durchstanzen_old", "Durchstanzen_old", kDurchstanzen,
     [](BerNachEC2& n, XMLParser& input, XMLParser& pass, ErgebnisCache& cache, const Ttext& typ) {
         GetDstSchnittgroessenAlt(input, pass, cache, n.Stab, typ);
     },
     [](BerNachEC2& n) { n.Durchstanzen_old(); }, [](BerNachEC2& n) { return n.DurchstanzenAltToXML(); },
     DurchstanzAltWorte, false},
    {"Konsole", "Konsole", kBiegung,
     [](BerNachEC2& n, XMLParser&, XMLParser&, ErgebnisCache& cache, const Ttext& typ) {
         GetKonsoleSchnittgroessen(cache, n.Stab, typ);
     },
     [](BerNachEC2& n) { n.Konsole(); }, [](BerNachEC2& n) { return n.Konsolendaten->ToXML(n.ErgName); },
     [](BerNachEC2& n, const Wortbesuch& f) { konsoleWorte.Besuche(n.Konsolendaten, f); }, false},
    {"Schwergewichtsmauer", "LageSSGM", kBiegung, Mauerkraefte, Mauer<&Schwergewichtsmauerdaten::Lagesicherheit>,
     MauerText, MauerWorte, true},
    {"Schwergewichtsmauer", "KippGSGM", kBiegung, Mauerkraefte, Mauer<&Schwergewichtsmauerdaten::KippsicherheitG>,
     MauerText, MauerWorte, true},
    {"Schwergewichtsmauer", "KippGQSGM", kBiegung, Mauerkraefte, Mauer<&Schwergewichtsmauerdaten::KippsicherheitGQ>,
     MauerText, MauerWorte, true},
    {"Schwergewichtsmauer", "GleitSSGM", kBiegung, Mauerkraefte, Mauer<&Schwergewichtsmauerdaten::Gleitsicherheit>,
     MauerText, MauerWorte, true},
    {"Endverankerung", "Endverankerung", kBiegung, Bemessungskraefte,
     [](BerNachEC2& n) {
         n.BiegeSchub(0);
         // The design runs for the anchorage; its tables are not written.
         n.DurchgefuehrteNachweise["Querschnitt"] = false;
         n.Endverankerung();
     },
     [](BerNachEC2& n) { return n.Verankerung->ToXML(n.ErgName); },
     [](BerNachEC2& n, const Wortbesuch& f) { verankerungWorte.Besuche(n.Verankerung, f); }, false},
    {"Geometrie", "Geometrie", kBiegung, QuerschnittKraefte, [](BerNachEC2& n) { n.Geometrie(); },
     [](BerNachEC2& n) { return n.Bemessung.Aendern().BrandToXML(n.ErgName); },
     [](BerNachEC2& n, const Wortbesuch& f) { Hauptworte(n, f, EC2Bemessung::T17_1, EC2Bemessung::T17_6); }, false},
};

}  // namespace

const EC2Teilnachweis* EC2TeilnachweisZu(const Ttext& art)
{
    for (const EC2Teilnachweis& a : arten)
        if (art == a.Art)
            return &a;
    return nullptr;
}

bool LiestErgebnissatz(const EC2Teilnachweis& art)
{
    return art.Schnittgroessen != Gebrauchskraefte;
}

bool GleicheKraefte(const EC2Teilnachweis& art, const BerNachEC2& a, const BerNachEC2& b)
{
    const bool schnittgroessen = art.Schnittgroessen == Bemessungskraefte || art.Schnittgroessen == QuerschnittKraefte;
    return schnittgroessen && !LiestSohldruck(a) && !LiestSohldruck(b) && GleicheSchnittgroessen(a.Stab, b.Stab);
}

std::vector<const char*> EC2Nachweisarten()
{
    std::vector<const char*> namen;
    for (const EC2Teilnachweis& a : arten)
        namen.push_back(a.Art);
    return namen;
}

std::span<const EC2Teilnachweis> EC2Teilnachweise()
{
    return arten;
}

std::span<const EC2Teilnachweis* const> Ergebnisgruppen()
{
    // The first kind of each group name, found once: the writers ask for every table of every instance.
    static const std::vector<const EC2Teilnachweis*> ersteJeGruppe = [] {
        std::vector<const EC2Teilnachweis*> erste;
        for (std::size_t i = 0; i < std::size(arten); ++i) {
            const char* name = arten[i].Name;
            const auto frueher = [&](const EC2Teilnachweis& a) { return a.Name && std::strcmp(a.Name, name) == 0; };
            if (name && std::none_of(arten, arten + i, frueher))
                erste.push_back(&arten[i]);
        }
        return erste;
    }();
    return ersteJeGruppe;
}

std::vector<const char*> EC2Definitionen(bool durchstanzen)
{
    std::vector<const char*> definitionen;
    for (const EC2Teilnachweis& a : arten) {
        const auto gleich = [&](const char* d) { return std::strcmp(d, a.Definition) == 0; };
        if ((std::strcmp(a.Definition, kDurchstanzen) == 0) == durchstanzen &&
            std::none_of(definitionen.begin(), definitionen.end(), gleich))
            definitionen.push_back(a.Definition);
    }
    return definitionen;
}

bool EC2Tabelle(std::string_view name)
{
    for (std::span<const char* const> tabellen : alleTabellen)
        for (const char* t : tabellen)
            if (name == t)
                return true;
    return false;
}
