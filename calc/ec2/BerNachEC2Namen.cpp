// The EC2 check's partial-result names, result groups and switch words.
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Teilnachweise.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

// The root of the squares vanishes just when both areas do, so one comparison with the tolerance
// covers the two.
double Buegelflaeche(const EC2Bemessung& b)
{
    return std::hypot(b.Querschnitt.asw1, b.Querschnitt.asw2);
}

// Every instance names some twenty of these for the evaluation, and every row of its tables one: joined
// beside the text, which is made once.
Ttext Ergebnisname(const Ttext& stab, std::string_view tabelle, std::string_view zusatz = {})
{
    std::string name(static_cast<const char*>(stab));
    name += tabelle;
    name += zusatz;
    return Ttext(name.data(), static_cast<unsigned>(name.size()));
}

// For the member "S1", table "T35" and a depth of 18 the name is "S1T35d18.00_im_Kopf_" followed
// by the row's head reinforcement. Rows that agree in that text and in the depth to two decimals
// share one map entry.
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

void BerNachEC2::Schalterworte(const Wortbesuch& besuch)
{
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) { g.Worte(*this, besuch); });
}

// The check's own switch table, where there is one, takes precedence over the one in Bemessung.
const EC2Bemessung::Schaltertafel& BerNachEC2::Hauptschalter() const
{
    return eigeneSchalter_ ? *eigeneSchalter_ : Bemessung->Schalter;
}

// While Bemessung is shared with other checks, changed switches go into a table of this check's
// own, so the shared design keeps its values. Once it is no longer shared, the own table is put
// back into it first; otherwise Hauptschalter would go on reading the old copy.
EC2Bemessung::Schaltertafel& BerNachEC2::HauptschalterAendern()
{
    if (!Bemessung.Geteilt()) {
        SchalterEinsetzen();
        return Bemessung.Aendern().Schalter;
    }
    // Starts from the values valid so far, so that changing one word keeps the others.
    if (!eigeneSchalter_)
        eigeneSchalter_ = Bemessung->Schalter;
    return eigeneSchalter_.Aendern();
}

void BerNachEC2::SchalterEinsetzen()
{
    if (!eigeneSchalter_)
        return;
    // The copy has to come before the own table is dropped. After that Hauptschalter reads from
    // Bemessung again.
    Bemessung.Aendern().Schalter = *eigeneSchalter_;
    eigeneSchalter_ = {};
}

void BerNachEC2::ClearTeilnachweise()
{
    Schalterworte([](const char*, int& wort) { wort = 0; });
}

// The level is added bit by bit and lowers no word: 2 on a word of 1 gives 3. To lower one,
// ClearTeilnachweise has to run first.
void BerNachEC2::SetAlleTeilnachweise(int stufe)
{
    Schalterworte([stufe](const char*, int& wort) { wort |= stufe; });
}

void BerNachEC2::SetTeilnachweis(int stufe, Ttext& name)
{
    const char* gesucht = name;
    // Every word is compared: most differ from the name in their first two bytes, which are looked at
    // before the call.
    Schalterworte([stufe, gesucht](const char* n, int& wort) {
        // The test for an empty name stands before the second byte, so nothing is read past the
        // end of either text. A word without a name is passed over.
        if (n && n[0] == gesucht[0] && (n[0] == 0 || n[1] == gesucht[1]) && std::strcmp(n, gesucht) == 0)
            wort |= stufe;
    });
}

// The starting values, before results count: the tables without links are on, those with links
// off. GueltigeErgebnisnamen uses the same names for the entries that depend on the results.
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

bool BerNachEC2::GleicheErgebnisnamen(const BerNachweis& vorige) const
{
    // The names come from the member and the punching rows alone.
    if (typeid(vorige) != typeid(*this))
        return false;
    // The comparison of the exact types above makes this cast valid. Teilt asks for shared rows,
    // so equal rows held separately are not recognised as the same.
    const auto& v = static_cast<const BerNachEC2&>(vorige);
    return v.StabName == StabName && v.DstZeilen.Teilt(DstZeilen);
}

ErgebnisMap BerNachEC2::GueltigeErgebnisnamen()
{
    ErgebnisMap m;
    const Ttext& art = NachweisArt;
    const bool biegeSchub = art == "BiegeSchub";
    const bool alt = art == "Durchstanzen_old";
    const bool en = art == "Durchstanzen";
    const bool buegel = Buegelflaeche(*Bemessung) >= EC2Tol::null;
    // The tables with links replace the one without when the design needs links, their area is not
    // zero and they have a name.
    if ((biegeSchub || alt || en) && SchubbewehrungNoetig(*Bemessung) && buegel &&
        Bemessung->Querschnitt.Buegelname.Length()) {
        Setze(m, StabName, {"T2as"}, false);
        Setze(m, StabName, {"T3as", "T4as"}, true);
    }
    if (alt && SchubbewehrungNoetig(*Bemessung2) && buegel && Bemessung2->Querschnitt.Buegelname.Length()) {
        Setze(m, StabName, {"T42as"}, false);
        Setze(m, StabName, {"T43as", "T44as"}, true);
    }
    if (biegeSchub && Bemessung->Querschnitt.Buegelname.Length())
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
    if (en && DurchstanzEN->Aktiv)
        Setze(m, StabName, {"T57_6"}, true);
    // Comes after the test of Aktiv: with Aktiv alone T57_6 joins T57_5, while complete results
    // with links switch T57_5 off.
    if (en && DurchstanzEN->ENErgebnisse) {
        Setze(m, StabName, {"T57_5"}, false);
        Setze(m, StabName, {"T57_6", "T57_7", "T57_8"}, true);
    }
    return m;
}

Ttext BerNachEC2::NamensZusatz(const Ttext& name)
{
    std::string zusatz;
    NamensZusatzAnhaengen(zusatz, name);
    return Ttext(zusatz.data(), static_cast<unsigned>(zusatz.size()));
}

// Appends to the caller's text, so several names can be built in one string. With links, "T3" of
// the member "S1" becomes "S1T3as", the form GueltigeErgebnisnamen uses; tables outside the list,
// such as "T57_5", get no ending.
void BerNachEC2::NamensZusatzAnhaengen(std::string& ziel, const Ttext& name)
{
    const std::string_view tabelle(static_cast<const char*>(name));
    constexpr std::string_view kSchub[] = {"T2", "T3", "T4", "T42", "T43", "T44"};
    const bool schub = std::find(std::begin(kSchub), std::end(kSchub), tabelle) != std::end(kSchub);
    ziel += static_cast<const char*>(StabName);
    ziel += tabelle;
    if (schub && Buegelflaeche(*Bemessung) >= EC2Tol::null)
        ziel += "as";
}

std::vector<Ttext> BerNachEC2::Gruppennamen(Ttext&)
{
    // Gives at most one name. The task is asked before the missing reinforcement, so an
    // unreinforced section with task 5 is listed as "Geometrie"; when none of the three cases
    // applies the list stays empty.
    const BemQuerschnitt& q = Bemessung->Querschnitt;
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
