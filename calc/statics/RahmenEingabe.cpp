#include "calc/statics/RahmenEingabe.h"

#include "calc/sections/berQuerCreate.h"
#include "calc/statics/RahmenLastwoerter.h"
#include "calc/statics/RahmenToleranzen.h"
#include "geometry/B2dPoint.h"
#include "kernel/seh.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr int Schnittstellenfehler = 3;

// A load while it is read and distributed.
struct Rahmenlast {
    std::string Name, Stab, Typ, Art, Dir;
    Vektor3 Winkel {};
    double x = 0, Wert = 0, x2 = 0, Wert2 = 0;
    int Lage = 1;
    std::array<bool, 3> Auflager {};
};

struct Lastlisten {
    std::vector<Rahmenlast> punkt, linie;
};

Ttext T(const std::string& s)
{
    return Ttext(s.c_str());
}

// The data of the element at the end of the steps below the current element; "" when one is missing.
std::string PfadDaten(XMLParser& doc, std::initializer_list<const char*> schritte)
{
    doc.SavePosition("Test");
    doc.IntoElement();
    std::string daten;
    bool gefunden = true;
    std::size_t n = 0;
    for (const char* s : schritte) {
        doc.RestartChildSearch();
        if (!doc.FindElement(s)) {
            gefunden = false;
            break;
        }
        if (++n < schritte.size())
            doc.IntoElement();
    }
    if (gefunden)
        daten = doc.GetElementData();
    doc.RestorePosition("Test");
    return daten;
}

void LeseMaterial(XMLParser& doc, Rahmenmaterial& m)
{
    m.Name = T(doc.GetAttribute("Name"));
    doc.IntoElement();
    while (doc.FindElement("Zustand")) {
        Materialzustand z;
        z.Name = T(doc.GetAttribute("Name"));
        doc.IntoElement();
        z.E = TextToNumber(doc.FindFirstElementData("E_Modul")) * 100;
        z.Gmodul = TextToNumber(doc.FindFirstElementData("Gmean")) * 100;
        doc.OutOfElement();
        m.Zustaende.push_back(z);
    }
    doc.OutOfElement();
}

// What the frame takes from the shape of the section state at the current element: its shear areas (cm2) and the
// heights of its lowest and highest fibre in the bars' coordinates (cm); no shape, no values.
struct Querschnittsform {
    ShearAreas av;
    bool umriss = false;
    double unten = 0, oben = 0;
};

Querschnittsform Form(XMLParser& doc, const std::string& typ)
{
    const std::unique_ptr<berQuer> form(berQuerCreate(typ.c_str()));
    if (!form)
        return {};
    form->FromXML(doc);
    form->Compute();
    Querschnittsform f {form->Schubflaechen(), form->Max.y > form->Min.y, form->Min.y, form->Max.y};
    return f;
}

void LeseQuerschnitt(XMLParser& doc, Rahmenquerschnitt& q)
{
    q.Name = T(doc.GetAttribute("Name"));
    const std::string typ = doc.GetAttribute("Typ");
    const bool rund = typ == "Rund" || typ == "Rundstahl" || typ == "Rund hohl";
    doc.IntoElement();
    while (doc.FindElement("Zustand")) {
        Querschnittszustand z;
        z.Name = T(doc.GetAttribute("Name"));
        const Querschnittsform form = Form(doc, typ);
        z.Av2 = form.av.Av2 / 100;
        z.Av3 = form.av.Av3 / 100;
        doc.IntoElement();
        doc.RestartChildSearch();
        if (doc.FindElement(rund ? "d" : "h"))
            z.h = TextToDouble(doc.GetElementData()) / 10;
        z.A = TextToNumber(doc.FindFirstElementData("A")) / 100;
        z.It = TextToNumber(doc.FindFirstElementData("It")) / 10000;
        z.I2 = TextToNumber(doc.FindFirstElementData("I2")) / 10000;
        z.I3 = TextToNumber(doc.FindFirstElementData("I3")) / 10000;
        z.alf = TextToNumber(doc.FindFirstElementData("alf"));
        if (std::fabs(z.It) < rahmen::Torsionsgrenze)
            z.It = 1.0;
        z.Unten = form.umriss ? form.unten / 10 : -z.h / 2;
        z.Oben = form.umriss ? form.oben / 10 : z.h / 2;
        doc.OutOfElement();
        q.Zustaende.push_back(z);
    }
    doc.OutOfElement();
}

