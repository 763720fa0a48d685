#include "calc/reinforcement/managers/Formularfeld.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

std::optional<std::string> FeldText(CMarkupSTL& doc, const char* feld)
{
    doc.RestartChildSearch();
    if (!doc.FindElement(feld))
        return std::nullopt;
    return doc.GetElementData();
}

double FeldZahl(CMarkupSTL& doc, const char* feld)
{
    const std::optional<std::string> text = FeldText(doc, feld);
    if (!text)
        return 0;
    if (const std::optional<double> zahl = DocumentNumber(*text))
        return *zahl;
    throw BewManFehler(std::string("Das Formularfeld ") + feld + " enthält keine Zahl: \"" + *text + "\".");
}

Ttext FeldWort(CMarkupSTL& doc, const char* feld)
{
    return FeldText(doc, feld).value_or("").c_str();
}

bool BereichBetreten(CMarkupSTL& doc, const std::string& pfad)
{
    doc.ResetPosition();
    if (doc.FindElement(pfad.c_str()) && doc.IntoElement())
        return true;
    doc.ResetPosition();
    return false;
}
