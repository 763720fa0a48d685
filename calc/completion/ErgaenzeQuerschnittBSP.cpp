#include "calc/completion/ErgaenzeQuerschnittBSP.h"

#include "calc/completion/DokumentWerte.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <vector>

namespace {

constexpr const char* kFlaecheNull = "<Fehler Text='Fläche des Ersatzquerschnittes für Statik ist 0!'/>";

struct Quellquerschnitt {
    std::string name;
    std::string bezeichnung;
    std::string typ;
};

std::vector<std::string> Kinder(XMLParser& doc, const char* pfad, const char* kind)
{
    std::vector<std::string> namen;
    doc.SavePosition("tmpBSPKinder");
    doc.ResetPosition();
    if (doc.FindElement(pfad) && doc.IntoElement())
        while (doc.FindElement(kind))
            namen.push_back(doc.GetAttribute("Name"));
    doc.RestorePosition("tmpBSPKinder");
    return namen;
}

// The reference length of a parameter set, matched by name as data; 0 without one.
double Referenzlaenge(XMLParser& doc, const std::string& parameter)
{
    doc.SavePosition("BSP_refLänge");
    doc.ResetPosition();
    double l = 0;
    if (doc.FindElementWhere("/mavrost/Parameter/Parameter", "Name", parameter) && doc.IntoElement() &&
        doc.FindElement("Längen") && doc.IntoElement() && doc.FindElementWhere("BSP_refLänge", "Dir", "3"))
        l = TextToDouble(doc.GetElementData());
    doc.RestorePosition("BSP_refLänge");
    return l;
}

std::string ErzeugeBSPQuerschnitt(XMLParser& doc, const Quellquerschnitt& q, const std::string& name, double lref,
                                  const BSPZustandsdienst& dienst)
{
    std::string zustaende;
    std::string fehler;
    doc.SavePosition("tmpErzeugeBSP");
    doc.ResetPosition();
    std::vector<std::string> namen;
    if (doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", q.name) && doc.IntoElement())
        while (doc.FindElement("Zustand"))
            namen.push_back(doc.GetAttribute("Name"));
    // A build-up that cannot be checked comes back as its Fehler and gets no state: its members are then named
    // as lacking it.
    const auto melden = [&](const std::string& meldung) {
        if (fehler.find(meldung) == std::string::npos)
            fehler += meldung;
    };
    for (const std::string& z : namen) {
        const std::string zustand = dienst(doc, q.name, z, lref);
        if (zustand.rfind("<Fehler", 0) == 0)
            melden(zustand);
        else if (!zustand.empty())
            zustaende += zustand;
        else
            melden(kFlaecheNull);
    }
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte"))
        erg::HaengeKindAn(doc,
                          "<Querschnitt Name=\"" + Kodiert(name.c_str()) + "\" Bezeichnung=\"" +
                              Kodiert(q.bezeichnung.c_str()) + "\" Typ=\"" + Kodiert(q.typ.c_str()) + "\">" +
                              zustaende + "</Querschnitt>");
    doc.RestorePosition("tmpErzeugeBSP");
    return fehler;
}

// The section and parameter set of each open level of the member tree.
struct Erbe {
    std::vector<std::string> querschnitte;
    std::vector<std::string> parameter;

    // Pushes the value or, when it is empty, the inherited one; true when anything was pushed.
    static bool Push(std::vector<std::string>& stapel, const std::string& wert)
    {
        if (!wert.empty())
            stapel.push_back(wert);
        else if (!stapel.empty())
            stapel.push_back(stapel.back());
        else
            return false;
        return true;
    }
};

// One level of the tree: inherit, rename, walk the children, leave.
void LeseBSPEbene(XMLParser& doc, Erbe& erbe, bool immer, const std::vector<const char*>& tiefer)
{
    const std::string eigen = doc.GetAttribute("Querschnitt");
    const bool q = Erbe::Push(erbe.querschnitte, BasisQuerschnitt(eigen));
    const bool p = Erbe::Push(erbe.parameter, doc.GetAttribute("Parameter"));
    if ((immer || !eigen.empty()) && !erbe.querschnitte.empty() && !erbe.parameter.empty())
        doc.SetAttribute("Querschnitt", erbe.querschnitte.back() + "-BSP-" + erbe.parameter.back());
    if (!tiefer.empty() && doc.IntoElement()) {
        const std::vector<const char*> rest(tiefer.begin() + 1, tiefer.end());
        while (doc.FindElement(tiefer.front()))
            LeseBSPEbene(doc, erbe, tiefer.front() == std::string("Stab"), rest);
        doc.OutOfElement();
    }
    if (q)
        erbe.querschnitte.pop_back();
    if (p)
        erbe.parameter.pop_back();
}

}  // namespace

std::string BasisQuerschnitt(const std::string& name)
{
    return name.substr(0, name.find("-BSP"));
}

Ttext ErgaenzeQuerschnittBSP(XMLParser& doc, const BSPZustandsdienst& zustand)
{
    doc.SavePosition("tmpErgaenzeQuerschnittBSP");
    std::vector<Quellquerschnitt> quellen;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement())
        while (doc.FindElement("Querschnitt")) {
            const Quellquerschnitt q {doc.GetAttribute("Name"), doc.GetAttribute("Bezeichnung"),
                                      doc.GetAttribute("Typ")};
            // Derived sections are never sources.
            if (q.name.find("-BSP") == std::string::npos)
                quellen.push_back(q);
        }
    const std::vector<std::string> parameter = Kinder(doc, "/mavrost/Parameter", "Parameter");
    std::string text;
    for (const Quellquerschnitt& q : quellen)
        for (const std::string& p : parameter)
            // Each message once, whatever number of parameter sets repeat it.
            if (const std::string f =
                    ErzeugeBSPQuerschnitt(doc, q, q.name + "-BSP-" + p, Referenzlaenge(doc, p), zustand);
                text.find(f) == std::string::npos)
                text += f;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Stäbe")) {
        Erbe erbe;
        LeseBSPEbene(doc, erbe, true, {"Stab", "Pos", "Seite"});
    }
    // The bearing check of the node walk reads the section the nodes name.
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Knoten")) {
        Erbe erbe;
        LeseBSPEbene(doc, erbe, true, {"Knoten"});
    }
    doc.RestorePosition("tmpErgaenzeQuerschnittBSP");
    return text.c_str();
}
