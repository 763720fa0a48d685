/*
 * Turns the layer build-up stored in the XML document into the section values of a cross-laminated
 * member. Set_Aufbau reads layers and material, takes the gross figures from the full build-up and
 * only then strips the outer cross layers. Berechnen works on what is left: it joins and strips
 * again, finds the centroid of each direction, sums the net values and last derives the effective
 * stiffness by a method chosen from the layer count. Both change schichten in place, so Set_Aufbau
 * has to come first, and Fehlt judges the result of that reading.
 */
#include "calc/ec5/member/BSPQuerschnitt.h"

#include "geometry/NumericSolvers.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// Exactly 90 counts as a cross layer; any other angle is treated as load-bearing along the span.
bool Quer(const BSPSchicht& s)
{
    return s.orientierung == 90;
}

// A and Ieigen are derived from b and t, so this must run again whenever a thickness changes, as
// Verbinden does.
void Querschnittswerte(BSPSchicht& s)
{
    s.A = s.b * s.t;
    s.Ieigen = s.b * s.t * s.t * s.t / 12;
}

// Neighbouring layers of one orientation as one; true when any were joined.
bool Verbinden(std::vector<BSPSchicht>& schichten)
{
    std::vector<BSPSchicht> gruppen;
    for (const BSPSchicht& s : schichten) {
        // A joined group keeps b, E and Gr of its first layer. Its z and e are not updated, so the
        // caller has to run Hoehenlagen afterwards.
        if (!gruppen.empty() && gruppen.back().orientierung == s.orientierung) {
            gruppen.back().t += s.t;
            Querschnittswerte(gruppen.back());
        } else {
            gruppen.push_back(s);
        }
    }
    // Compared before the move, because gruppen has no dependable size after it.
    const bool verbunden = gruppen.size() != schichten.size();
    schichten = std::move(gruppen);
    return verbunden;
}

void Hoehenlagen(std::vector<BSPSchicht>& schichten)
{
    double oben = 0;
    for (BSPSchicht& s : schichten) {
        s.z = oben + s.t / 2;
        oben += s.t;
    }
}

// Outer cross layers carry nothing in the span direction; true when the top one went.
bool AussenQuerEntfernen(std::vector<BSPSchicht>& schichten)
{
    // At most one layer goes per face, so two neighbouring outer cross layers disappear together
    // only if Verbinden has joined them first.
    const bool oben = !schichten.empty() && Quer(schichten.front());
    if (oben)
        schichten.erase(schichten.begin());
    // Checked for empty again, since a lone cross layer has already been erased as the top one.
    if (!schichten.empty() && Quer(schichten.back()))
        schichten.pop_back();
    return oben;
}

// A direction without layers has zero area and stiffness; its centroid and section modulus become
// 0 here instead of NaN.
double Quotient(double z, double n)
{
    return n == 0 ? 0 : z / n;
}

// Load-bearing and cross layers in turn, from a load-bearing one to a load-bearing one.
bool Abwechselnd(const std::vector<BSPSchicht>& schichten)
{
    for (size_t i = 0; i < schichten.size(); ++i)
        if (Quer(schichten[i]) != (i % 2 == 1))
            return false;
    // The odd count makes the last layer a load-bearing one and also rejects an empty build-up.
    return schichten.size() % 2 == 1;
}

// The composite factor of a layer over a cross layer of thickness t; a
// cross layer without shear stiffness joins nothing.
double Verbundfaktor(double c, double t, double bGr)
{
    // The factor runs from 0 (loose layers) to 1 (rigid joint): c * t equal to bGr gives 0.5, and
    // an infinite c gives 0.
    return bGr <= 0 ? 0 : 1 / (1 + c * t / bGr);
}

// Looks up one child and puts the position back, so callers can read children in any order without
// disturbing their own loop. A missing child yields an empty text.
std::string Daten(XMLParser& doc, const char* name)
{
    doc.SavePosition("tmpBSPDaten");
    std::string text;
    if (doc.FindElement(name))
        text = doc.GetElementData();
    doc.RestorePosition("tmpBSPDaten");
    return text;
}

