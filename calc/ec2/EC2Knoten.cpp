#include "calc/ec2/EC2Knoten.h"

#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Toleranz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>

namespace {

bool ZuKnoten(XMLParser& doc, const char* name)
{
    doc.ResetPosition();
    return doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", name);
}

// The "u" of the node's freedom in that direction; 0 without one.
int Freiheit(XMLParser& doc, const char* dir)
{
    doc.ResetCurrentPosition();
    if (!doc.FindElementWhere("Freiheit", "Dir", dir))
        return 0;
    doc.IntoElement();
    const int u = ec2doc::KindGanzzahl(doc, "u");
    doc.OutOfElement();
    return u;
}

struct Knotenlager {
    bool gefunden = false;
    double x = 0;
    double y = 0;
    int z = 0;
    bool festXY = false;
};

Knotenlager LagerLesen(XMLParser& doc, const char* name)
{
    Knotenlager k;
    if (!ZuKnoten(doc, name))
        return k;
    k.gefunden = true;
    k.x = TextToNumber(doc.GetAttribute("x"));
    k.y = TextToNumber(doc.GetAttribute("y"));
    doc.IntoElement();
    if (doc.FindElement("Def")) {
        doc.IntoElement();
        k.z = Freiheit(doc, "z");
        k.festXY = Freiheit(doc, "x") == 1 && Freiheit(doc, "y") == 1;
        doc.OutOfElement();
    }
    doc.OutOfElement();
    return k;
}

}  // namespace

B3dPoint GetKnotenKoord(const char* name, XMLParser& doc)
{
    doc.SavePosition("tmpGetKoord");
    B3dPoint p;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Knoten") && doc.IntoElement())
        while (doc.FindElementWhere("Knoten", "Name", name))
            p = {TextToNumber(doc.GetAttribute("x")), TextToNumber(doc.GetAttribute("y")),
                 TextToNumber(doc.GetAttribute("z"))};
    doc.RestorePosition("tmpGetKoord");
    return p;
}

StabKnoten GetStabKnoten(XMLParser& doc, const char* stab)
{
    doc.SavePosition("getStab");
    StabKnoten k;
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab)) {
        doc.IntoElement();
        k.Start = ec2doc::KindText(doc, "Startknoten");
        k.Ende = ec2doc::KindText(doc, "Endknoten");
        doc.OutOfElement();
    }
    doc.RestorePosition("getStab");
    return k;
}

double GetStabLagerung(XMLParser& doc, const char* ersterKnoten, const char* zweiterKnoten, B1992::Adapter& a)
{
    doc.SavePosition("GetStab");
    a.Ort.Aendern().KragarmX = true;
    a.Ort.Aendern().KragarmY = true;
    const Knotenlager k1 = LagerLesen(doc, ersterKnoten);
    const Knotenlager k2 = LagerLesen(doc, zweiterKnoten);
    a.Ort.Aendern().GestuetztAnfang = k1.z != 0;
    a.Ort.Aendern().GestuetztEnde = k2.z != 0;
    if (std::abs(k1.x - k2.x) < EC2Tol::null)
        a.Ort.Aendern().KragarmX = !(k1.festXY && k2.festXY);
    else
        a.Ort.Aendern().KragarmX = !(k1.z == 1 && k2.z == 1);

    const Knotenlager kopf = LagerLesen(doc, "Kopf");
    const Knotenlager fuss = LagerLesen(doc, "Fuß");
    const Knotenlager rechts = LagerLesen(doc, "Rechts");
    if (kopf.gefunden)
        a.Ort.Aendern().Ly = kopf.y;
    a.Ort.Aendern().GestuetztKopf = kopf.z != 0;
    a.Ort.Aendern().GestuetztFuss = fuss.z != 0;
    if (kopf.z == 1 && fuss.z == 1)
        a.Ort.Aendern().KragarmY = false;
    doc.RestorePosition("GetStab");
    return rechts.x;
}

void GetSchubgurtWerte(const char* querschnitt, XMLParser& doc, B1992::Adapter& a)
{
    doc.SavePosition("GetSchubgurtWerte");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement())
        while (doc.FindElementWhere("Querschnitt", "Name", querschnitt)) {
            doc.IntoElement();
            a.Ort.Aendern().DM = ec2doc::KindZahl(doc, "DM");
            a.Ort.Aendern().Dx = ec2doc::KindZahl(doc, "Dx");
            a.Ort.Aendern().GurtNW = ec2doc::KindText(doc, "GurtNW") == "Ein";
            const double oben = ec2doc::KindZahl(doc, "AsDoben");
            const double unten = ec2doc::KindZahl(doc, "AsDunten");
            a.Ort.Aendern().AsD = 2 * std::min(oben, unten);
            doc.OutOfElement();
        }
    doc.RestorePosition("GetSchubgurtWerte");
}

double Ueberhoehung(double h, double b, double p)
{
    if (std::abs(b) < EC2Tol::null || std::abs(h) < EC2Tol::null)
        return 0;
    // Off the chord from 0 to 2b the vertical line misses the arc.
    if (p < std::min(0.0, 2 * b) || p > std::max(0.0, 2 * b))
        return 0;
    // The circle through (0, 0), (b, h), (2b, 0) has its centre at (b, c) with b² + c² = (h - c)².
    const double c = (h * h - b * b) / (2 * h);
    const double r = std::abs(h - c);
    const double dx = p - b;
    const double s = std::sqrt(std::max(0.0, r * r - dx * dx));
    // Over the chord the arc is the branch on the apex side of the centre.
    return h > 0 ? c + s : c - s;
}