void LeseKnoten(XMLParser& doc, Rahmenknoten& k)
{
    k.Name = T(doc.GetAttribute("Name"));
    k.x = TextToNumber(doc.GetAttribute("x")) / 10;
    k.y = TextToNumber(doc.GetAttribute("y")) / 10;
    k.z = TextToNumber(doc.GetAttribute("z")) / 10;
    struct Feld {
        const char* freiheit;
        const char* art;
        int& wert;
    };
    const Feld felder[] = {{"Freiheit[@Dir='x']", "u", k.ux}, {"Freiheit[@Dir='x']", "r", k.rx},
                           {"Freiheit[@Dir='y']", "u", k.uy}, {"Freiheit[@Dir='y']", "r", k.ry},
                           {"Freiheit[@Dir='z']", "u", k.uz}, {"Freiheit[@Dir='z']", "r", k.rz}};
    for (const Feld& f : felder)
        f.wert = TextToInt(PfadDaten(doc, {"Def", f.freiheit, f.art}));
    k.bLinks = TextToNumber(PfadDaten(doc, {"Def", "b[@Seite='Links']"})) / 10;
    k.bRechts = TextToNumber(PfadDaten(doc, {"Def", "b[@Seite='Rechts']"})) / 10;
    k.Indirekt = PfadDaten(doc, {"Anschluss", "Art"}) == "indirekt";
    k.Gelagert = k.ux > 0 || k.uy > 0 || k.uz > 0 || k.rx > 0 || k.ry > 0 || k.rz > 0;
}

Rahmenlast LeseLast(XMLParser& doc)
{
    Rahmenlast l;
    l.Name = doc.GetAttribute("Name");
    l.Stab = doc.GetAttribute("Stab");
    l.Typ = doc.GetAttribute("Typ");
    l.Art = doc.GetAttribute("Art");
    l.Dir = doc.GetAttribute("Dir");
    // A word read otherwise would make a load act another way (an unknown Dir upwards along z).
    if (!l.Stab.empty())
        for (const RahmenLastwort& w : kRahmenLastwoerter)
            if (const std::string wert = doc.GetAttribute(w.Feld); !IstWortAus(w.Woerter, wert))
                throw std::runtime_error("Die Last " + l.Name + " hat " + w.Feld + " = '" + wert +
                                         "': erwartet eines der Wörter " + Wortliste(w.Woerter) + ".");
    doc.IntoElement();
    if (doc.FindElement("Winkel"))
        l.Winkel = {TextToDouble(doc.GetAttribute("x")), TextToDouble(doc.GetAttribute("y")),
                    TextToDouble(doc.GetAttribute("z"))};
    if (doc.FindElement("Wert")) {
        l.x = TextToDouble(doc.GetAttribute("x")) / 10;
        l.Wert = TextToDouble(doc.GetElementData());
    }
    if (l.Typ == "Linien") {
        if (doc.FindElement("Wert")) {
            l.x2 = TextToDouble(doc.GetAttribute("x")) / 10;
            l.Wert2 = TextToDouble(doc.GetElementData()) * 10;
        }
        l.Wert *= 10;
    } else if (l.Art == "M") {
        l.Wert /= 10;
    }
    doc.OutOfElement();
    return l;
}

Vektor3 Lastvektor(double wert, const std::string& dir, bool kraft)
{
    if (dir == "x")
        return {wert, 0, 0};
    if (dir == "y")
        return {0, wert, 0};
    return {0, 0, kraft && dir == "z" ? -wert : wert};
}

Vektor3 Lastrotation(const Vektor3& winkel, const Vektor3& v)
{
    const double a = winkel[0] * std::numbers::pi / 180;
    const double b = winkel[1] * std::numbers::pi / 180;
    const double c = winkel[2] * std::numbers::pi / 180;
    const Vektor3 rx {v[0], std::cos(a) * v[1] - std::sin(a) * v[2], std::sin(a) * v[1] + std::cos(a) * v[2]};
    const Vektor3 ry {std::cos(b) * rx[0] - std::sin(b) * rx[2], rx[1], std::sin(b) * rx[0] + std::cos(b) * rx[2]};
    return {std::cos(c) * ry[0] + std::sin(c) * ry[1], -std::sin(c) * ry[0] + std::cos(c) * ry[1], ry[2]};
}

