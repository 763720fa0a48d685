#include "calc/reinforcement/managers/BewManDokument.h"

#include "calc/reinforcement/BewehrungXML.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "xml/MarkupSTL.h"

Bewehrungsanordnung AnordnungLesen(CMarkupSTL& doc)
{
    Bewehrungsanordnung anordnung;
    const std::vector<std::string> fehler = BewehrungsanordnungFromXML(doc, anordnung);
    doc.ResetPosition();
    if (!fehler.empty())
        throw BewManFehler(fehler.front());
    return anordnung;
}

void AnordnungSchreiben(CMarkupSTL& doc, const Bewehrungsanordnung& anordnung)
{
    ElementEntfernen(doc, "/mavrost/Bewehrungsanordnung");
    if (!KindAnfuegen(doc, "/mavrost", std::string(anordnung.ToXML())))
        throw BewManFehler("Das Dokument hat kein Element mavrost, in das die Bewehrungsanordnung gehört.");
}

bool ElementEntfernen(CMarkupSTL& doc, const char* pfad)
{
    doc.ResetPosition();
    const bool gefunden = doc.FindElement(pfad) && doc.RemoveElement();
    doc.ResetPosition();
    return gefunden;
}

bool KindAnfuegen(CMarkupSTL& doc, const char* pfad, const std::string& markup)
{
    doc.ResetPosition();
    const bool gefunden = doc.FindElement(pfad) && doc.AddSubDocument(markup.c_str(), CMarkupSTL::InsertAsChild);
    doc.ResetPosition();
    return gefunden;
}

bool FindeBewehrungElement(CMarkupSTL& doc, const std::string& name)
{
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Bewehrungsanordnung") && doc.IntoElement() &&
        doc.FindElementWhere("Bewehrung", "Name", name);
}

bool FindeLetztesBewehrungElement(CMarkupSTL& doc, const std::string& name)
{
    if (!FindeBewehrungElement(doc, name))
        return false;
    int32_t letztes = doc.GetCurrentIndex();
    while (doc.FindElementWhere("Bewehrung", "Name", name))
        letztes = doc.GetCurrentIndex();
    doc.IntoElementAt(letztes);
    doc.OutOfElement();
    return true;
}

int LetzterIndex(const Bewehrungsanordnung& anordnung, const char* name)
{
    for (std::size_t i = anordnung.Bewehrungen.size(); i-- > 0;)
        if (anordnung.Bewehrungen[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

bool AttributSetzen(CMarkupSTL& doc, int32_t element, const char* name, const char* wert)
{
    // The engine edits attributes only from a current element.
    if (doc.GetCurrentIndex() == 0) {
        doc.ResetPosition();
        doc.FindElement();
    }
    return doc.SetAttributeAt(element, name, wert);
}
