#include "calc/completion/ErgAuflast.h"

#include "calc/completion/DokumentWerte.h"
#include "drawing/GraGrafik3D.h"
#include "xml/ArbeitsXML.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Written where nothing could be computed; the statics recognises it.
constexpr double kKeinWert = 100000;

struct Volumen {
    bool da = false;
    double Groesse = 0;
    std::string x, y, z;
};

std::string Ganzzahl(double wert)
{
    return std::to_string(static_cast<long long>(std::trunc(wert)));
}

void EntferneAlle(XMLParser& doc, const char* name)
{
    const std::string pfad = std::string("//") + name;
    for (doc.ResetPosition(); doc.FindElement(pfad.c_str()); doc.ResetPosition())
        doc.RemoveElement();
}

void SetzeAggregat(XMLParser& doc, const char* pfad, const char* attribut, const char* wert, const std::string& z1,
                   const std::string& z2)
{
    doc.ResetPosition();
    const bool da = attribut ? doc.FindElementWhere("/mavrost/Körper/Volumen", attribut, wert) : doc.FindElement(pfad);
    if (!da)
        return;
    doc.SetAttribute("Aggregat", "Luft");
    doc.IntoElement();
    if (doc.FindElement("Punkt"))
        doc.SetAttribute("z", z1);
    if (doc.FindElement("Punkt"))
        doc.SetAttribute("z", z2);
}

// The body model of the component with the surcharge body of depth t.
Volumen Koerpervolumen(ArbeitsXML& arbeit, double t, const Querschnittswerte& querschnittswerte)
{
    Volumen v;
    // Without a body model there is no volume to weigh, not a volume of 0.
    if (!erg::Vorhanden(arbeit, "/mavrost/Körper"))
        return v;
    std::string inhalt;
    for (const char* zweig : {"/mavrost/Querschnitte", "/mavrost/Körper"}) {
        arbeit.SavePosition("tmpKoerpervolumen");
        if (arbeit.FindElement(zweig))
            inhalt += arbeit.GetElemXml();
        arbeit.RestorePosition("tmpKoerpervolumen");
    }
    const bool streifen = erg::Vorhanden(arbeit, "/mavrost/Plattensystem[@Typ='Streifen']");
    ArbeitsXML scratch;
    if (!scratch.SetDocumentString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost>" + inhalt + "</mavrost>"))
        return v;
    EntferneAlle(scratch, "Geometrie");
    EntferneAlle(scratch, "Punktliste");
    scratch.ResetPosition();
    scratch.FindSetData("/mavrost/Querschnitte/Querschnitt[@Name='Q1']/Zustand/h", erg::Sechsstellig(t).c_str());
    const double halb = 0.5 * t + 5;
    SetzeAggregat(scratch, "/mavrost/Körper/Volumen[@Name='V2']", nullptr, nullptr, erg::Sechsstellig(-halb),
                  Ganzzahl(halb));
    SetzeAggregat(scratch, nullptr, "Startquerschnitt", "Q_Köcher", Ganzzahl(-halb), Ganzzahl(halb));
    if (streifen) {
        for (const char* q : {"/mavrost/Querschnitte/Querschnitt[@Name='Q1']/Zustand/b",
                              "/mavrost/Querschnitte/Querschnitt[@Name='Q_Stütze']/Zustand/b"}) {
            scratch.ResetPosition();
            scratch.FindSetData(q, "100");
        }
    }
    scratch.ResetPosition();
    if (querschnittswerte)
        querschnittswerte(scratch);
    scratch.ResetPosition();
    GraGrafik3D grafik;
    grafik.FromXML(scratch);
    XMLParser koerper;
    if (!koerper.SetDocument(grafik.VolumeXML()) ||
        !koerper.FindElementWhere("/mavrost/Körper/Volumen", "Name", "Summe"))
        return v;
    v.da = true;
    v.Groesse = erg::AttributZahl(koerper, "Größe");
    koerper.ResetChildPosition();
    if (koerper.FindChildElement("Schwerpunkt")) {
        v.x = koerper.GetChildAttribute("x");
        v.y = koerper.GetChildAttribute("y");
        v.z = koerper.GetChildAttribute("z");
    }
    return v;
}

double Tiefe(ArbeitsXML& arbeit, const std::string& name)
{
    if (name != "FAL")
        return 100;
    // A footing's surcharge is the soil above its plate.
    return erg::ZahlBei(arbeit, "/mavrost/Gelände/Kanten[@Seite='Luft']/Kante/t") -
        erg::ZahlBei(arbeit, "/mavrost/Plattensystem/h");
}

void SetzeLast(ArbeitsXML& arbeit, const std::string& name, const Volumen& v, double faktor)
{
    arbeit.SavePosition("tmpSetzeLast");
    if (arbeit.FindElement("/mavrost/Lasten") && arbeit.IntoElement() &&
        arbeit.FindElementWhere("Last", "Name", name)) {
        arbeit.ResetChildPosition();
        if (arbeit.FindChildElement("Wert")) {
            const double w = TextToDouble(arbeit.GetChildElementData());
            const double wert = v.da && faktor > 0 ? w * v.Groesse / faktor : kKeinWert;
            arbeit.SetElementDataAt(arbeit.GetChildIndex(), erg::Sechsstellig(wert).c_str());
        }
        if (v.da) {
            arbeit.ResetChildPosition();
            const std::pair<const char*, const std::string*> achsen[] = {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}};
            for (const auto& [dir, wert] : achsen) {
                if (!arbeit.FindChildElementWhere("Abstand", "Dir", dir))
                    continue;
                arbeit.SetElementDataAt(arbeit.GetChildIndex(), wert->c_str());
            }
        }
    }
    arbeit.RestorePosition("tmpSetzeLast");
}

}  // namespace

void ErgaenzeAuflast(ArbeitsXML& arbeit, XMLParser& ablauf, const Querschnittswerte& querschnittswerte)
{
    const double faktor = erg::AttributZahl(ablauf, "Faktor");
    std::vector<std::string> namen;
    ablauf.SavePosition("tmpErgaenzeAuflast");
    if (ablauf.IntoElement())
        while (ablauf.FindElement("Last"))
            namen.push_back(ablauf.GetAttribute("Name"));
    ablauf.RestorePosition("tmpErgaenzeAuflast");
    for (const std::string& name : namen) {
        arbeit.SavePosition("tmpErgaenzeAuflast");
        const bool da = arbeit.FindElement("/mavrost/Lasten") && arbeit.IntoElement() &&
            arbeit.FindElementWhere("Last", "Name", name);
        arbeit.RestorePosition("tmpErgaenzeAuflast");
        if (!da)
            continue;
        SetzeLast(arbeit, name, Koerpervolumen(arbeit, Tiefe(arbeit, name), querschnittswerte), faktor);
    }
}