// The material a member names that names this section, inherited down the member tree as the
// section is; empty when no member names the section.
std::string MaterialDesQuerschnitts(XMLParser& doc, const std::string& querschnitt)
{
    std::string gefunden;
    // q and m are passed by value, so a member hands its section and material down to its children
    // but not to its siblings. The lambda receives itself as selbst in order to recurse, and
    // tiefer steps through kEbenen until the nullptr.
    const auto ebene = [&](auto&& selbst, const char* const* tiefer, std::string q, std::string m) -> void {
        if (!doc.GetAttribute("Querschnitt").empty())
            q = doc.GetAttribute("Querschnitt");
        if (!doc.GetAttribute("Material").empty())
            m = doc.GetAttribute("Material");
        // The first match in document order ends the search. A member with the right section but
        // no material yet is searched further down.
        if (q == querschnitt && !m.empty()) {
            gefunden = m;
            return;
        }
        if (!*tiefer || !doc.IntoElement())
            return;
        while (gefunden.empty() && doc.FindElement(*tiefer))
            selbst(selbst, tiefer + 1, q, m);
        doc.OutOfElement();
    };
    static const char* const kEbenen[] = {"Stab", "Pos", "Seite", nullptr};
    doc.SavePosition("tmpBSPStaebe");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Stäbe"))
        ebene(ebene, kEbenen, {}, {});
    doc.RestorePosition("tmpBSPStaebe");
    return gefunden;
}

}  // namespace

// Layers are appended and dicke, tMax and tMin build on their present values, so this expects a
// freshly constructed object.
void BSPQuerschnitt::Set_Aufbau(XMLParser& doc, const Ttext& querschnitt, const Ttext& zustand)
{
    doc.SavePosition("Set_Aufbau");
    belastungsart = "längs";
    double e = 0;
    double gr = 0;
    const std::string material = MaterialDesQuerschnitts(doc, static_cast<const char*>(querschnitt));
    materialGefunden = false;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Materialien") && doc.IntoElement()) {
        while (doc.FindElement("Material")) {
            if (!material.empty() && doc.GetAttribute("Name") != material)
                continue;
            doc.SavePosition("tmpBSPMaterial");
            if (doc.IntoElement() && doc.FindElementWhere("Zustand", "Name", static_cast<const char*>(zustand)) &&
                doc.IntoElement()) {
                e = TextToDouble(Daten(doc, "E_Modul"));
                gr = TextToDouble(Daten(doc, "Grmean"));
                materialGefunden = true;
                grGelesen = gr;
            }
            doc.RestorePosition("tmpBSPMaterial");
        }
    }
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", static_cast<const char*>(querschnitt))) {
        typ = belastungstyp = doc.GetAttribute("Typ").c_str();
        doc.IntoElement();
        if (doc.FindElementWhere("Zustand", "Name", static_cast<const char*>(zustand)) && doc.IntoElement()) {
            doc.SavePosition("tmpBSPZustand");
            b = TextToDouble(Daten(doc, "b"));
            while (doc.FindElement("Schicht")) {
                doc.IntoElement();
                BSPSchicht s;
                s.orientierung = static_cast<int>(TextToDouble(Daten(doc, "Orientierung")));
                // Converts to the cm used throughout: a stored 40 becomes 4.
                s.t = TextToDouble(Daten(doc, "Höhe")) / 10;
                doc.OutOfElement();
                // Layers without thickness are dropped, which keeps 0 free as the "not set yet"
                // mark of tMin below and avoids division by zero later. The element has already
                // been left, so the loop can go on.
                if (s.t == 0)
                    continue;
                s.b = b;
                s.E = e;
                s.Gr = gr;
                Querschnittswerte(s);
                schichten.push_back(s);
            }
            // Back to the start of the state, so that Beflammung is found wherever it stands
            // relative to the layers.
            doc.RestorePosition("tmpBSPZustand");
            if (doc.FindElement("Beflammung") && doc.IntoElement()) {
                beflammungOben = Daten(doc, "Oben") == "Ein";
                beflammungUnten = Daten(doc, "Unten") == "Ein";
            }
        }
    }
    doc.RestorePosition("Set_Aufbau");

    for (const BSPSchicht& s : schichten) {
        if (Quer(s))
            maxQDicke = std::max(maxQDicke, s.t);
        tMax = std::max(tMax, s.t);
        tMin = tMin == 0 ? s.t : std::min(tMin, s.t);
        dicke += s.t;
        if (!Quer(s))
            E0 = std::max(E0, s.E);
    }
    // Joined in a copy, so schichten keeps its single layers. Thicknesses 3, 3, 2, 3 at 0, 0, 90,
    // 0 degrees give anzahl 3 and maxDickeFv0k 6.
    std::vector<BSPSchicht> gruppen = schichten;
    Verbinden(gruppen);
    anzahl = static_cast<int>(gruppen.size());
    for (const BSPSchicht& g : gruppen)
        maxDickeFv0k = std::max(maxDickeFv0k, g.t);
    if (b != 0) {
        const double v = dicke / b;
        // Torsion constant of the full rectangle, reduced by 0.65. With dicke 10 and b 100, v is
        // 0.1 and the result about 20300 cm⁴.
        Itclt = 0.65 * (1 - 0.63 * v + 0.052 * std::pow(v, 5)) * dicke * dicke * dicke * b / 3;
    }
    AussenQuerEntfernen(schichten);
    Hoehenlagen(schichten);
}

