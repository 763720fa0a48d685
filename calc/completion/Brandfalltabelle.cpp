#include "calc/completion/Brandfalltabelle.h"

#include "calc/completion/ErgToleranzen.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <cmath>

namespace {

constexpr double kStahlGrenze = 1200;
constexpr double kAluGrenze = 550;

struct Spalte {
    const char* name;
    double BrandfallEintrag::*wert;
};

constexpr Spalte kStahlSpalten[] = {{"ky_Theta", &BrandfallEintrag::ky_Theta},
                                    {"kp_Theta", &BrandfallEintrag::kp_Theta},
                                    {"kE_Theta", &BrandfallEintrag::kE_Theta},
                                    {"kp_Theta_4", &BrandfallEintrag::kp_Theta_4},
                                    {"ku_Theta", &BrandfallEintrag::ku_Theta},
                                    {"k0p_Theta", &BrandfallEintrag::k0p_Theta},
                                    {"k2_Theta", &BrandfallEintrag::k2_Theta}};
constexpr Spalte kAluSpalten[] = {{"ky_Theta", &BrandfallEintrag::ky_Theta},
                                  {"Eal_Theta", &BrandfallEintrag::Eal_Theta}};

// The rows of the table the cursor stands on; each factor from the first
// child of its name, whatever the order of the children.
template <size_t N> void LeseZeilen(CMarkupSTL& doc, BrandfallTabelle& zeilen, const Spalte (&spalten)[N])
{
    doc.IntoElement();
    while (doc.FindElement("Eintrag")) {
        BrandfallEintrag e;
        e.Theta_a = TextToDouble(doc.GetAttribute("Theta_a"));
        for (const Spalte& s : spalten) {
            doc.ResetChildPosition();
            if (doc.FindChildElement(s.name))
                e.*s.wert = TextToDouble(doc.GetChildElementData());
        }
        zeilen.push_back(e);
    }
    doc.OutOfElement();
}

template <size_t N>
BrandfallEintrag Interpoliere(const BrandfallTabelle& zeilen, double T, double grenze, const Spalte (&spalten)[N])
{
    BrandfallEintrag aus;
    aus.Theta_a = T;
    if (T >= grenze)
        return aus;
    double a = zeilen.front().Theta_a;
    double b = zeilen.back().Theta_a;
    bool oben = false;
    for (const BrandfallEintrag& z : zeilen) {
        if (z.Theta_a <= T)
            a = z.Theta_a;
        else if (!oben) {
            b = z.Theta_a;
            oben = true;
        }
    }
    const BrandfallEintrag* unten = nullptr;
    const BrandfallEintrag* ueber = nullptr;
    for (const BrandfallEintrag& z : zeilen) {
        if (z.Theta_a == a)
            unten = &z;
        if (z.Theta_a == b)
            ueber = &z;
    }
    for (const Spalte& s : spalten)
        aus.*s.wert = LinearInterpolation(a, b, unten->*s.wert, ueber->*s.wert, T);
    return aus;
}

bool FindeTabelle(CMarkupSTL& doc, const std::string& pfad)
{
    doc.ResetPosition();
    return doc.FindElement(pfad.c_str());
}

}  // namespace

double LinearInterpolation(double a, double b, double ya, double yb, double x)
{
    if (std::abs(x - b) < ergTol::kTabellenTreffer)
        return yb;
    if (std::abs(x - a) < ergTol::kTabellenTreffer)
        return ya;
    // Both bracket rows the same row: a temperature outside the table keeps that row.
    if (b == a)
        return ya;
    return ya + (x - a) / (b - a) * (yb - ya);
}

bool LeseStahlTabelle(CMarkupSTL& tabellen, BrandfallTabelle& zeilen, const std::string& typ)
{
    zeilen.clear();
    tabellen.SavePosition("tmpLeseStahlTabelle");
    tabellen.ResetPosition();
    const bool eigene = tabellen.FindElementWhere("/mavrost/Tabelle", "Typ", typ);
    if (eigene || FindeTabelle(tabellen, "/mavrost/Tabelle[@Typ='Stahl']"))
        LeseZeilen(tabellen, zeilen, kStahlSpalten);
    tabellen.RestorePosition("tmpLeseStahlTabelle");
    return !zeilen.empty();
}

bool LeseAluTabelle(CMarkupSTL& doc, BrandfallTabelle& zeilen, const std::string& pfad)
{
    zeilen.clear();
    doc.SavePosition("tmpLeseAluTabelle");
    if (FindeTabelle(doc, pfad))
        LeseZeilen(doc, zeilen, kAluSpalten);
    doc.RestorePosition("tmpLeseAluTabelle");
    return !zeilen.empty();
}

BrandfallEintrag InterpoliereStahl(const BrandfallTabelle& zeilen, double T)
{
    return Interpoliere(zeilen, T, kStahlGrenze, kStahlSpalten);
}

BrandfallEintrag InterpoliereAlu(const BrandfallTabelle& zeilen, double T)
{
    return Interpoliere(zeilen, T, kAluGrenze, kAluSpalten);
}
