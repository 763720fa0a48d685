#include "calc/reinforcement/managers/bewManUserFormen.h"

#include "calc/reinforcement/BewBiegeform.h"
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using Werte = std::vector<double>;

struct Formzeile {
    // The shape names the row serves.
    std::vector<std::string_view> namen;
    std::vector<const char*> felder;
    std::function<Werte(const BewBiegeform&, double)> messen;
    std::function<void(BewBiegeform&, const Werte&, double)> setzen;
};

Werte Teil(const Werte& w, std::initializer_list<int> indizes)
{
    Werte t;
    for (int i : indizes)
        t.push_back(w.at(static_cast<std::size_t>(i)));
    return t;
}

// The lengths A, B, C of GetMasse3 behind the characteristic values the shape's geometry adds.
Werte Masse3Mit(const BewBiegeform& f, double ds, Werte zusatz)
{
    Werte w = f.GetMasse3(ds);
    w.insert(w.end(), zusatz.begin(), zusatz.end());
    return w;
}

double NichtNull(double x)
{
    return std::fabs(x) < BewTol::zero ? 1.0 : x;
}

const std::vector<Formzeile>& Formtabelle()
{
    static const std::vector<Formzeile> tabelle = {
        {{"Gerade"},
         {"lA"},
         [](const BewBiegeform& f, double ds) { return Werte {f.GetMasseGerade(ds)}; },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasseGerade(w[0], ds); }},
        {{"Bügel"},
         {"HakenFix", "HakenWinkel", "Breite", "Höhe"},
         [](const BewBiegeform& f, double ds) {
             return Teil(f.GetMasseBuegel(ds), {2, 3, 0, 1});
         },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasseBuegel(w[2], w[3], w[0], w[1], ds); }},
        {{"Nadel"},
         {"HakenFix", "HakenWinkel", "Breite1", "Höhe", "Breite2"},
         [](const BewBiegeform& f, double ds) {
             return Teil(f.GetMasseNadel(ds), {3, 4, 0, 1, 2});
         },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasseNadel(w[2], w[3], w[4], w[0], w[1], ds); }},
        {{"11"},
         {"lA", "lB"},
         [](const BewBiegeform& f, double ds) { return f.GetMasse11(ds); },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasse11(w[0], w[1], ds); }},
        {{"15"},
         {"lA", "lB", "lC"},
         [](const BewBiegeform& f, double ds) {
             Werte w = f.GetMasse11(ds);
             w.push_back(f.GetGeometrie15()[2]);
             return w;
         },
         [](BewBiegeform& f, const Werte& w, double ds) {
             const Werte g = f.GetGeometrie15();
             f.Erzeuge15(g[0], g[1], w[2]);
             f.SetMasse15(w[0], w[1], ds);
         }},
        {{"21"},
         {"lA", "lB", "lC"},
         [](const BewBiegeform& f, double ds) { return f.GetMasse3(ds); },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasse3(w[0], w[1], w[2], ds); }},
        {{"25"},
         {"lA", "lB", "lC", "lD", "lE"},
         [](const BewBiegeform& f, double ds) {
             const Werte g = f.GetGeometrie25();
             return Masse3Mit(f, ds, {g[3], g[4]});
         },
         [](BewBiegeform& f, const Werte& w, double ds) {
             const Werte g = f.GetGeometrie25();
             f.Erzeuge25(g[0], g[1], g[2], w[3], w[4]);
             f.SetMasse3(w[0], w[1], w[2], ds);
         }},
        {{"26"},
         {"lA", "lB", "lC", "lD"},
         [](const BewBiegeform& f, double ds) { return Masse3Mit(f, ds, {f.GetGeometrie26()[3]}); },
         [](BewBiegeform& f, const Werte& w, double ds) {
             const Werte g = f.GetGeometrie26();
             f.Erzeuge26(g[0], g[1], g[2], w[3]);
             f.SetMasse3(w[0], w[1], w[2], ds);
         }},
        {{"31"},
         {"lA", "lB", "lC", "lD"},
         [](const BewBiegeform& f, double ds) { return f.GetMasse31(ds); },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasse31(w[0], w[1], w[2], w[3], ds); }},
        {{"41", "44"},
         {"lA", "lB", "lC", "lD", "lE"},
         [](const BewBiegeform& f, double ds) { return f.GetMasse41(ds); },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasse41(w[0], w[1], w[2], w[3], w[4], ds); }},
        {{"46"},
         {"lA", "lB", "lC", "lD", "lE"},
         [](const BewBiegeform& f, double ds) {
             const Werte m = f.GetMasse46(ds);
             return Werte {m[0], m[1], m[2], f.GetGeometrie46()[3], m[3]};
         },
         [](BewBiegeform& f, const Werte& w, double ds) {
             // A zero projection or slanted leg would leave the shape without its slant.
             const Werte g = f.GetGeometrie46();
             f.Erzeuge46(g[0], g[1], g[2], NichtNull(w[3]), g[4]);
             f.SetMasse46(w[0], NichtNull(w[1]), w[2], w[4], ds);
         }},
        {{"99Frosch"},
         {"lA", "lB", "lC"},
         [](const BewBiegeform& f, double ds) { return f.GetMasse3(ds); },
         [](BewBiegeform& f, const Werte& w, double ds) { f.SetMasse99Frosch(w[0], w[1], w[2], ds); }},
    };
    return tabelle;
}

const Formzeile* Zeile(const BewBiegeform& f)
{
    for (const Formzeile& z : Formtabelle())
        for (std::string_view n : z.namen)
            if (n == f.TypeName())
                return &z;
    return nullptr;
}

struct Feldart {
    const char* bezeichnung;
    const char* sub;
    const char* einheit;
};

Feldart Art(std::string_view feld)
{
    if (feld == "HakenFix")
        return {"Haken", nullptr, "cm"};
    if (feld == "HakenWinkel")
        return {"w", "H", "°"};
    if (feld.size() == 2 && feld[0] == 'l')
        return {feld.data() + 1, nullptr, "cm"};
    return {feld.data(), nullptr, "cm"};
}

}  // namespace

void UserFormFelder(Ttext& form, const BewBiegeform& f, double ds)
{
    const Formzeile* z = Zeile(f);
    if (!z)
        return;
    const Werte w = z->messen(f, ds);
    for (std::size_t i = 0; i < z->felder.size(); ++i) {
        const char* feld = z->felder[i];
        const Feldart a = Art(feld);
        form.fmtcat("<%s Bezeichnung='%s'", feld, a.bezeichnung);
        if (a.sub)
            form.fmtcat(" sub='%s'", a.sub);
        // A hook angle goes out whole: the page edits it in degrees.
        if (std::string_view(feld) == "HakenWinkel")
            form.fmtcat(" Einheit='%s'>%d</%s>", a.einheit, static_cast<int>(w[i]), feld);
        else
            form.fmtcat(" Einheit='%s'>%f</%s>", a.einheit, w[i], feld);
    }
}

void UserFormLesen(CMarkupSTL& doc, BewBiegeform& f, double ds)
{
    const Formzeile* z = Zeile(f);
    if (!z)
        return;
    Werte w;
    for (const char* feld : z->felder)
        w.push_back(FeldZahl(doc, feld));
    z->setzen(f, w, ds);
}