void BSPQuerschnitt::Berechnen(double lref)
{
    // Joining comes before stripping so that a whole outer cross group is removed at once.
    if (Verbinden(schichten))
        Hoehenlagen(schichten);
    E0 = 0;
    for (const BSPSchicht& s : schichten)
        if (!Quer(s))
            E0 = std::max(E0, s.E);
    // h and t1 are taken before stripping, because zs0 further down needs the outer layers as
    // well.
    const double h = std::accumulate(schichten.begin(), schichten.end(), 0.0,
                                     [](double summe, const BSPSchicht& s) { return summe + s.t; });
    const double t1 = schichten.empty() ? 0 : schichten.front().t;
    const bool obenEntfernt = AussenQuerEntfernen(schichten);
    Hoehenlagen(schichten);
    hNetto = 0;
    double s0 = 0, s0z = 0, s90 = 0, s90z = 0;
    // Weights each layer by its modulus relative to the stiffest load-bearing one. Without such a
    // layer E0 is 0 and the weighted sums vanish.
    const auto w = [this](const BSPSchicht& s) { return Quotient(s.E, E0); };
    for (const BSPSchicht& s : schichten) {
        hNetto += s.t;
        (Quer(s) ? s90 : s0) += w(s) * s.A;
        (Quer(s) ? s90z : s0z) += w(s) * s.A * s.z;
    }
    zs0Rand = Quotient(s0z, s0);
    d0Unten = hNetto - std::abs(zs0Rand);
    zs90 = Quotient(s90z, s90);
    const double obenGruppe = schichten.empty() ? 0 : schichten.front().t;
    const double untenGruppe = schichten.empty() ? 0 : schichten.back().t;
    // The edge distances of the cross direction exclude the outermost groups, which run along the
    // span. Three layers of 3 cm give zs90 4.5 and 1.5 on both sides, half the middle layer.
    d90Oben = zs90 - obenGruppe;
    d90Unten = hNetto - std::abs(zs90) - untenGruppe;

    // Every net value from nothing: the cross layers count once.
    A_0_net = A_90_net = I2_0_net = I2_90_net = t0Summe = t90Summe = S_0_R_net = S_90_R_net = 0;
    for (BSPSchicht& s : schichten) {
        const bool quer = Quer(s);
        s.e = s.z - (quer ? zs90 : zs0Rand);
        (quer ? A_90_net : A_0_net) += w(s) * s.A;
        (quer ? I2_90_net : I2_0_net) += w(s) * s.A * s.e * s.e + w(s) * s.Ieigen;
        (quer ? t90Summe : t0Summe) += s.t;
        // Only layers centred below the centroid enter the static moment; one lying on it adds
        // nothing.
        if (s.e > 0)
            (quer ? S_90_R_net : S_0_R_net) += std::abs(s.e) * w(s) * s.A;
    }
    W2_0_net = Quotient(I2_0_net, std::max(std::abs(d0Unten), std::abs(zs0Rand)));
    W2_90_net = Quotient(I2_90_net, std::max(std::abs(d90Unten), std::abs(d90Oben)));
    W3_0_net = b * b * t0Summe / 6;
    W3_90_net = b * b * t90Summe / 6;
    I3_0_net = b * b * b * t0Summe / 12;
    I3_90_net = b * b * b * t90Summe / 12;

    zs0 = zs0Rand;
    // With fire on one face alone, zs0 is measured from the opposite face, including a top layer
    // stripped in this call. Fire from above on 2 (cross), 3, 3, 3 gives 4.5 + 2 = 6.5, then 11 -
    // 6.5 = 4.5 from below. Otherwise it stays zs0Rand.
    if (beflammungOben && !beflammungUnten) {
        if (obenEntfernt)
            zs0 += t1;
        zs0 = h - zs0;
    } else if (beflammungUnten && !beflammungOben && obenEntfernt) {
        zs0 += t1;
    }
    l2_0_ref = lref;

    const size_t n = schichten.size();
    const auto c = [&](size_t j) {
        // Without a reference length the infinite value drives Verbundfaktor to 0, so three or
        // five layers act without composite action.
        return lref <= 0 ? INFINITY : kPi * kPi * schichten[j].E * schichten[j].A / (lref * lref);
    };
    const auto eigen = [this](size_t j) { return b * std::pow(schichten[j].t, 3) / 12; };
    const auto ea = [&](size_t j) { return w(schichten[j]) * schichten[j].A; };
    bool berechnet = true;
    I_0_ef = 0;
    if (n == 1 && !Quer(schichten[0])) {
        I_0_ef = eigen(0);
    } else if (n == 3 && !Quer(schichten[0])) {
        const double g1 = Verbundfaktor(c(0), schichten[1].t, b * schichten[1].Gr);
        const double l = schichten[0].t / 2 + schichten[1].t + schichten[2].t / 2;
        // The bottom layer is the reference with factor 1 and the top one is reduced by g1, which
        // moves the centroid downwards. For three equal 3 cm layers l is 6; g1 = 0.5 gives a3 = 2
        // and a1 = 4.
        const double a3 = Quotient(l * g1 * ea(0), g1 * ea(0) + ea(2));
        const double a1 = l - a3;
        I_0_ef = ea(2) * a3 * a3 + g1 * ea(0) * a1 * a1 + eigen(0) + eigen(2);
    } else if (n == 5 && !Quer(schichten[0])) {
        // The middle layer is the reference and is taken to lie on the centroid, so it adds only
        // its own inertia. One factor, from the top layer and the first cross layer, serves both
        // outer layers, which presumes a symmetrical build-up.
        const double g = Verbundfaktor(c(0), schichten[1].t, b * schichten[1].Gr);
        const double a1 = schichten[0].e;
        const double a5 = schichten[4].e;
        I_0_ef = g * (ea(0) * a1 * a1 + ea(4) * a5 * a5) + eigen(0) + eigen(2) + eigen(4);
    } else if (n >= 7 && Abwechselnd(schichten)) {
        // Each 0° layer j coupled to its neighbours through the cross layers between, solved for γ_j·a_j so
        // that a layer on the centroid (a_j = 0) keeps the system regular.
        const size_t m = (n + 1) / 2;
        const auto a = [&](size_t j) { return schichten[2 * j].e; };
        const auto k = [&](size_t j) { return schichten[2 * j + 1].Gr * b / schichten[2 * j + 1].t; };
        // One row per load-bearing layer, with the right-hand side in the extra last column; seven
        // layers give four rows of five.
        std::vector<std::vector<double>> zeilen(m, std::vector<double>(m + 1, 0.0));
        for (size_t j = 0; j < m; ++j) {
            std::vector<double>& z = zeilen[j];
            z[j] = c(2 * j);
            if (j > 0) {
                z[j - 1] = -k(j - 1);
                z[j] += k(j - 1);
                z[m] += std::abs(a(j) - a(j - 1)) * k(j - 1);
            }
            if (j + 1 < m) {
                z[j + 1] = -k(j);
                z[j] += k(j);
                z[m] -= std::abs(a(j + 1) - a(j)) * k(j);
            }
        }
        const std::optional<std::vector<double>> gammaA = GaussSolve(zeilen);
        berechnet = gammaA.has_value();
        // The unknowns already contain one lever arm, so a(j) is multiplied in just once more.
        for (size_t j = 0; berechnet && j < m; ++j)
            I_0_ef += (*gammaA)[j] * ea(2 * j) * a(j) + eigen(2 * j);
    } else {
        berechnet = false;
    }
    // If no branch applied or the system had no solution, both radii keep their previous values, 0
    // at first.
    if (berechnet && A_0_net > 0) {
        i2_0_ef = std::sqrt(I_0_ef / A_0_net);
        i3_0_net = std::sqrt(I3_0_net / A_0_net);
    }
    hErs = hNetto;
    bErs = typ == "BSP_Platte" ? 100.0 : b;
}

// The reasons are tested in order and the first that applies is returned. It relies on the values
// left by Set_Aufbau.
std::string BSPQuerschnitt::Fehlt() const
{
    if (b <= 0)
        return "Breite 0";
    if (std::none_of(schichten.begin(), schichten.end(), [](const BSPSchicht& s) { return !Quer(s); }))
        return "keine tragende Schicht in Spannrichtung";
    if (!materialGefunden || grGelesen <= 0)
        return "das Material der Schichten hat keinen Rollschubmodul Grmean";
    return {};
}
