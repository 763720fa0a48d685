// The EC2 check's partial-result names, result groups and switch words.
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace {

// The tables of the main design record with a name of their own, in the order of their words.
constexpr const char* hauptTabellen[] = {"T1",    "T2",    "T3",    "T4",    "T5",    "T6",    "T7",    "T8",
                                         "T9",    "T10",   "T11",   "T12",   "T13",   "T14",   "T15",   "T16",
                                         "T17_1", "T17_2", "T17_3", "T17_4", "T17_5", "T17_6", "T18_0", "T18_1",
                                         "T18_2", "T18_3", "T18_4", "T18_5", "T18_6", "T18_7", "T1_01", "T1_02",
                                         "T1_03", "T1_04", "T1_05", "T1_06", "T1_07", "T1_08", "T1_09", "T4_01"};
static_assert(std::size(hauptTabellen) == EC2Bemessung::T42);

constexpr const char* dstTabellen[] = {"T30", "T31", "T32", "T33", "T34", "T35",
                                       "T36", "T37", "T38", "T39", "T40", "T41"};

using Wortbesuch = std::function<void(const char* name, int& wort)>;

// Every switch word of the check with its table name; the unnamed word of the second record
// comes with nullptr.
void JedesWort(BerNachEC2& n, const Wortbesuch& f)
{
    for (int i = 0; i < EC2Bemessung::T42; ++i)
        f(hauptTabellen[i], n.Bemessung.Schalter[i]);
    f(nullptr, n.Bemessung2.Schalter[EC2Bemessung::T1]);
    f("T42", n.Bemessung2.Schalter[EC2Bemessung::T42]);
    f("T43", n.Bemessung2.Schalter[EC2Bemessung::T43]);
    f("T44", n.Bemessung2.Schalter[EC2Bemessung::T44]);
    for (DstDaten& zeile : n.DstZeilen)
        for (int i = 0; i < 12; ++i)
            f(dstTabellen[i], zeile.Detailstufen[i]);
    f("T60", n.Mauer.T60);
    f("T61", n.Mauer.T61);
    f("T62", n.Mauer.T62);
    f("T63", n.Mauer.T63);
    f("T70_02", n.Verankerung.T70_02);
    f("T70_03", n.Verankerung.T70_03);
    f("T70_04", n.Verankerung.T70_04);
    f("T70_05", n.Verankerung.T70_05);
    Konsolenbemessung& k = n.Konsolendaten;
    f("T56_1", k.T56_1);
    f("T56_2", k.T56_2);
    f("T56_3", k.T56_3);
    f("T56_4", k.T56_4);
    f("T56_5", k.T56_5);
    f("T56_6", k.T56_6);
    DstEC2& d = n.DurchstanzEN;
    const char* t57[] = {"T57_1", "T57_2", "T57_3", "T57_4"};
    for (int i = 0; i < 4; ++i)
        f(t57[i], d.Detailstufen[i]);
    const char* t57Ergebnis[] = {"T57_5", "T57_6", "T57_8", "T57_9"};
    for (int i = 0; i < 4; ++i)
        f(t57Ergebnis[i], d.DetailstufenErgebnis[i]);
    for (auto& [schluessel, schnitt] : d.Rundschnitte)
        if (schnitt)
            f("T57_7", schnitt->Detailstufe);
}

double Buegelflaeche(const EC2Bemessung& b)
{
    return std::hypot(b.Querschnitt.asw1, b.Querschnitt.asw2);
}

Ttext Ergebnisname(const Ttext& stab, const char* tabelle)
{
    Ttext t("");
    t.fmtcat("%s%s", static_cast<const char*>(stab), tabelle);
    return t;
}

Ttext Kopfname(const Ttext& stab, const char* tabelle, const DstDaten& zeile)
{
    Ttext t("");
    t.fmtcat("%s%sd%.2f_im_Kopf_%s", static_cast<const char*>(stab), tabelle, zeile.def,
             static_cast<const char*>(zeile.Stuetzenkopfverstaerkung));
    return t;
}

void Setze(ErgebnisMap& m, const Ttext& stab, std::initializer_list<const char*> tabellen, bool wert)
{
    for (const char* t : tabellen)
        m[Ergebnisname(stab, t)] = wert;
}

bool SchubbewehrungNoetig(const EC2Bemessung& b)
{
    return !b.Querschnitt.KeineSchubbemessung;
}

}  // namespace

