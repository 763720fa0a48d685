#include "calc/reinforcement/managers/BewManAufruf.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManWahl.h"
#include "xml/TextCoding.h"

#include <stdexcept>

namespace {

struct AktiveBewehrung {
    std::string name;
    std::string typ;
};

AktiveBewehrung Aktive(XMLParser& doc)
{
    AktiveBewehrung a;
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja"))
        a = {doc.GetAttribute("Name"), doc.GetAttribute("Typ")};
    doc.ResetPosition();
    return a;
}

std::string OhneManager(const Ttext& bauteil)
{
    return "Für das Bauteil \"" + std::string(bauteil) + "\" gibt es kein Bewehrungsformular.";
}

// The text of what stopped a manager; a bar or layout it looked for and did not find has no text of its own.
std::string Grund(const std::exception& e, const std::string& name)
{
    if (dynamic_cast<const std::out_of_range*>(&e) || dynamic_cast<const std::length_error*>(&e))
        return "Die Bewehrung \"" + name + "\" hat nicht die Schenkel oder Verlegungen, die ihr Formular braucht.";
    return e.what();
}

}  // namespace

bool BewManVerknuepft(XMLParser& doc, const std::string& name)
{
    bool bezug = false;
    if (FindeBewehrungElement(doc, name))
        do
            bezug = bezug || !doc.GetAttribute("Bezug").empty();
        while (doc.FindElementWhere("Bewehrung", "Name", name));
    doc.ResetPosition();
    return bezug;
}

void BewManFormenMerken(BewMan& manager, XMLParser& doc)
{
    std::string alt = "<altBewMan>";
    for (const Bewehrung& b : AnordnungLesen(doc).Bewehrungen) {
        std::string form;
        try {
            form = manager.FormAusDokument(doc, b.Name);
        } catch (const BewManFehler&) {
            continue;
        } catch (const std::out_of_range&) {
            continue;
        }
        alt += "<Bew Name=\"" + Kodiert(b.Name) + "\">" + form + "</Bew>";
    }
    doc.ResetPosition();
    manager.AltBewMan.SetDocumentString(alt + "</altBewMan>");
}

namespace {

// The element the user edited last loses its mark; its tag is the answer.
std::string BearbeitetesElement(XMLParser& doc)
{
    doc.ResetPosition();
    std::string tag;
    if (doc.FindElement("//*[@Aktiv='Elem']")) {
        tag = doc.GetTagName();
        doc.RemoveAttribute(doc.GetCurrentIndex(), "Aktiv");
    }
    doc.ResetPosition();
    return tag;
}

void FehlerMelden(XMLParser& doc, const std::string& text)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost") && !doc.FindChildElement("Dialog"))
        KindAnfuegen(doc, "/mavrost", "<Dialog/>");
    KindAnfuegen(doc, "/mavrost/Dialog", "<Fehler Text=\"" + Kodiert(text) + "\"/>");
}

}  // namespace

BewManFormular BewManFormAusDokument(XMLParser& doc, const Ttext& bauteil)
{
    const AktiveBewehrung aktiv = Aktive(doc);
    const std::unique_ptr<BewMan> manager = BewManWaehlen(aktiv.typ.c_str(), bauteil);
    if (!manager)
        return {"", OhneManager(bauteil)};
    try {
        Ttext form = manager->FormAusDokument(doc, aktiv.name.c_str());
        doc.ResetPosition();
        return {form, ""};
    } catch (const std::exception& e) {
        doc.ResetPosition();
        return {"", Grund(e, aktiv.name)};
    }
}

std::string BewManDokumentAusForm(XMLParser& doc, const Ttext& bauteil)
{
    const AktiveBewehrung aktiv = Aktive(doc);
    const std::unique_ptr<BewMan> manager = BewManWaehlen(aktiv.typ.c_str(), bauteil);
    if (!manager)
        return OhneManager(bauteil);
    // The manager works on a copy: what stops it leaves the arrangement as it was.
    XMLParser arbeit = doc;
    try {
        if (BewManVerknuepft(arbeit, aktiv.name))
            BewManFormenMerken(*manager, arbeit);
        const std::string element = BearbeitetesElement(arbeit);
        manager->DokumentAusForm(arbeit, aktiv.name.c_str(), element.c_str());
    } catch (const std::exception& e) {
        const std::string grund = Grund(e, aktiv.name);
        FehlerMelden(doc, grund);
        return grund;
    }
    arbeit.ResetPosition();
    doc = std::move(arbeit);
    return "";
}
