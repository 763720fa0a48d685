#include "calc/completion/ErgErddruck.h"

#include "calc/checkbase/Nachweisstruktur.h"
#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/DokumentWerte.h"
#include "calc/completion/ErgaenzungsLauf.h"
#include "calc/completion/StatikErgaenzung.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <string>
#include <vector>

namespace {

const char* const kCharakteristisch = "Gruppe char.";

// The root's children of this name with their markup and one attribute.
struct Zweig {
    std::string attribut;
    std::string inhalt;
    std::string markup;
};

std::vector<Zweig> RootKinder(XMLParser& doc, const char* name, const char* attribut)
{
    std::vector<Zweig> zweige;
    doc.SavePosition("tmpRootKinder");
    doc.ResetPosition();
    if (doc.FindElement("mavrost") && doc.IntoElement())
        while (doc.FindElement(name))
            zweige.push_back({doc.GetAttribute(attribut), doc.GetContent(), doc.GetElemXml()});
    doc.RestorePosition("tmpRootKinder");
    return zweige;
}

// Appends markup at the end of the first element at the path; false without one.
bool HaengeAn(XMLParser& doc, const char* pfad, const std::string& markup)
{
    doc.SavePosition("tmpHaengeAn");
    const bool da = doc.FindElement(pfad);
    if (da && !markup.empty())
        erg::HaengeKindAn(doc, markup);
    doc.RestorePosition("tmpHaengeAn");
    return da;
}

// The statics document of the characteristic loads: the groups of "Gruppe
// char." take the place of every combination-type Lasten.
void Pruefkopie(ArbeitsXML& pruef, ArbeitsXML& arbeit)
{
    std::string charakteristisch;
    for (const Zweig& z : RootKinder(pruef, "Lasten", "KombiTyp"))
        if (z.attribut == kCharakteristisch)
            charakteristisch += z.inhalt;
    pruef.ResetPosition();
    pruef.FindElement("mavrost");
    pruef.IntoElement();
    while (pruef.FindElement("Lasten")) {
        if (!pruef.GetAttribute("KombiTyp").empty())
            pruef.RemoveElement();
    }
    pruef.ResetPosition();
    HaengeAn(pruef, "/mavrost", charakteristisch);
    // The characteristic earth-pressure loads of wall and foundation join the working document.
    std::string wandUndFundament;
    for (const Zweig& z : RootKinder(pruef, "Lasten", "Typ"))
        if (z.attribut == "Wand" || z.attribut == "Fundament")
            wandUndFundament += z.inhalt;
    HaengeAn(arbeit, "/mavrost/Lasten", wandUndFundament);
    pruef.ResetPosition();
    if (pruef.FindElement("/mavrost/Lastfälle/Kombinationen") && pruef.IntoElement()) {
        while (pruef.FindElement("Zustand")) {
            pruef.IntoElement();
            while (pruef.FindElement("Kombination"))
                if (pruef.GetAttribute("ZugehörigeWerte") == "u")
                    pruef.SetAttribute("ZugehörigeWerte", "Ein");
            pruef.OutOfElement();
        }
    }
}

// Renames the loads of a group (markup of Last elements) to name + "-" + typ; the old names go to alte.
std::string BenenneGruppeUm(const std::string& inhalt, const std::string& typ, std::vector<std::string>& alte)
{
    XMLParser gruppe;
    if (!gruppe.SetDocumentString("<g>" + inhalt + "</g>") || !gruppe.FindElement() || !gruppe.IntoElement())
        return inhalt;
    while (gruppe.FindElement("Last")) {
        const std::string name = gruppe.GetAttribute("Name");
        alte.push_back(name);
        gruppe.SetAttribute("Name", name + "-" + typ);
    }
    gruppe.OutOfElement();
    return gruppe.GetContent();
}

void BenenneVerweiseUm(XMLParser& doc, const std::string& typ, const std::vector<std::string>& alte)
{
    doc.SavePosition("tmpErddruckVerweise");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Lastfälle/Kombinationen") && doc.IntoElement()) {
        while (doc.FindElement("Zustand")) {
            doc.IntoElement();
            while (doc.FindElementWhere("Kombination", "Typ", typ)) {
                doc.IntoElement();
                while (doc.FindElement("LF")) {
                    doc.IntoElement();
                    while (doc.FindElement("Last"))
                        for (const std::string& name : alte)
                            if (doc.GetAttribute("Name") == name) {
                                doc.SetAttribute("Name", name + "-" + typ);
                                break;
                            }
                    doc.OutOfElement();
                }
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpErddruckVerweise");
}

// One copy of the external-stability loads per combination type, the combinations of that type referring to it.
void Standsicherheitskopie(ArbeitsXML& stand, ArbeitsXML& lastKopie)
{
    stand.ResetPosition();
    if (stand.FindElement("/mavrost/Lasten")) {
        stand.ResetChildPosition();
        while (stand.FindChildElement())
            stand.RemoveChildElement();
    }
    for (const Zweig& kombi : RootKinder(lastKopie, "Lasten", "KombiTyp")) {
        XMLParser gruppen;
        if (!gruppen.SetDocumentString(kombi.markup) || !gruppen.FindElement() || !gruppen.IntoElement())
            continue;
        while (gruppen.FindElement("Lasten")) {
            if (gruppen.GetAttribute("Typ") != "Grundbau" || gruppen.GetAttribute("Standsicherheit") != "Äußere")
                continue;
            const std::string inhalt = gruppen.GetContent();
            if (kombi.attribut == kCharakteristisch)
                HaengeAn(stand, "/mavrost/Lasten", inhalt);
            std::vector<std::string> alte;
            const std::string neu = BenenneGruppeUm(inhalt, kombi.attribut, alte);
            BenenneVerweiseUm(stand, kombi.attribut, alte);
            HaengeAn(stand, "/mavrost/Lasten", neu);
        }
    }
}

// The soil-pressure results of the characteristic checks, per statics state of the working document.
void Sohldruckergebnisse(ArbeitsXML& arbeit, ArbeitsXML& pruef)
{
    pruef.ResetPosition();
    if (!pruef.FindElement("/mavrost/Grundbau") || !pruef.IntoElement())
        return;
    while (pruef.FindElement("Zustand")) {
        const std::string name = pruef.GetAttribute("Name");
        pruef.SavePosition("tmpSohldruckZustand");
        if (pruef.IntoElement() && pruef.FindElement("Nachweis") && pruef.IntoElement()) {
            std::string nachweise;
            while (pruef.FindElement("Nachweis")) {
                pruef.SavePosition("tmpSohldruckNachweis");
                const bool sohldruck = pruef.IntoElement() && pruef.FindElement("Erg/StatikSohldruck");
                pruef.RestorePosition("tmpSohldruckNachweis");
                if (!sohldruck)
                    continue;
                nachweise += "<Nachweis Name=\"" + Kodiert(pruef.GetAttribute("Name").c_str()) + "\">" +
                    pruef.GetContent() + "</Nachweis>";
            }
            arbeit.SavePosition("tmpSohldruck");
            if (arbeit.FindElementWhere("/mavrost/Grundbau/Zustand", "Name", name))
                erg::HaengeKindAn(arbeit, "<Nachweis>" + nachweise + "</Nachweis>");
            arbeit.RestorePosition("tmpSohldruck");
        }
        pruef.RestorePosition("tmpSohldruckZustand");
    }
}

}  // namespace

void LaufDienste(ErddruckSchritte& s, const ErgaenzungsLauf& lauf)
{
    s.StatikGrundbau = [&lauf](XMLParser& ablauf, ArbeitsXML& doc) { StatikGrundbau(doc, ablauf, lauf); };
    s.AddStructNachweise = [](ArbeitsXML& doc) { AddStructNachweise(doc); };
    // The foundation checks belong to the run above the completion.
    s.NachweiseGrundbau = [&lauf](Ttext& text, XMLParser& ablauf, ArbeitsXML& doc) {
        if (!lauf.NachweiseGrundbau)
            throw NichtVerfuegbar("Die Grundbaunachweise der Erddruckergänzung");
        text = lauf.NachweiseGrundbau(ablauf, doc);
    };
}

Ttext ErgaenzeErddruck(ArbeitsXML& arbeit, XMLParser& ablauf, const ErddruckSchritte& s)
{
    ablauf.SavePosition("tmpErgaenzeErddruck");
    arbeit.SavePosition("tmpErgaenzeErddruck");
    const bool ec7Wahl = erg::Vorhanden(ablauf, "/mavrost/Wahldaten[@NachweisNorm='EC7']");
    // The external stability is computed from the combinations as entered: the base-pressure step below rewrites
    // the load cases of the members' combinations into member factors, which name the loads of the internal
    // stability and would leave the external rows of those combinations without a factor.
    const std::string eingabe = arbeit.GetDocument();
    ArbeitsXML lastKopie;
    lastKopie.SetDocumentString(eingabe);
    s.LastenErddruck(ablauf, lastKopie);
    Ttext text;
    ArbeitsXML pruef;
    if (!ec7Wahl) {
        pruef.SetDocumentString(lastKopie.GetDocument());
        Pruefkopie(pruef, arbeit);
        s.StatikGrundbau(ablauf, pruef);
        text = s.STM_Bodenpressung(ablauf, pruef, arbeit);
        s.AddStructNachweise(pruef);
        // What the foundation checks could not compute belongs to the step's answer; their tables stay in the
        // check copy.
        Ttext nachweise;
        s.NachweiseGrundbau(nachweise, ablauf, pruef);
        text.fmtcat("%s", static_cast<const char*>(FehlerElemente(nachweise)));
    }
    ArbeitsXML stand;
    stand.SetDocumentString(eingabe);
    Standsicherheitskopie(stand, lastKopie);
    s.StatikGrundbau(ablauf, stand);
    if (erg::Vorhanden(stand, "/mavrost/Grundbau") && erg::Vorhanden(arbeit, "/mavrost/Grundbau")) {
        HaengeAn(arbeit, "/mavrost/Grundbau", RootKinder(stand, "Grundbau", "Name").front().inhalt);
        if (!ec7Wahl)
            Sohldruckergebnisse(arbeit, pruef);
    }
    if (erg::Vorhanden(lastKopie, "/mavrost/Erddruck") && erg::Vorhanden(arbeit, "/mavrost/Erddruck"))
        HaengeAn(arbeit, "/mavrost/Erddruck", RootKinder(lastKopie, "Erddruck", "Name").front().inhalt);
    s.Gelaendebruch(ablauf, arbeit);
    arbeit.RestorePosition("tmpErgaenzeErddruck");
    ablauf.RestorePosition("tmpErgaenzeErddruck");
    return text;
}
