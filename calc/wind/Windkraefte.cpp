// The resultant wind forces of the components of a shape, per direction and load case, with their points.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/WindToleranzen.h"

#include <cmath>
#include <map>
#include <numbers>

namespace wind {

namespace {

    double Bogen(double grad)
    {
        return grad * std::numbers::pi / 180.0;
    }
    double Sin(double grad)
    {
        return std::sin(Bogen(grad));
    }
    double Cos(double grad)
    {
        return std::cos(Bogen(grad));
    }
    double Tan(double grad)
    {
        return std::tan(Bogen(grad));
    }

    bool Enthaelt(const std::string& text, const char* teil)
    {
        return text.find(teil) != std::string::npos;
    }

    struct Punkt3 {
        double x = 0, y = 0, z = 0;
    };

    // One area of a pressure entry: the centroids of its outlines.
    struct Kraftflaeche {
        std::string Dir, Lage;
        std::vector<Punkt> Schwerpunkte;
    };

    struct Druckeintrag {
        int Lastfall = 0;
        double F = 0, Winkel = 0;
        Punkt3 Mitte;  // the last Mitte read within the zone
        std::size_t ErsteFlaeche = 0;  // the areas that follow the entry
    };

    struct Kraftbereich {
        std::string Name;
        std::vector<Druckeintrag> Druecke;
        std::vector<Kraftflaeche> Flaechen;
    };

    struct Windkraft {
        std::string Bezeichnung;
        std::vector<Kraftbereich> Bereiche;
    };

    // The Windkraft elements of every form of that name, in document order, read once.
    std::vector<Windkraft> LeseWindkraefte(XMLParser& d, GeosKontext& geos, const std::string& formName)
    {
        std::vector<Windkraft> kraefte;
        d.ResetPosition();
        if (!d.FindIntoElement("/mavrost/WLErgebnis/Ort"))
            return kraefte;
        while (d.FindElement("Form")) {
            if (d.GetAttribute("Name") != formName)
                continue;
            d.IntoElement();
            while (d.FindIntoElement("Höhe")) {
                while (d.FindElement("Windkraft")) {
                    Windkraft& wk = kraefte.emplace_back();
                    wk.Bezeichnung = d.GetAttribute("Bezeichnung");
                    d.IntoElement();
                    while (d.FindElement("Bereich")) {
                        Kraftbereich& b = wk.Bereiche.emplace_back();
                        b.Name = d.GetAttribute("Name");
                        d.IntoElement();
                        Punkt3 mitte;
                        while (d.FindElement()) {
                            const std::string tag = d.GetTagName();
                            if (tag == "Winddruck") {
                                Druckeintrag e;
                                e.Lastfall = TextToInt(d.GetAttribute("Lastfall"));
                                d.IntoElement();
                                e.F = TextToDouble(d.FindFirstElementData("F"));
                                e.Winkel = TextToDouble(d.FindFirstElementData("Winkel"));
                                d.ResetCurrentPosition();
                                if (d.FindElement("Mitte"))
                                    mitte = {TextToDouble(d.GetAttribute("x")), TextToDouble(d.GetAttribute("y")),
                                             TextToDouble(d.GetAttribute("z"))};
                                d.OutOfElement();
                                e.Mitte = mitte;
                                e.ErsteFlaeche = b.Flaechen.size();
                                b.Druecke.push_back(e);
                            } else if (tag == "Fläche") {
                                Kraftflaeche& f = b.Flaechen.emplace_back();
                                f.Dir = d.GetAttribute("Dir");
                                f.Lage = d.GetAttribute("Lage");
                                d.IntoElement();
                                while (d.FindElement("Koordinaten"))
                                    f.Schwerpunkte.push_back(geos.Schwerpunkt(geos.Polygon(Umriss(d, b.Name))));
                                d.OutOfElement();
                            }
                        }
                        d.OutOfElement();
                    }
                    d.OutOfElement();
                }
                d.OutOfElement();
            }
            d.OutOfElement();
        }
        return kraefte;
    }

    std::string Ergebnisformtyp(XMLParser& d, const std::string& formName)
    {
        std::string typ;
        d.ResetPosition();
        if (d.FindIntoElement("/mavrost/WLErgebnis/Ort"))
            while (d.FindElement("Form"))
                if (d.GetAttribute("Name") == formName)
                    typ = d.GetAttribute("Typ");
        return typ;
    }

