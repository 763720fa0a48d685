#include "calc/ec2/GetParameter.h"

#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Toleranz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>

namespace {

using ec2doc::Hinein;
using ec2doc::KindZahl;

void AllgemeinLesen(XMLParser& doc, B1992::Adapter& a)
{
    a.Ort.Aendern().zulRissbreite = KindZahl(doc, "zulRissbreite");
    a.Ort.Aendern().Schubschalter = false;
    if (Hinein(doc, "Gebrauchstauglichkeit")) {
        a.Ort.Aendern().LangzeitigeEinwirkung = KindZahl(doc, "LangzeitigeEinwirkung");
        a.Ort.Aendern().KurzzeitigeEinwirkung = KindZahl(doc, "KurzzeitigeEinwirkung");
        a.Ort.Aendern().RelativeLuftfeuchtigkeit = KindZahl(doc, "RelativeLuftfeuchtigkeit");
        doc.OutOfElement();
    }
    a.Ort.Aendern().MaxLaengsbewehrung = KindZahl(doc, "MaxLängsbewehrung");
    if (std::abs(a.Ort->MaxLaengsbewehrung) < EC2Tol::null)
        a.Ort.Aendern().MaxLaengsbewehrung = 4.0;
    if (Hinein(doc, "Betondeckung")) {
        const double unten = KindZahl(doc, "unten");
        const double oben = KindZahl(doc, "oben");
        const double seitlich = KindZahl(doc, "seitlich");
        a.Ort.Aendern().MinBetondeckung = std::min({unten, oben, seitlich});
        a.Ort.Aendern().BetondeckungSeitlich = seitlich;
        doc.OutOfElement();
    }
}

void SatzLesen(XMLParser& doc, B1992::Adapter& a)
{
    doc.ResetCurrentPosition();
    if (doc.FindElement("uneg"))
        a.Verformung.uneg = doc.GetElementData().c_str();
    if (Hinein(doc, "Allgemein")) {
        AllgemeinLesen(doc, a);
        doc.OutOfElement();
    }
    if (Hinein(doc, "Druckstrebe")) {
        a.Reihen.Aendern().Gesamt.Theta = KindZahl(doc, "Theta");
        doc.OutOfElement();
    }
    ec2doc::WertWo(doc, "Längen", "Knick", "Dir", "2", a.Ort.Aendern().Knicklaenge2);
    ec2doc::WertWo(doc, "Längen", "Knick", "Dir", "3", a.Ort.Aendern().Knicklaenge3);
    ec2doc::WertIn(doc, "Momentenverhältnis", "rmx", a.Ort.Aendern().rmx);
    ec2doc::WertIn(doc, "Momentenverhältnis", "rmy", a.Ort.Aendern().rmy);
    doc.ResetCurrentPosition();
    if (doc.FindElement("UseWinkelhaken") && doc.GetAttribute("Status") == "Aus")
        a.Ort.Aendern().UseWinkelhaken = false;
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
