#include "calc/ec3/SteelSectionData.h"

#include "calc/ec3/Querschnittswerte.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <utility>

namespace {

struct Art {
    const char* typ;
    int gruppe;
    int art;
    int kaltArt;  // hollow sections: the kind when cold formed
};

// "Sonderform" (group 11) is told apart by its first state: 25 closed, 26 open.
const Art kArten[] = {
    {"I-Form", 1, 1, 1},           {"Schmale I-Form", 1, 22, 22},        {"Quadrat hohl", 6, 10, 13},
    {"Rechteck hohl", 6, 11, 14},  {"Rechteck liegend", 6, 11, 14},      {"Rund hohl", 7, 12, 15},
    {"1/2-I-Form", 2, 3, 3},       {"Schmale 1/2-I-Form", 2, 23, 23},    {"T-Form", 2, 2, 2},
    {"U-Form", 3, 4, 4},           {"U-Form kaltv.", 3, 5, 5},           {"C-Form", 4, 16, 16},
    {"C-Form kaltv.", 4, 17, 17},  {"L-Form gleich.", 5, 6, 6},          {"L-Form gleich. kaltv.", 5, 8, 8},
    {"L-Form ungleich.", 5, 7, 7}, {"L-Form ungleich. kaltv.", 5, 9, 9}, {"Vierkantstahl", 9, 19, 19},
    {"Rundstahl", 9, 20, 20},      {"Flachstahl", 10, 21, 21},           {"Sonderform", 11, 25, 26},
};

// The data of the first child of that name of the element the document stands in; "" when absent.
class Kinder {
public:
    explicit Kinder(XMLParser& doc) : doc_(doc) { }
    std::string Text(const char* name) { return doc_.FindFirstElementData(name); }
    double Wert(const char* name) { return TextToDouble(Text(name)); }
    int Ganz(const char* name) { return TextToInt(Text(name)); }

private:
    XMLParser& doc_;
};

int Linie(const std::string& buchstaben)
{
    static const char* const kLinien[] = {"a0", "a", "b", "c"};
    for (int i = 0; i < 4; ++i)
        if (buchstaben == kLinien[i])
            return i;
    return 4;
}

// Kinds 25, 26: the values a free form states itself.
void Sonderform(SteelSectionData& q, Kinder& z)
{
    const bool alu = q.Werkstoff == Metall::Aluminium;
    q.W2 = z.Wert("W2"), q.W3 = z.Wert("W3");
    (alu ? q.ASteg : q.Av3) = z.Wert("Av3");
    (alu ? q.AFlansch : q.Av2) = z.Wert("Av2");
    q.c2 = z.Wert("c2"), q.t2 = z.Wert("t2"), q.c3 = z.Wert("c3"), q.t3 = z.Wert("t3");
    if (q.c2 != 0 && q.t2 != 0)
        q.c2t2 = q.c2 / q.t2;
    if (q.c3 != 0 && q.t3 != 0)
        q.c3t3 = q.c3 / q.t3;
    q.ksly = Linie(z.Text("ksl2"));
    q.kslz = Linie(z.Text("ksl3"));
    const std::string qk4 = z.Text("QK4");
    if (!qk4.empty())
        q.QK4 = qk4.c_str();
    if (qk4 == "Ja")
        q.Aeff = z.Wert("Aeff"), q.Weff2 = z.Wert("Weff2"), q.Weff3 = z.Wert("Weff3");
}

// The dimensions by kind; false for a kind that has none to read.
bool Masse(SteelSectionData& q, Kinder& z)
{
    switch (q.Querschnittsart) {
    case 1:
    case 22:
    case 3:
    case 23:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r = z.Wert("r");
        q.r1 = z.Wert("r1");
        if (q.Querschnittsart == 3 || q.Querschnittsart == 23)
            q.ey = z.Wert("ey");
        q.tfr = q.r + q.tf;
        return true;
    case 2:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r1 = q.tw;
        q.r2 = z.Wert("r2"), q.r3 = z.Wert("r3"), q.ey = z.Wert("ey");
        q.tfr = q.r1 + q.tf;
        return true;
    case 4:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r = q.tf;
        q.r1 = z.Wert("r1"), q.ez = z.Wert("ez");
        q.tSchub2 = q.tw, q.tSchub3 = q.tf, q.tfr = q.r1 + q.tf;
        return true;
    case 5:
    case 17:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = q.tf = z.Wert("s");
        q.r = q.Querschnittsart == 17 ? q.tw : z.Wert("r");
        q.ez = z.Wert("ez");
        q.tSchub2 = q.tw, q.tSchub3 = q.tf, q.tfr = q.r + q.tf;
        return true;
    case 6:
    case 7:
    case 8:
    case 9: {
        const bool gleich = q.Querschnittsart == 6 || q.Querschnittsart == 8;
        q.h = z.Wert("h"), q.b = gleich ? q.h : z.Wert("b");
        q.sSchenkel = q.tw = q.tf = z.Wert("s");
        if (q.Querschnittsart <= 7)
            q.r1 = z.Wert("r1"), q.r2 = z.Wert("r2"), q.tfr = q.r1 + q.sSchenkel;
        else
            q.r = z.Wert("r"), q.tfr = q.r + q.sSchenkel;
        q.ey = z.Wert("ey"), q.ez = z.Wert("ez");
        return true;
    }
    case 10:
    case 13:
        q.hAussen = z.Wert("b"), q.tWand = z.Wert("s"), q.r = z.Wert("r");
        return true;
    case 11:
    case 14:
        q.hAussen = z.Wert("h"), q.b = z.Wert("b"), q.tWand = z.Wert("s"), q.r = z.Wert("r");
        return true;
    case 12:
    case 15:
        q.d = z.Wert("d"), q.tWand = z.Wert("s");
        return true;
    case 18:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r2 = z.Wert("r2");
        q.tfr = z.Wert("c"), q.tSchub2 = q.tw;
        return true;
    case 19:
        q.hAussen = z.Wert("b");
        return true;
    case 20:
        q.d = z.Wert("d");
        return true;
    case 21:
        q.h = z.Wert("h"), q.b = z.Wert("b");
        return true;
    case 24:
        q.d = z.Wert("D");
        return true;
    default:
        return false;
    }
}

// The flat width of a hollow section's wall. Steel: the outer side less its corners, at least the
// 3 t that EN 1993-1-1 Table 5.2 allows as the corners of a hot-finished section. Aluminium: the
// outer side less both outer corner radii, these at least 2 t (an inner radius of t).
double Flachbreite(Metall metall, double seite, double t, double r)
{
    if (metall == Metall::Aluminium)
        return seite - std::max(4 * t, 2 * r);
    return seite - (r > 0 ? std::min(2 * r, 3 * t) : 3 * t);
}

// The thicknesses cut by the neutral axes and the plates of the c/t limits.
void Platten(SteelSectionData& q)
{
    const auto platten = [&q](double steg, double flansch, double cSteg, double cFlansch) {
        q.tSteg = steg, q.tFlansch = flansch, q.cSteg = cSteg, q.cFlansch = cFlansch;
    };
    const double t = q.tWand, H = q.hAussen;
    switch (q.Querschnittsart) {
    case 1:
    case 22:
        q.tSchub3 = 2 * q.tf, q.tSchub2 = q.tw, q.hw = q.h - 2 * q.tf;
        platten(q.tw, q.tf, q.h - 2 * q.tfr, q.b / 2 - q.tw / 2 - q.r);
        return;
    case 2:
    case 3:
    case 23:
        q.tSchub3 = q.tf, q.tSchub2 = q.tw, q.hw = q.h - q.tf;
        platten(q.tw, q.tf, q.h - q.tfr, q.b / 2 - q.tw / 2 - (q.Querschnittsart == 2 ? q.r1 : q.r));
        return;
    case 4:
    case 5:
    case 17: {
        const double c =
            q.Querschnittsart == 17 ? q.b - 2 * q.tfr : q.b - q.tw / 2 - (q.Querschnittsart == 4 ? q.r1 : q.r);
        q.hw = q.h - 2 * q.tf;
        platten(q.tw, q.tf, q.h - 2 * q.tfr, c);
        return;
    }
    case 6:
    case 7:
    case 8:
    case 9: {
        const double s = q.sSchenkel;
        q.tSchub3 = q.tSchub2 = s, q.hw = q.h - s, q.tw = q.tf = s;
        platten(s, s, q.h - q.tfr, q.b - q.tfr);
        return;
    }
    case 10:
    case 13:
    case 11:
    case 14: {
        const double breite = q.Querschnittsart == 10 || q.Querschnittsart == 13 ? H : q.b;
        q.tSchub3 = q.tSchub2 = 2 * t, q.hw = H - 2 * t;
        platten(t, t, Flachbreite(q.Werkstoff, H, t, q.r), Flachbreite(q.Werkstoff, breite, t, q.r));
        return;
    }
    case 12:
    case 15:
        q.tSchub3 = q.tSchub2 = 2 * t;
        platten(t, t, q.d, q.d);
        return;
    case 19:
        q.tSchub3 = q.tSchub2 = H;
        platten(H, H, H, H);
        return;
    case 20:
        q.tSchub3 = q.tSchub2 = q.d, q.tSteg = q.tFlansch = 0;
        return;
    case 24:
        q.tSchub2 = q.d, q.tSteg = q.tFlansch = 0;
        return;
    case 21:
        q.tSchub3 = q.h, q.tSchub2 = q.b;
        platten(q.b, q.h, q.h, q.b);
        return;
    default:
        return;
    }
}

void Zustandswerte(SteelSectionData& q, Kinder& z)
{
    q.A = z.Wert("A"), q.G = z.Wert("G"), q.I2 = z.Wert("I2"), q.I3 = z.Wert("I3"), q.i2 = z.Wert("i2");
    q.i3 = z.Wert("i3"), q.S2 = z.Wert("S2"), q.s2 = z.Wert("s2"), q.S3 = z.Wert("S3"), q.s3 = z.Wert("s3");
    q.It = z.Wert("It"), q.Iw = z.Wert("Iw"), q.Wt = z.Wert("Wt");
    q.ksly = z.Ganz("ksly"), q.kslz = z.Ganz("kslz");
    q.Temperatur = z.Wert("Temperatur"), q.UA = z.Wert("UA");
}

std::string Genannt(const std::string& querschnitt)
{
    return "Der Querschnitt '" + querschnitt + "'";
}

}  // namespace