    // The point of application of one area.
    Punkt3 Angriffspunkt(const Formwerte& f, const std::string& formName, const std::string& lage,
                         const std::string& dir, const std::string& zone, const Punkt& c, const Punkt3& mitte,
                         const std::string& ergebnisTyp)
    {
        static const std::map<std::string, std::string> kWandformen {{"Wand links", "L"},
                                                                     {"Wand vorne", "V"},
                                                                     {"Wand hinten", "H"},
                                                                     {"Wand rechts", "R"}};
        const auto wandform = kWandformen.find(formName);
        const std::string& l = wandform == kWandformen.end() ? lage : wandform->second;
        Punkt3 p {c.x, c.y, 0};
        const Punkt3 links {0, c.x, c.y}, rechts {f.d, c.x, c.y}, vorne {c.x, 0, c.y}, hinten {c.x, f.b, c.y};
        // In this order, a later rule overwriting an earlier one.
        if (dir == "0" && Enthaelt(l, "L"))
            p = links;
        if (dir == "0" && Enthaelt(l, "V"))
            p = vorne;
        if (dir == "0" && Enthaelt(l, "H"))
            p = hinten;
        if (dir == "180" && Enthaelt(l, "R"))
            p = rechts;
        if (dir == "180" && Enthaelt(l, "V"))
            p = vorne;
        if (dir == "180" && Enthaelt(l, "H"))
            p = hinten;
        if (dir == "90" && Enthaelt(l, "V"))
            p = vorne;
        if (dir == "90" && Enthaelt(l, "L"))
            p = links;
        if (dir == "90" && Enthaelt(l, "R"))
            p = rechts;
        if (dir == "270" && Enthaelt(l, "H"))
            p = hinten;
        if (dir == "270" && Enthaelt(l, "L"))
            p = links;
        if (dir == "270" && Enthaelt(l, "R"))
            p = rechts;
        if ((dir == "0" || dir == "180") && Enthaelt(l, "Wand") && formName == "Gebäude")
            p = vorne;
        if (Enthaelt(l, "D"))
            p = {c.x, c.y, WLAuswertung::getHoeheAmDach(f, l, c.x, c.y)};
        if (f.Typ == "SolarOffenerRahmen")
            p = links;
        if (f.Typ == "SolarGeschlRahmen") {
            const double a = f.Paneel.AlphaS;
            if (l == "L")
                p = links;
            else if (l == "R")
                p = {f.Paneel.d, c.x, c.y};
            else if (l == "V")
                p = vorne;
            else if (l == "H")
                p = {c.x, f.Paneel.b, c.y};
            else
                p = {Cos(a) * c.y, -c.x, f.Paneel.h + Cos(a) * c.y * Tan(a)};
        }
        if (f.Typ == "SolarFrei" && f.AlphaS > 30)
            p.z = f.hG;
        if ((ergebnisTyp == "Tonnendach" && Enthaelt(l, "D") && (zone == "K" || zone == "L" || zone == "M")) ||
            f.Typ == "SolarNichtParallel")
            p = mitte;
        return p;
    }

    double AufZehntausendstel(double v)
    {
        return std::floor(v * 10000 + 0.5) * 0.0001;
    }