Vektor3 Gedreht(const Rahmenlast& l, double wert, bool kraft)
{
    return Lastrotation(l.Winkel, Lastvektor(wert, l.Dir, kraft));
}

Linienlast ErzeugeLinienlast(const Rahmenlast& l)
{
    Linienlast ll;
    ll.Name = T(l.Name);
    ll.x1 = l.x;
    ll.x2 = l.x2;
    ll.Anfang = Gedreht(l, l.Wert, true);
    ll.Ende = Gedreht(l, l.Wert2, true);
    return ll;
}

Punktlast ErzeugePunktlast(const Rahmenlast& l)
{
    Punktlast p;
    p.Name = T(l.Name);
    p.Kraft = l.Art == "M" ? 0 : 1;
    p.Lage = l.Lage;
    p.Auflager = l.Auflager;
    p.x = l.x;
    p.Komponenten = Gedreht(l, l.Wert, p.Kraft == 1);
    return p;
}

int MaterialNummer(const RahmenModell& m, const std::string& name)
{
    int nummer = 0;
    for (const Rahmenmaterial& mat : m.Materialien)
        if (mat.Name == name.c_str())
            nummer = mat.Nummer;
    return nummer;
}

int QuerschnittNummer(const RahmenModell& m, const std::string& name)
{
    for (const Rahmenquerschnitt& q : m.Querschnitte)
        if (q.Name == name.c_str())
            return q.Nummer;
    return 0;
}

void Querschnittseintrag(const RahmenModell& m, Station& st, const std::string& material,
                         const std::string& querschnitt, double verdrehung)
{
    const int mat = MaterialNummer(m, material), qs = QuerschnittNummer(m, querschnitt);
    if (mat == 0 || qs == 0)
        throw SEH_TYPE {Schnittstellenfehler};
    st.Querschnittsfolge.push_back({mat, qs, verdrehung});
}

