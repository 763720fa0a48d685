// Writing a rebuilt item back, fetching items by name, and rebuilding the items that refer to it.
#include "calc/reinforcement/managers/BewMan.h"

#include "calc/reinforcement/BewLaenge.h"
#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"

void BewMan::SchreibeAnordnung(XMLParser& doc, const Bewehrung& item)
{
    Bewehrungsanordnung anordnung = AnordnungLesen(doc);
    // The item was read as the last of its name (HoleBewehrung) and goes back there.
    const int i = LetzterIndex(anordnung, item.Name);
    if (i < 0)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" steht nicht in der Bewehrungsanordnung und kann nicht zurückgeschrieben werden.");
    anordnung.Bewehrungen[static_cast<std::size_t>(i)] = item;
    AnordnungSchreiben(doc, anordnung);
}

bool BewMan::HoleBewehrung(XMLParser& doc, Bewehrung& item, const char* name)
{
    // Only the last element of the name is read: what a form asks for item by item stays linear.
    doc.SavePosition("PosHole");
    int32_t letztes = 0;
    if (FindeBewehrungElement(doc, name ? name : ""))
        do
            letztes = doc.GetCurrentIndex();
        while (doc.FindElementWhere("Bewehrung", "Name", name));
    bool gefunden = false;
    if (letztes != 0) {
        doc.IntoElementAt(letztes);
        doc.OutOfElement();
        Bewehrung b;
        try {
            b.FromXML(doc);
        } catch (const BewLesefehler& e) {
            doc.RestorePosition("PosHole");
            throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" wurde nicht gelesen: " + e.what());
        }
        item = b;
        gefunden = true;
    }
    doc.RestorePosition("PosHole");
    return gefunden;
}

void BewMan::UebernimmBewehrung(XMLParser& doc, Bewehrung& item, const char* name)
{
    HoleBewehrung(doc, item, name);
}

bool BewMan::AlteForm(const std::string& name, std::string& form) const
{
    XMLParser alt = AltBewMan;
    alt.ResetPosition();
    if (!alt.FindElement("/altBewMan") || !alt.IntoElement() || !alt.FindElementWhere("Bew", "Name", name))
        return false;
    form = alt.FindChildElement("BewMan") ? alt.GetChildElemXml() : "";
    return true;
}

void BewMan::MerkeAltBewMan(XMLParser& doc, const Ttext& name)
{
    neuaufgebaut_.insert(std::string(name));
    XMLParser suche = doc;
    XMLParser arbeit = doc;
    const std::string bewehrungen = "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen";
    for (;;) {
        suche.ResetPosition();
        if (!suche.FindElement("/mavrost/Bewehrungsanordnung") || !suche.IntoElement() ||
            !suche.FindElementWhere("Bewehrung", "Bezug", std::string(name)))
            break;
        const std::string abhaengig = suche.GetAttribute("Name");
        suche.RemoveElement();
        // An item measured from itself has nothing to follow.
        if (abhaengig == static_cast<const char*>(name))
            continue;
        std::string form;
        if (!AlteForm(abhaengig, form))
            continue;
        if (!neuaufgebaut_.insert(abhaengig).second)
            throw BewManFehler("Die Bewehrung \"" + abhaengig +
                               "\" bezieht sich über Bezug im Kreis auf sich selbst; "
                               "die abhängigen Bewehrungen werden nicht neu aufgebaut.");
        ElementEntfernen(arbeit, (bewehrungen + "/Bewehrung").c_str());
        if (FindeBewehrungElement(doc, abhaengig)) {
            const std::string element = doc.GetElemXml();
            KindAnfuegen(arbeit, bewehrungen.c_str(), element);
        }
        doc.ResetPosition();
        ElementEntfernen(arbeit, FormPfad);
        if (!form.empty()) {
            KindAnfuegen(arbeit, "/mavrost", form);
            // The foundation managers read the form from the dialog copy of the item.
            KindAnfuegen(arbeit, (bewehrungen + "/Bewehrung").c_str(), form);
        }
        DokumentAusForm(arbeit, abhaengig.c_str(), "");
        arbeit.ResetPosition();
        if (!arbeit.FindElement("/mavrost/Bewehrungsanordnung"))
            throw BewManFehler("Der Neuaufbau der Bewehrung \"" + abhaengig +
                               "\" hat keine Bewehrungsanordnung hinterlassen.");
        ElementEntfernen(doc, "/mavrost/Bewehrungsanordnung");
        KindAnfuegen(doc, "/mavrost", arbeit.GetElemXml());
        arbeit.ResetPosition();
    }
    AltGemerkt = 1;
}