    // The rules of the result form type that place a resultant.
    void Nachregeln(const Formwerte& f, const std::string& typ, const std::string& komponente, WindForce& k)
    {
        const std::string& dir = k.Dir;
        if (typ == "SolarOffenerRahmen") {
            const double l = f.Paneel.l, a = f.Paneel.AlphaD;
            k.Px = 0;
            k.Py = f.Paneel.b / 2;
            if ((dir == "0" && -45 <= a && a <= 45) || (dir == "90" && -135 < a && a < -45) ||
                (dir == "180" && (a >= 135 || a <= -135)) || (dir == "270" && 45 < a && a < 135))
                k.Pz = l / 4;
            else if ((dir == "180" && -45 <= a && a <= 45) || (dir == "270" && -135 < a && a < -45) ||
                     (dir == "0" && (a >= 135 || a <= -135)) || (dir == "90" && 45 < a && a < 135))
                k.Pz = l - l / 4;
            else
                k.Pz = l / 2;
        } else if (typ == "PultdachFrei" || typ == "FlachdachFrei") {
            if (f.Typ == "SolarNichtParallel") {
                if (dir == "0")
                    k.Pz = f.l / 4;
                if (dir == "180")
                    k.Pz = f.l - f.l / 4;
                k.Px = 0;
            } else if (f.Typ == "SolarFrei") {
                const double h = Cos(f.AlphaS) * f.l;
                if (dir == "0")
                    k.Px = h / 4;
                if (dir == "180")
                    k.Px = h - h / 4;
                k.Pz = WLAuswertung::getHoeheAmDach(f, "D", k.Px, k.Py);
            } else {
                if (std::fabs(k.Fx) < kKeineKraft) {
                    if (dir == "0")
                        k.Px = (f.Dl + f.d + f.Dr) / 4 - f.Dl;
                    if (dir == "180")
                        k.Px = f.Dr + f.d - (f.Dl + f.d + f.Dr) / 4;
                }
                if (std::fabs(k.Fy) < kKeineKraft) {
                    if (dir == "90")
                        k.Py = (f.Dv + f.b + f.Dh) / 4 - f.Dv;
                    if (dir == "270")
                        k.Py = f.Dh + f.b - (f.Dv + f.b + f.Dh) / 4;
                }
                k.Pz = WLAuswertung::getHoeheAmDach(f, "D", k.Px, k.Py);
            }
        } else if (typ == "SatteldachFrei" || typ == "TrogdachFrei") {
            if (komponente == "Dl")
                k.Px = (f.Dl + f.d1) / 2 - f.Dl;
            if (komponente == "Dr")
                k.Px = f.d2 + f.d1 + f.Dr - (f.d2 + f.Dr) / 2;
            k.Pz = WLAuswertung::getHoeheAmDach(f, komponente, k.Px, k.Py);
        }
    }

}  // namespace

double WLAuswertung::getHoeheAmDach(const Formwerte& f, const std::string& l, double x, double y)
{
    const std::string& t = f.Typ;
    if (t == "Flachdach")
        return f.hG;
    if (t == "Pultdach")
        return Tan(f.AlphaL) * x + f.hG;
    if (t == "SolarFrei")
        return Tan(f.AlphaS) * x + f.hG - Sin(f.AlphaS) * f.l / 2;
    if (t == "Satteldach" || t == "Trogdach")
        return l == "Dr" ? Tan(f.AlphaR) * (f.d - x) + f.hG : Tan(f.AlphaL) * x + f.hG;
    if (t == "Tonnendach")
        return f.hD + f.hG;
    if (t == "Walmdach") {
        if (l == "Dr")
            return Tan(f.AlphaR) * (f.d - x) + f.hG;
        if (l == "Dl")
            return Tan(f.AlphaL) * x + f.hG;
        if (l == "Dh")
            return Tan(f.AlphaW) * (f.b - y) + f.hG;
        return Tan(f.AlphaW) * y + f.hG;
    }
    return 0;
}

Kraft WLAuswertung::setFxFyFz(const Formwerte& form, const std::string& l, const std::string& zone, double F, double W,
                              const std::string& dir)
{
    const std::string& t = form.Typ;
    const bool reibung = zone == "Afr";
    const bool solarNpF = t == "SolarNichtParallel" || t == "SolarFrei";
    const bool solarRahmen = t == "SolarNichtParallel" || t == "SolarOffenerRahmen" || t == "SolarGeschlRahmen";
    const auto schraeg = [F](double grad, double vorzeichen) {
        return Kraft {vorzeichen * Sin(grad) * F, 0, Cos(grad) * F};
    };
    Kraft k;
    if (dir == "0" && reibung && (l == "Wand" || l == "V" || l == "H") && !solarNpF)
        k = {F, 0, 0};
    else if (dir == "180" && reibung && (l == "Wand" || l == "V" || l == "H") && !solarNpF)
        k = {-F, 0, 0};
    else if (reibung && t == "SolarFrei")
        k = {0, dir == "270" ? -F : F, 0};
    else if ((reibung && l == "Wand") || (!reibung && (l == "Wand" || l == "V") && !solarNpF))
        k = {0, F, 0};
    else if (!reibung && l == "H" && !solarNpF)
        k = {0, -F, 0};
    else if (dir == "90" && reibung && (l == "L" || l == "R"))
        k = {0, F, 0};
    else if (dir == "270" && reibung && (l == "L" || l == "R"))
        k = {0, -F, 0};
    else if (!reibung && l == "L")
        k = {F, 0, 0};
    else if (!reibung && l == "R")
        k = {-F, 0, 0};
    else if (reibung && (l == "D" || l == "Dl" || l == "Dr")) {
        if (dir == "0")
            k = {F, 0, 0};
        else if (dir == "90")
            k = {0, F, 0};
        else if (dir == "180")
            k = {-F, 0, 0};
        else if (dir == "270")
            k = {0, -F, 0};
    } else if (reibung && (l == "Dv" || l == "Dh"))
        k = {F, 0, 0};
    else if (t == "Flachdach")
        k = {0, 0, F};
    else if (t == "Pultdach")
        k = schraeg(form.AlphaL, 1);
    else if (t == "Satteldach" || t == "Trogdach") {
        if (l == "Dr")
            k = schraeg(form.AlphaR, -1);
        else if (l == "Dl")
            k = schraeg(form.AlphaL, 1);
    } else if (reibung && solarRahmen)
        k = {0, F, 0};
    else if (!reibung && l == "Wand" && t == "SolarFrei")
        k = schraeg(form.AlphaS, 1);
    else if ((!reibung && (solarRahmen || t == "SolarFrei")) || t == "Tonnendach")
        k = schraeg(W, 1);
    else if (t == "Vordach")
        k = {0, 0, F};
    else if (t == "Walmdach") {
        if (l == "Dr")
            k = schraeg(form.AlphaR, -1);
        else if (l == "Dl")
            k = schraeg(form.AlphaL, 1);
        else if (l == "Dv")
            k = {0, Sin(form.AlphaW) * F, Cos(form.AlphaW) * F};
        else
            k = {0, -Sin(form.AlphaW) * F, Cos(form.AlphaW) * F};
    }
    return {AufZehntausendstel(k.x), AufZehntausendstel(k.y), AufZehntausendstel(k.z)};
}

std::vector<WindForce> WLAuswertung::Gesamtwindkraft(XMLParser& dokument, const std::vector<std::string>& richtungen,
                                                     const std::vector<std::string>& komponenten,
                                                     const std::string& formName)
{
    const Formwerte form = LeseFormwerte(dokument);
    const std::string ergebnisTyp = Ergebnisformtyp(dokument, formName);
    const std::vector<Windkraft> kraefte = LeseWindkraefte(dokument, Geos(), formName);
    std::vector<WindForce> ergebnis;
    constexpr double e = kGewichtZuschlag;
    for (const std::string& r : richtungen)
        for (const std::string& c : komponenten)
            for (int pass = 0; pass < 2; ++pass) {
                // Friction only on a wall that is there and not wholly open.
                const Wandwerte* wand = form.Wand(c);
                if (pass == 0 && wand && wand->Vorhanden && (wand->Status != "Ein" || TextToDouble(wand->Daten) >= 100))
                    continue;
                for (int n = 1; n <= 2; ++n) {
                    WindForce k;
                    k.Dir = r;
                    double wx = 0, wy = 0, wz = 0, mx = 0, my = 0, mz = 0;
                    for (const Windkraft& wk : kraefte)
                        for (const Kraftbereich& b : wk.Bereiche) {
                            if ((b.Name == "Afr") != (pass == 0))
                                continue;
                            for (const Druckeintrag& d : b.Druecke) {
                                if (d.Lastfall != n)
                                    continue;
                                for (std::size_t i = d.ErsteFlaeche; i < b.Flaechen.size(); ++i) {
                                    const Kraftflaeche& fl = b.Flaechen[i];
                                    if (fl.Dir != r || !Enthaelt(fl.Lage, c.c_str()))
                                        continue;
                                    for (const Punkt& s : fl.Schwerpunkte) {
                                        const Punkt3 p =
                                            Angriffspunkt(form, formName, fl.Lage, r, b.Name, s, d.Mitte, ergebnisTyp);
                                        const Kraft f = setFxFyFz(form, fl.Lage, b.Name, d.F, d.Winkel, r);
                                        k.Fx += f.x;
                                        k.Fy += f.y;
                                        k.Fz += f.z;
                                        const double gx = (f.y + e) + (f.z + e), gy = (f.x + e) + (f.z + e),
                                                     gz = (f.x + e) + (f.y + e);
                                        wx += gx, mx += gx * p.x;
                                        wy += gy, my += gy * p.y;
                                        wz += gz, mz += gz * p.z;
                                        k.Bezeichnung = wk.Bezeichnung + " Lastfall " + std::to_string(n);
                                        k.Lastfall = n;
                                    }
                                }
                            }
                        }
                    k.Px = wx != 0 ? mx / wx : 0;
                    k.Py = wy != 0 ? my / wy : 0;
                    k.Pz = wz != 0 ? mz / wz : 0;
                    Nachregeln(form, ergebnisTyp, c, k);
                    if (k.Fx != 0 || k.Fy != 0 || k.Fz != 0) {
                        k.Name = std::string("F").append(std::to_string(ergebnis.size() + 1));
                        ergebnis.push_back(std::move(k));
                    }
                }
            }
    return ergebnis;
}

}  // namespace wind
