#include "calc/completion/DokumentWerte.h"

#include "kernel/text.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

namespace erg {

std::string Festkomma(double wert, int stellen)
{
    Ttext text;
    text.fmtcpy("%.*f", stellen, wert);
    std::string s(static_cast<const char*>(text));
    // A negative value that rounds to zero is written without its sign.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::string Sechsstellig(double wert)
{
    return Festkomma(wert, 6);
}

std::string DatenBei(CMarkupSTL& doc, const char* pfad)
{
    doc.SavePosition("tmpDatenBei");
    std::string daten = doc.FindElement(pfad) ? doc.GetElementData() : std::string();
    doc.RestorePosition("tmpDatenBei");
    return daten;
}

std::string DatenBei(CMarkupSTL& doc, const std::string& pfad)
{
    return DatenBei(doc, pfad.c_str());
}

double ZahlBei(CMarkupSTL& doc, const char* pfad)
{
    return TextToDouble(DatenBei(doc, pfad));
}

double ZahlBei(CMarkupSTL& doc, const std::string& pfad)
{
    return ZahlBei(doc, pfad.c_str());
}

std::string KindDaten(CMarkupSTL& doc, const char* name)
{
    doc.ResetChildPosition();
    return doc.FindChildElement(name) ? doc.GetChildElementData() : std::string();
}

bool Vorhanden(CMarkupSTL& doc, const char* pfad)
{
    doc.SavePosition("tmpVorhanden");
    const bool da = doc.FindElement(pfad);
    doc.RestorePosition("tmpVorhanden");
    return da;
}

double AttributZahl(const CMarkupSTL& doc, const char* name)
{
    return TextToDouble(doc.GetAttribute(name));
}

bool SetzeNaechstesKind(CMarkupSTL& doc, const char* name, const std::string& wert)
{
    if (!doc.FindChildElement(name))
        return false;
    return doc.SetElementDataAt(doc.GetChildIndex(), wert.c_str());
}

void HaengeKindAn(CMarkupSTL& doc, const std::string& markup)
{
    doc.ResetChildPosition();
    doc.AddSubDocument(markup.c_str(), CMarkupSTL::InsertAsChild);
}

}  // namespace erg
