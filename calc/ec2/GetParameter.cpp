#include "calc/ec2/GetParameter.h"

#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Toleranz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <optional>

namespace {

using ec2doc::Hinein;
using ec2doc::KindZahl;

void AllgemeinLesen(XMLParser& doc, B1992::Adapter& a)
{
    a.zulRissbreite = KindZahl(doc, "zulRissbreite");
    a.Schubschalter = false;
    if (Hinein(doc, "Gebrauchstauglichkeit")) {
        a.LangzeitigeEinwirkung = KindZahl(doc, "LangzeitigeEinwirkung");
        a.KurzzeitigeEinwirkung = KindZahl(doc, "KurzzeitigeEinwirkung");
        a.RelativeLuftfeuchtigkeit = KindZahl(doc, "RelativeLuftfeuchtigkeit");
        doc.OutOfElement();
    }
    a.MaxLaengsbewehrung = KindZahl(doc, "MaxLängsbewehrung");
    if (std::abs(a.MaxLaengsbewehrung) < EC2Tol::null)
        a.MaxLaengsbewehrung = 4.0;
    if (Hinein(doc, "Betondeckung")) {
        const double unten = KindZahl(doc, "unten");
        const double oben = KindZahl(doc, "oben");
        const double seitlich = KindZahl(doc, "seitlich");
        a.MinBetondeckung = std::min({unten, oben, seitlich});
        a.BetondeckungSeitlich = seitlich;
        doc.OutOfElement();
    }
}

// The current element's data, decimal comma accepted; unchanged when not a number.
void Wert(const XMLParser& doc, double& ziel)
{
    if (const std::optional<double> zahl = DocumentNumber(doc.GetElementData()))
        ziel = *zahl;
}

// The element "block/name" whose attribute has the value; unchanged when absent.
void WertWo(XMLParser& doc, const char* block, const char* name, const char* attribut, const char* wert, double& ziel)
{
    if (!Hinein(doc, block))
        return;
    if (doc.FindElementWhere(name, attribut, wert))
        Wert(doc, ziel);
    doc.OutOfElement();
}

// The element "block/name"; unchanged when absent.
void WertIn(XMLParser& doc, const char* block, const char* name, double& ziel)
{
    if (!Hinein(doc, block))
        return;
    if (doc.FindElement(name))
        Wert(doc, ziel);
    doc.OutOfElement();
}

void SatzLesen(XMLParser& doc, B1992::Adapter& a)
{
    doc.ResetCurrentPosition();
    if (doc.FindElement("uneg"))
        a.uneg = doc.GetElementData().c_str();
    if (Hinein(doc, "Allgemein")) {
        AllgemeinLesen(doc, a);
        doc.OutOfElement();
    }
    if (Hinein(doc, "Druckstrebe")) {
        a.Gesamt.Theta = KindZahl(doc, "Theta");
        doc.OutOfElement();
    }
    WertWo(doc, "Längen", "Knick", "Dir", "2", a.Knicklaenge2);
    WertWo(doc, "Längen", "Knick", "Dir", "3", a.Knicklaenge3);
    WertIn(doc, "Momentenverhältnis", "rmx", a.rmx);
    WertIn(doc, "Momentenverhältnis", "rmy", a.rmy);
    doc.ResetCurrentPosition();
    if (doc.FindElement("UseWinkelhaken") && doc.GetAttribute("Status") == "Aus")
        a.UseWinkelhaken = false;
}

}  // namespace

void GetParameter(const char* name, XMLParser& doc, B1992::Adapter& a)
{
    doc.SavePosition("tmp1GetParameter");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost") && doc.IntoElement() && doc.FindElement("Parameter") && doc.IntoElement()) {
        while (doc.FindElementWhere("Parameter", "Name", name)) {
            doc.IntoElement();
            SatzLesen(doc, a);
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmp1GetParameter");
}