void BerNachEC2::ClearTeilnachweise()
{
    JedesWort(*this, [](const char*, int& wort) { wort = 0; });
}

void BerNachEC2::SetAlleTeilnachweise(int stufe)
{
    JedesWort(*this, [stufe](const char*, int& wort) { wort |= stufe; });
}

void BerNachEC2::SetTeilnachweis(int stufe, Ttext& name)
{
    const char* gesucht = name;
    JedesWort(*this, [stufe, gesucht](const char* n, int& wort) {
        if (n && std::strcmp(n, gesucht) == 0)
            wort |= stufe;
    });
}

ErgebnisMap BerNachEC2::Ergebnisnamen()
{
    ErgebnisMap m;
    Setze(m, StabName, {"T2", "T2as", "T42", "T42as", "T57_5"}, true);
    Setze(m, StabName, {"T3", "T4", "T4_01", "T3as", "T4as", "T43", "T44", "T43as", "T44as", "T57_6", "T57_7", "T57_8"},
          false);
    for (const DstDaten& zeile : DstZeilen) {
        m[Kopfname(StabName, "T35", zeile)] = true;
        m[Kopfname(StabName, "T34", zeile)] = false;
        m[Kopfname(StabName, "T36", zeile)] = false;
    }
    return m;
}

ErgebnisMap BerNachEC2::GueltigeErgebnisnamen()
{
    ErgebnisMap m;
    const Ttext& art = NachweisArt;
    const bool biegeSchub = art == "BiegeSchub";
    const bool alt = art == "Durchstanzen_old";
    const bool en = art == "Durchstanzen";
    const bool buegel = Buegelflaeche(Bemessung) >= EC2Tol::null;
    if ((biegeSchub || alt || en) && SchubbewehrungNoetig(Bemessung) && buegel &&
        Bemessung.Querschnitt.Buegelname.Length()) {
        Setze(m, StabName, {"T2as"}, false);
        Setze(m, StabName, {"T3as", "T4as"}, true);
    }
    if (alt && SchubbewehrungNoetig(Bemessung2) && buegel && Bemessung2.Querschnitt.Buegelname.Length()) {
        Setze(m, StabName, {"T42as"}, false);
        Setze(m, StabName, {"T43as", "T44as"}, true);
    }
    if (biegeSchub && Bemessung.Querschnitt.Buegelname.Length())
        Setze(m, StabName, {"T4_01"}, true);
    if (alt)
        for (const DstDaten& zeile : DstZeilen)
            if (zeile.aus_vRdc > 1 && zeile.aus_vRdcs != 0) {
                // Without links the resistance without them stays the check that fails.
                m[Kopfname(StabName, "T35", zeile)] = zeile.BuegelFehlen();
                m[Kopfname(StabName, "T34", zeile)] = true;
                m[Kopfname(StabName, "T36", zeile)] = true;
            }
    // The face is checked with and without links.
    if (en && DurchstanzEN.Aktiv)
        Setze(m, StabName, {"T57_6"}, true);
    if (en && DurchstanzEN.ENErgebnisse) {
        Setze(m, StabName, {"T57_5"}, false);
        Setze(m, StabName, {"T57_6", "T57_7", "T57_8"}, true);
    }
    return m;
}

Ttext BerNachEC2::NamensZusatz(Ttext name)
{
    Ttext t = Ergebnisname(StabName, name);
    const bool schub = name == "T2" || name == "T3" || name == "T4" || name == "T42" || name == "T43" || name == "T44";
    if (schub && Buegelflaeche(Bemessung) >= EC2Tol::null)
        t.fmtcat("as");
    return t;
}

std::vector<Ttext> BerNachEC2::Gruppennamen(Ttext&)
{
    const BemQuerschnitt& q = Bemessung.Querschnitt;
    const char* format = q.Aufgabe == 4 ? "GebTaug%s"
        : q.Aufgabe == 5                ? "Geometrie%s"
        : q.Unbewehrt == 1              ? "Unbewehrt%s"
                                        : nullptr;
    if (!format)
        return {};
    Ttext t("");
    t.fmtcat(format, static_cast<const char*>(StabName));
    return {t};
}
