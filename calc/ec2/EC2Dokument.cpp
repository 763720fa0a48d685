/*
 * Looks up child elements below the parser's current element and hands their data back as text or
 * numbers. Each lookup starts again from the first child, so callers may ask in any order. The
 * block readers step one level down and back up, leaving the parser at the caller's level.
 */
#include "calc/ec2/EC2Dokument.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <optional>

namespace ec2doc {

bool Hinein(XMLParser& doc, const char* name)
{
    doc.ResetCurrentPosition();
    // On success the parser stays inside the element, so the caller owes an OutOfElement.
    return doc.FindElement(name) && doc.IntoElement();
}

std::string KindText(XMLParser& doc, const char* name)
{
    doc.ResetCurrentPosition();
    return doc.FindElement(name) ? doc.GetElementData() : std::string();
}

double KindZahl(XMLParser& doc, const char* name)
{
    return TextToNumber(KindText(doc, name));
}

int KindGanzzahl(XMLParser& doc, const char* name)
{
    return TextToInt(KindText(doc, name));
}

void KindZahlFalls(XMLParser& doc, const char* name, double& wert)
{
    doc.ResetCurrentPosition();
    if (doc.FindElement(name))
        wert = TextToNumber(doc.GetElementData());
}

void KindWertFalls(XMLParser& doc, const char* name, double& wert)
{
    doc.ResetCurrentPosition();
    if (doc.FindElement(name))
        wert = TextToDouble(doc.GetElementData());
}

namespace {

    void Wert(const XMLParser& doc, double& ziel)
    {
        // Data that is not a number leaves the caller's default standing.
        if (const std::optional<double> zahl = DocumentNumber(doc.GetElementData()))
            ziel = *zahl;
    }

}  // namespace

void WertIn(XMLParser& doc, const char* block, const char* name, double& ziel)
{
    if (!Hinein(doc, block))
        return;
    if (doc.FindElement(name))
        Wert(doc, ziel);
    // Needed even when the name was not found, since the block was entered.
    doc.OutOfElement();
}

void WertWo(XMLParser& doc, const char* block, const char* name, const char* attribut, const char* wert, double& ziel)
{
    if (!Hinein(doc, block))
        return;
    if (doc.FindElementWhere(name, attribut, wert))
        Wert(doc, ziel);
    doc.OutOfElement();
}

}  // namespace ec2doc
