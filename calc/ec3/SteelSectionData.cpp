#include "calc/ec3/SteelSectionData.h"

#include "xml/XMLParser.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Centroid distance of a fillet's missing quarter circle, as a share of r.
constexpr double kKehle = 0.4244;

struct Art {
    const char* typ;
    int gruppe;
    int art;
    int kaltArt;  // hollow sections: the kind when cold formed
};

const Art kArten[] = {
    {"I-Form", 1, 1, 1},           {"Schmale I-Form", 1, 22, 22},        {"Quadrat hohl", 6, 10, 13},
    {"Rechteck hohl", 6, 11, 14},  {"Rechteck liegend", 6, 11, 14},      {"Rund hohl", 7, 12, 15},
    {"1/2-I-Form", 2, 3, 3},       {"Schmale 1/2-I-Form", 2, 23, 23},    {"T-Form", 2, 2, 2},
    {"U-Form", 3, 4, 4},           {"U-Form kaltv.", 3, 5, 5},           {"C-Form", 4, 16, 16},
    {"C-Form kaltv.", 4, 17, 17},  {"L-Form gleich.", 5, 6, 6},          {"L-Form gleich. kaltv.", 5, 8, 8},
    {"L-Form ungleich.", 5, 7, 7}, {"L-Form ungleich. kaltv.", 5, 9, 9}, {"Vierkantstahl", 9, 19, 19},
    {"Rundstahl", 9, 20, 20},      {"Flachstahl", 10, 21, 21},
};

// The state's values: the leading number, a decimal comma ends it.
class Zustand {
public:
    explicit Zustand(XMLParser& doc) : doc_(doc) { }
    double Wert(const char* name)
    {
        doc_.SavePosition("tmpSteelZustandWert");
        double w = 0;
        if (doc_.FindElement(name))
            w = std::strtod(doc_.GetElementData().c_str(), nullptr);
        doc_.RestorePosition("tmpSteelZustandWert");
        return w;
    }

private:
    XMLParser& doc_;
};

// The first moment of the half I section about an axis through its centre.
double S2IForm(const SteelSectionData& q)
{
    const double a = q.h / 2 - q.tf;
    return q.b * q.tf * (q.h / 2 - q.tf / 2) + q.tw * a * a / 2 + 2 * q.r * q.r * (a - q.r / 2) -
        kPi * q.r * q.r / 2 * (a - q.r + kKehle * q.r);
}

double S3IForm(const SteelSectionData& q)
{
    return (q.h - 2 * q.tf) * (q.tw / 2) * (q.tw / 4) + q.b * q.tf * q.b / 4 + 2 * q.r * q.r * (q.tw / 2 + q.r / 2) -
        kPi * q.r * q.r / 2 * (q.tw / 2 + q.r - kKehle * q.r);
}

double SHohl(double hoehe, double breite, double t, double r)
{
    const double k = (kPi * r * r - kPi * (r - t) * (r - t)) / 2;
    return (breite - 2 * r) * t * (hoehe / 2 - t / 2) + t * (hoehe / 2 - r) * (hoehe / 2 - r) +
        k * ((2 * r - t) / kPi + hoehe / 2 - r);
}

// S from the dimensions: given values stay for the open shapes, the hollow
// and solid ones always take the formula. False for kinds without a rule.
bool ErsteMomente(SteelSectionData& q)
{
    const auto wennNull = [](double& s, double wert) {
        if (s == 0)
            s = wert;
    };
    switch (q.Querschnittsart) {
    case 1:
    case 22:
        if (q.r == 0)
            q.r = q.tw;
        wennNull(q.S2, S2IForm(q));
        wennNull(q.S3, S3IForm(q));
        return true;
    case 2:
    case 3:
    case 23: {
        double& rho = q.Querschnittsart == 2 ? q.r1 : q.r;
        if (rho == 0)
            rho = q.tw;
        const double e = q.ey - q.tf;
        double s2 = q.b * q.tf * (q.ey - q.tf / 2) + q.tw * e * e / 2;
        if (e - rho > 0)
            s2 += 2 * rho * rho * (e - rho / 2) - kPi * rho * rho / 2 * (e - rho + kKehle * rho);
        wennNull(q.S2, s2);
        wennNull(q.S3,
                 (q.h - q.tf) * (q.tw / 2) * (q.tw / 4) + (q.b * q.tf / 2) * (q.b / 4) +
                     rho * rho * (rho / 2 + q.tw / 2) - kPi * rho * rho / 4 * (q.tw / 2 + rho - kKehle * rho));
        return true;
    }
    case 4:
    case 5:
    case 17:
        wennNull(q.S2, q.b * q.tf * (q.h / 2 - q.tf / 2) + q.tw * (q.h / 2 - q.tf) * (q.h / 2 - q.tf) / 2);
        wennNull(q.S3, q.h * q.tw * (q.ez - q.tw / 2) + q.tf * (q.ez - q.tw) * (q.ez - q.tw));
        return true;
    case 6:
    case 7:
    case 8:
    case 9:
        wennNull(q.S2, q.sSchenkel * (q.h - q.ey) * (q.h - q.ey) / 2);
        wennNull(q.S3, q.sSchenkel * (q.b - q.ez) * (q.b - q.ez) / 2);
        return true;
    case 10:
    case 13:
        q.S2 = q.S3 = SHohl(q.hAussen, q.hAussen, q.tWand, q.r);
        return true;
    case 11:
    case 14:
        q.S2 = SHohl(q.hAussen, q.b, q.tWand, q.r);
        q.S3 = SHohl(q.b, q.hAussen, q.tWand, q.r);
        return true;
    case 12:
    case 15:
        q.S2 = q.S3 = q.A / 2 * (q.d - q.tWand) / kPi;
        return true;
    case 19:
        q.S2 = q.S3 = q.A * q.hAussen / 8;
        return true;
    case 20:
        q.S2 = q.S3 = q.A / 2 * 2 * q.d / (3 * kPi);
        return true;
    case 21:
        q.S2 = q.A * q.h / 8;
        q.S3 = q.A * q.b / 8;
        return true;
    default:
        return false;
    }
}