SteelSectionData LeseQuerschnitt(XMLParser& doc, const std::string& querschnitt, const std::string& zustand,
                                 Metall metall)
{
    SteelSectionData q;
    q.Werkstoff = metall;
    doc.SavePosition("PosNachweis");
    doc.ResetPosition();
    if (!doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", querschnitt)) {
        q.Fehler = Genannt(querschnitt) + " fehlt.";
        doc.RestorePosition("PosNachweis");
        return q;
    }
    const std::string typ = doc.GetAttribute("Typ");
    doc.IntoElement();
    Kinder abschnitt(doc);
    const Art* art = nullptr;
    for (const Art& a : kArten)
        if (typ == a.typ)
            art = &a;
    if (art) {
        q.Querschnittsgruppe = art->gruppe;
        bool andereArt = abschnitt.Text("Kaltverformt") != "Aus";
        if (art->gruppe == 11) {
            doc.SavePosition("PosErsterZustand");
            doc.ResetCurrentPosition();
            andereArt = !(doc.FindElement("Zustand") && doc.IntoElement() &&
                          doc.FindFirstElementData("Querschnittstyp") == "geschlossen");
            doc.RestorePosition("PosErsterZustand");
        }
        q.Querschnittsart = andereArt ? art->kaltArt : art->art;
        q.Herstellung = abschnitt.Text("Geschweißt") == "Ein" ? "geschweißt" : "Walz";
    } else {
        q.Fehler = Genannt(querschnitt) + " hat den Typ '" + typ + "', den der Stahlnachweis nicht kennt.";
    }
    const std::string anzahl = abschnitt.Text("Anzahl");
    if (!anzahl.empty())
        q.Anzahl = TextToInt(anzahl);
    if (q.Anzahl < 1 && q.Fehler.empty())
        q.Fehler = Genannt(querschnitt) + " hat die Anzahl " + anzahl + "; es muss mindestens einer tragen.";
    doc.ResetCurrentPosition();
    if (!doc.FindElementWhere("Zustand", "Name", zustand) || !doc.IntoElement()) {
        if (q.Fehler.empty())
            q.Fehler = Genannt(querschnitt) + " hat keinen Zustand '" + zustand + "'.";
        doc.RestorePosition("PosNachweis");
        return q;
    }
    Kinder z(doc);
    Zustandswerte(q, z);
    berQuerSpannung gelesen;
    gelesen.Load(doc, querschnitt.c_str(), zustand.c_str());
    if (gelesen.section) {
        q.Querschnittsobjekt.reset(gelesen.section->Clone());
        if (gelesen.section->outline.Count() > 0)
            q.Umriss = BruttoumrissVon(gelesen.section->outline);
    }
    if (q.Querschnittsgruppe == 11) {
        Sonderform(q, z);
    } else if (Masse(q, z)) {
        Querschnittswerte(q);
        // A catalogue's plastic moduli stand: the shapes here have no tapered flanges.
        for (auto [name, wpl] : {std::pair {"Wpl2", &q.Wpl2}, std::pair {"Wpl3", &q.Wpl3}})
            if (const double gegeben = z.Wert(name); gegeben != 0)
                *wpl = gegeben;
        Schubflaechen(q);
        Platten(q);
        MitStreckgrenze(q, 0);
    }
    Traegheitsradien(q);
    doc.RestorePosition("PosNachweis");
    return q;
}

Querschnittsdaten LeseQuerschnitte(XMLParser& doc, Metall metall)
{
    Querschnittsdaten daten;
    doc.SavePosition("tmpLeseQuerschnitte");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement()) {
        while (doc.FindElement("Querschnitt")) {
            const std::string q = doc.GetAttribute("Name");
            doc.IntoElement();
            while (doc.FindElement("Zustand")) {
                const std::string z = doc.GetAttribute("Name");
                daten[z + "|" + q] = LeseQuerschnitt(doc, q, z, metall);
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpLeseQuerschnitte");
    return daten;
}

void MitStreckgrenze(SteelSectionData& q, double fy)
{
    if (q.Querschnittsgruppe == 11)
        return;
    Knickspannungslinien(q, fy);
    if ((q.Querschnittsart == 1 || q.Querschnittsart == 22) && q.Herstellung == "geschweißt" &&
        q.Werkstoff == Metall::Stahl)
        q.Av3 = SchubflaecheGeschweisst(q, fy);
}