// The effective depth at the current `Pos` from its longitudinal bars (z in cm) and the section's lowest and highest
// fibre (dm): the bars below mid-depth from the top fibre, those above from the bottom one, each face's mean weighted
// by area (plain where no bar gives one); the smaller of the two faces, 0 without bars.
double Nutzhoehe(XMLParser& doc, const Querschnittszustand& q)
{
    struct Seite {
        double flaeche = 0, moment = 0, summe = 0;
        int anzahl = 0;
        double Tiefe() const { return flaeche > 0 ? moment / flaeche : summe / anzahl; }
    } unten, oben;
    const double mitte = (q.Unten + q.Oben) / 2;
    doc.SavePosition("Nutzhoehe");
    doc.IntoElement();
    doc.RestartChildSearch();
    while (doc.FindElementWhere("Bewehrungen", "Name", "Gesamt")) {
        doc.IntoElement();
        while (doc.FindElement("Bewehrung")) {
            doc.IntoElement();
            while (doc.FindElementWhere("Eisen", "Dir", "x")) {
                const double z = TextToDouble(PfadDaten(doc, {"Koord", "z"})) / 10;
                const double as = std::max(0.0, TextToDouble(PfadDaten(doc, {"As"})));
                const bool unterhalb = z < mitte;
                Seite& s = unterhalb ? unten : oben;
                const double tiefe = unterhalb ? q.Oben - z : z - q.Unten;
                s.flaeche += as;
                s.moment += as * tiefe;
                s.summe += tiefe;
                ++s.anzahl;
            }
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    doc.RestorePosition("Nutzhoehe");
    double d = 0;
    for (const Seite* s : {&unten, &oben})
        if (s->anzahl > 0)
            d = d > 0 ? std::min(d, s->Tiefe()) : s->Tiefe();
    return d;
}

Station LeseStation(XMLParser& doc, const RahmenModell& m, const std::string& material, std::string querschnitt,
                    double verdrehung)
{
    Station st;
    st.Name = T(doc.GetAttribute("Name"));
    st.x = TextToDouble(doc.GetAttribute("x")) / 10;
    st.Typ = T(doc.GetAttribute("Typ"));
    if (const std::string q = doc.GetAttribute("Querschnitt"); !q.empty())
        querschnitt = q;
    doc.IntoElement();
    while (doc.FindElement("Seite")) {
        const std::string seite = doc.GetAttribute("Querschnitt");
        Querschnittseintrag(m, st, material, seite.empty() ? querschnitt : seite, verdrehung);
    }
    doc.OutOfElement();
    if (st.Querschnittsfolge.empty())
        Querschnittseintrag(m, st, material, querschnitt, verdrehung);
    const auto& zustaende = m.Querschnitte[st.Querschnittsfolge.front().Querschnitt - 1].Zustaende;
    if (!zustaende.empty())
        st.d = Nutzhoehe(doc, zustaende.front());
    return st;
}

int KnotenNummer(const RahmenModell& m, const std::string& name)
{
    int nummer = 0;
    for (const Rahmenknoten& k : m.Knoten)
        if (k.Name == name.c_str())
            nummer = k.Nummer;
    return nummer;
}

struct Vorgaben {
    std::string material, querschnitt;
    double verdrehung = 0;
};

void ProjiziereAuflagerbreiten(Rahmenstab& stab, RahmenModell& m, double c, bool gewendet)
{
    double& anfang = Auflagerbreite(m.KnotenNr(stab.Startknoten), true, gewendet);
    double& ende = Auflagerbreite(m.KnotenNr(stab.Endknoten), false, gewendet);
    if (c >= rahmen::Projektionsgrenze) {
        anfang /= c;
        ende /= c;
    }
    for (double* b : {&anfang, &ende})
        if (std::fabs(*b) >= rahmen::Lastgrenze && *b < stab.Toleranz)
            *b = stab.Toleranz;
}

void LeseStab(XMLParser& doc, RahmenModell& m, const Vorgaben& vorgabe, const Lastlisten& lasten)
{
    Rahmenstab stab;
    const std::string name = doc.GetAttribute("Name");
    stab.Name = T(name);
    Vorgaben v = vorgabe;
    if (const std::string s = doc.GetAttribute("Material"); !s.empty())
        v.material = s;
    if (const std::string s = doc.GetAttribute("Querschnitt"); !s.empty())
        v.querschnitt = s;
    if (const std::string s = doc.GetAttribute("Verdrehung"); !s.empty())
        v.verdrehung = TextToNumber(s);
    doc.ResetChildPosition();
    const std::string start = doc.FindChildElement("Startknoten") ? doc.GetChildElementData() : std::string();
    doc.ResetChildPosition();
    const std::string ende = doc.FindChildElement("Endknoten") ? doc.GetChildElementData() : std::string();
    stab.Startknoten = KnotenNummer(m, start);
    stab.Endknoten = KnotenNummer(m, ende);
    // No geometry without both end nodes.
    if (stab.Startknoten == 0 || stab.Endknoten == 0)
        throw SEH_TYPE {Schnittstellenfehler};
    const Rahmenknoten& a = m.KnotenNr(stab.Startknoten);
    const Rahmenknoten& e = m.KnotenNr(stab.Endknoten);
    const double dx = e.x - a.x, dy = e.y - a.y, dz = e.z - a.z;
    // The results are post-processed in the x-z plane; other members would get wrong local axes.
    if (std::fabs(dy) > rahmen::Ebenengrenze)
        throw std::runtime_error("Der Stab " + name +
                                 " verläuft nicht in der x-z-Ebene: die Rahmenstatik berechnet nur ebene Rahmen.");
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    ProjiziereAuflagerbreiten(stab, m, std::fabs(std::cos(B2dVectorAngle({dx, dz}))), Gewendet(dx, dz, l));
    const std::array<bool, 3> startU {a.ux != 0, a.uy != 0, a.uz != 0}, startR {a.rx != 0, a.ry != 0, a.rz != 0};
    const std::array<bool, 3> endeU {e.ux != 0, e.uy != 0, e.uz != 0}, endeR {e.rx != 0, e.ry != 0, e.rz != 0};

    doc.IntoElement();
    while (doc.FindElement("Pos"))
        stab.Stationen.push_back(LeseStation(doc, m, v.material, v.querschnitt, v.verdrehung));
    doc.OutOfElement();

    for (const Rahmenlast& last : lasten.linie)
        if (last.Stab == name)
            stab.Linienlasten.push_back(ErzeugeLinienlast(last));
    for (Rahmenlast last : lasten.punkt)
        if (last.Stab == name) {
            const bool kraft = last.Art == "F";
            if (std::fabs(last.x) < stab.Toleranz) {
                last.Lage = 0;
                last.Auflager = kraft ? startU : startR;
            } else if (std::fabs(last.x - l) < stab.Toleranz) {
                last.Lage = 2;
                last.Auflager = kraft ? endeU : endeR;
            }
            stab.Punktlasten.push_back(ErzeugePunktlast(last));
        }
    m.Staebe.push_back(stab);
}

// Calls lesen for every child of that name of the element at the path.
template <class F> void Fuer(XMLParser& doc, const char* pfad, const char* kind, F&& lesen)
{
    if (!doc.FindElement(pfad))
        return;
    doc.IntoElement();
    while (doc.FindElement(kind))
        lesen();
    doc.OutOfElement();
}

bool Querkraftreduktion(XMLParser& doc)
{
    if (!doc.FindElement("/mavrost/Lastfälle"))
        return false;
    doc.IntoElement();
    bool an = false;
    if (doc.FindElement("Kombinationen")) {
        doc.IntoElement();
        while (!an && doc.FindElement("Zustand")) {
            doc.IntoElement();
            while (!an && doc.FindElement("Kombination"))
                an = doc.GetAttribute("Querkraftreduktion") == "Ein";
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    doc.OutOfElement();
    return an;
}

}  // namespace

void LeseRahmen(XMLParser& ablauf, XMLParser& doc, RahmenModell& m)
{
    m.NurEinzellasten = ablauf.FindElement("/mavrost/Statik[@Querkraftsreduktion='Einzellasten']");
    m.Momentenausrundung = ablauf.FindElement("/mavrost/Statik[@Momentenausrundung='Ein']");
    m.EC2Nachweis = ablauf.FindElement("/mavrost/Nachweise[@Name='EC2']") ||
        ablauf.FindElement("/mavrost/Wahldaten[@NachweisNorm='EC2']");
    m.Querkraftreduktion = Querkraftreduktion(doc);
    Fuer(doc, "/mavrost/Zustände", "Zustand", [&] { m.Zustaende.push_back(T(doc.GetAttribute("Name"))); });
    Fuer(doc, "/mavrost/Materialien", "Material", [&] {
        Rahmenmaterial mat;
        mat.Nummer = static_cast<int>(m.Materialien.size()) + 1;
        LeseMaterial(doc, mat);
        m.Materialien.push_back(mat);
    });
    Fuer(doc, "/mavrost/Querschnitte", "Querschnitt", [&] {
        Rahmenquerschnitt q;
        q.Nummer = static_cast<int>(m.Querschnitte.size()) + 1;
        LeseQuerschnitt(doc, q);
        m.Querschnitte.push_back(q);
    });
    Fuer(doc, "/mavrost/Knoten", "Knoten", [&] {
        Rahmenknoten k;
        k.Nummer = static_cast<int>(m.Knoten.size()) + 1;
        LeseKnoten(doc, k);
        m.Knoten.push_back(k);
    });
    // A frame needs nodes; without them no member can be formed.
    if (m.Knoten.empty())
        throw SEH_TYPE {Schnittstellenfehler};
    Lastlisten lasten;
    // A line load from -q to +q has no resultant but bends the member: its values, not their mean, tell a load of
    // none.
    Fuer(doc, "/mavrost/Lasten", "Last", [&] {
        const Rahmenlast l = LeseLast(doc);
        if (l.Typ == "Punkt") {
            if (std::fabs(l.Wert) >= rahmen::Lastgrenze || std::fabs(l.Wert2) >= rahmen::Lastgrenze)
                lasten.punkt.push_back(l);
        } else if (std::max(std::fabs(l.Wert), std::fabs(l.Wert2)) * std::fabs(l.x2 - l.x) >= rahmen::Lastgrenze) {
            lasten.linie.push_back(l);
        }
    });
    Vorgaben vorgabe;
    if (doc.FindElement("/mavrost/Stäbe")) {
        vorgabe.material = doc.GetAttribute("Material");
        vorgabe.querschnitt = doc.GetAttribute("Querschnitt");
        vorgabe.verdrehung = TextToNumber(doc.GetAttribute("Verdrehung"));
    }
    Fuer(doc, "/mavrost/Stäbe", "Stab", [&] { LeseStab(doc, m, vorgabe, lasten); });
}