void LeseMasse(SteelSectionData& q, Zustand& z)
{
    switch (q.Querschnittsart) {
    case 1:
    case 22:
    case 3:
    case 23:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r = z.Wert("r");
        q.r1 = z.Wert("r1"), q.ey = z.Wert("ey");
        break;
    case 2:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r1 = z.Wert("tw");
        q.ey = z.Wert("ey");
        break;
    case 4:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = z.Wert("tw"), q.tf = z.Wert("tf"), q.r = q.tf;
        q.r1 = z.Wert("r1"), q.ez = z.Wert("ez");
        break;
    case 5:
    case 17:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.tw = q.tf = z.Wert("s"), q.ez = z.Wert("ez");
        q.r = q.Querschnittsart == 17 ? q.tw : z.Wert("r");
        break;
    case 6:
    case 8:
        q.h = q.b = z.Wert("h"), q.sSchenkel = q.tw = q.tf = z.Wert("s"), q.ey = z.Wert("ey"), q.ez = z.Wert("ez");
        break;
    case 7:
    case 9:
        q.h = z.Wert("h"), q.b = z.Wert("b"), q.sSchenkel = q.tw = q.tf = z.Wert("s"), q.ey = z.Wert("ey");
        q.ez = z.Wert("ez");
        break;
    case 10:
    case 13:
        q.hAussen = z.Wert("b"), q.tWand = z.Wert("s"), q.r = z.Wert("r");
        break;
    case 11:
    case 14:
        q.hAussen = z.Wert("h"), q.b = z.Wert("b"), q.tWand = z.Wert("s"), q.r = z.Wert("r");
        break;
    case 12:
    case 15:
        q.d = z.Wert("d"), q.tWand = z.Wert("s");
        break;
    case 19:
        q.hAussen = z.Wert("b");
        break;
    case 20:
        q.d = z.Wert("d");
        break;
    case 21:
        q.h = z.Wert("h"), q.b = z.Wert("b");
        break;
    default:
        break;
    }
}

std::string Kind(XMLParser& doc, const char* name)
{
    doc.SavePosition("tmpSteelKind");
    std::string text;
    if (doc.FindElement(name))
        text = doc.GetElementData();
    doc.RestorePosition("tmpSteelKind");
    return text;
}

}  // namespace

// Every section is read from its own element, by name as data; a
// section's kind never carries over to the next.
SteelSectionData LeseQuerschnitt(XMLParser& doc, const std::string& querschnitt, const std::string& zustand)
{
    SteelSectionData q;
    doc.SavePosition("PosNachweis");
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", querschnitt)) {
        const std::string typ = doc.GetAttribute("Typ");
        doc.IntoElement();
        for (const Art& art : kArten)
            if (typ == art.typ) {
                const bool kalt = Kind(doc, "Kaltverformt") != "Aus";
                q.Querschnittsgruppe = art.gruppe;
                q.Querschnittsart = kalt ? art.kaltArt : art.art;
                q.Herstellung = Kind(doc, "Geschweißt") == "Ein" ? "geschweißt" : "Walz";
                break;
            }
        if (doc.FindElementWhere("Zustand", "Name", zustand) && doc.IntoElement()) {
            Zustand z(doc);
            q.A = z.Wert("A");
            q.S2 = z.Wert("S2");
            q.S3 = z.Wert("S3");
            LeseMasse(q, z);
            if (ErsteMomente(q)) {
                q.Wpl2 = 2 * q.S2;
                q.Wpl3 = 2 * q.S3;
            }
        }
    }
    doc.RestorePosition("PosNachweis");
    return q;
}

Querschnittsdaten LeseQuerschnitte(XMLParser& doc)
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
                daten[z + "|" + q] = LeseQuerschnitt(doc, q, z);
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpLeseQuerschnitte");
    return daten;
}