bool BewMan::LinkRegeln(XMLParser& doc, const Bewehrung& item, Bewehrung& bezug, const char* wert, Ttext& regel)
{
    bool ergebnis = false;
    const Bewehrungsanordnung anordnung = AnordnungLesen(doc);
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/BewLink") || !doc.IntoElement()) {
        doc.ResetPosition();
        return false;
    }
    while (doc.FindElementWhere("Regeln", "Name", std::string(item.Name))) {
        doc.IntoElement();
        while (doc.FindElement("Regel")) {
            const std::string ref = doc.GetAttribute("Ref");
            const std::string regelWert = doc.GetAttribute("Wert");
            if (regelWert != wert || (ref != static_cast<const char*>(item.Bezug) && ref != "Eck"))
                continue;
            for (const Bewehrung& b : anordnung.Bewehrungen)
                if (b.Name == static_cast<const char*>(item.Bezug)) {
                    bezug = b;
                    ergebnis = true;
                }
            if (item.Lage > 0) {
                doc.IntoElement();
                regel = doc.FindElementWhere("op", "Wert", regelWert) ? doc.GetElementData().c_str() : "";
                doc.OutOfElement();
            }
            break;
        }
        doc.OutOfElement();
    }
    doc.ResetPosition();
    return ergebnis;
}

Ttext BewMan::LeseStabQuerschnitt(XMLParser& doc, const char* stab)
{
    doc.ResetPosition();
    Ttext querschnitt;
    if (doc.FindElement("/mavrost/Stäbe")) {
        querschnitt = doc.GetAttribute("Querschnitt").c_str();
        doc.IntoElement();
        if (doc.FindElementWhere("Stab", "Name", stab ? stab : "") && !doc.GetAttribute("Querschnitt").empty())
            querschnitt = doc.GetAttribute("Querschnitt").c_str();
    }
    doc.ResetPosition();
    return querschnitt;
}

int BewMan::LEisenRichtung(const Bewehrung& item)
{
    if (!item.Eisen || !item.Eisen->Laengs.Biegeform)
        return 1;
    return item.Eisen->Laengs.Biegeform->GetMasseLEisen(item.Eisen->GetDs(0)).back() < 0 ? -1 : 1;
}

void BewMan::ItemAnwenden(XMLParser& doc, const Ttext& bewehrung, const Ttext& element,
                          const std::function<bool(Bewehrung&)>& leser)
{
    AktivElement = element;
    LeseDialog(doc);
    Bewehrung item = ZuBearbeiten(doc, bewehrung);
    const std::string name(bewehrung);
    try {
        if (!leser(item))
            return;
        SchreibeAnordnung(doc, item);
        // The items measured from this one keep their distances to it (the bars from their stirrup).
        MerkeAltBewMan(doc, item.Name);
    } catch (const BewManFehler& e) {
        throw BewManFehler("Bewehrung \"" + name + "\": " + e.what());
    }
    Bewehrungsanordnung anordnung = AnordnungLesen(doc);
    if (AltGemerkt)
        anordnung.AbgleichVerlegungsbereiche();
    AnordnungSchreiben(doc, anordnung);
    if (FindeLetztesBewehrungElement(doc, name))
        AttributSetzen(doc, doc.GetCurrentIndex(), "Aktiv", "Ja");
    doc.ResetPosition();
}
