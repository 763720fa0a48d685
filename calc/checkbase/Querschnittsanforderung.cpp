#include "calc/checkbase/Querschnittsanforderung.h"

#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Every AusQuerschnitt below the current element, depth first.
void Sammeln(XMLParser& doc, Querschnittsanforderung& a)
{
    doc.IntoElement();
    while (doc.FindElement()) {
        if (doc.GetTagName() == "AusQuerschnitt") {
            doc.IntoElement();
            for (auto [name, wert] :
                 {std::pair {"Aerf", &a.Aerf}, std::pair {"W2erf", &a.W2erf}, std::pair {"W3erf", &a.W3erf}}) {
                doc.ResetCurrentPosition();
                if (doc.FindElement(name))
                    *wert = std::max(*wert, TextToDouble(doc.GetElementData()));
            }
            doc.OutOfElement();
        } else {
            Sammeln(doc, a);
        }
    }
    doc.OutOfElement();
}

// "%f" of the kernel's format, whatever the locale.
std::string Zahl(double wert)
{
    Ttext t;
    t.fmtcpy("%f", wert);
    return static_cast<const char*>(t);
}

}  // namespace

void QuerschnittsanforderungAnalysieren(XMLParser& input, XMLParser& pass)
{
    Querschnittsanforderung a;
    pass.SavePosition("Querschnittsanforderung");
    pass.ResetPosition();
    if (pass.FindElement("/mavrost"))
        Sammeln(pass, a);
    pass.RestorePosition("Querschnittsanforderung");
    if (a.Aerf == 0 && a.W2erf == 0 && a.W3erf == 0)
        return;
    input.SavePosition("Querschnittsanforderung");
    input.ResetPosition();
    if (input.FindElement("/mavrost/Analyse")) {
        input.IntoElement();
        while (input.FindElement())
            ;
        input.AddElement("Querschnitt");
        input.SetAttribute("Aerf", Zahl(a.Aerf));
        input.SetAttribute("W2erf", Zahl(a.W2erf));
        input.SetAttribute("W3erf", Zahl(a.W3erf));
    }
    input.RestorePosition("Querschnittsanforderung");
}

Querschnittsanforderung LeseQuerschnittsanforderung(XMLParser& input)
{
    Querschnittsanforderung a;
    input.SavePosition("Querschnittsanforderung");
    input.ResetPosition();
    if (input.FindElement("/mavrost/Analyse/Querschnitt")) {
        a.Aerf = TextToDouble(input.GetAttribute("Aerf"));
        a.W2erf = TextToDouble(input.GetAttribute("W2erf"));
        a.W3erf = TextToDouble(input.GetAttribute("W3erf"));
    }
    input.RestorePosition("Querschnittsanforderung");
    return a;
}

bool InKandidatenliste(XMLParser& doc)
{
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Wahldaten/Querschnitte") && doc.IntoElement();
}

double ErsterZustandswert(XMLParser& doc, const char* name)
{
    doc.SavePosition("Kandidat");
    doc.ResetChildPosition();
    doc.IntoElement();
    doc.ResetCurrentPosition();
    double w = 0;
    if (doc.FindElement("Zustand") && doc.IntoElement() && doc.FindElement(name))
        w = TextToDouble(doc.GetElementData());
    doc.RestorePosition("Kandidat");
    return w;
}

void QuerschnitteErsetzen(XMLParser& pass, const std::string& text)
{
    pass.ResetPosition();
    while (pass.FindElement("/mavrost/Querschnitte/Querschnitt"))
        pass.RemoveElement();
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Querschnitte")) {
        pass.FindElement("/mavrost");
        pass.IntoElement();
        pass.AddElement("Querschnitte");
    }
    pass.IntoElement();
    pass.AddSubDocument(text.c_str());
}

void KandidatenEntfernen(XMLParser& doc, const std::function<bool(XMLParser&)>& entfernen)
{
    if (!InKandidatenliste(doc))
        return;
    while (doc.FindElement("Querschnitt"))
        if (entfernen(doc))
            doc.RemoveElement();
}
