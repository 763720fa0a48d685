#include "calc/checkbase/Nachweisdefinition.h"

#include "xml/XMLParser.h"

std::optional<Nachweisdefinition> LeseNachweisdefinition(XMLParser& dokument, const char* zustand, const char* nachweis)
{
    std::optional<Nachweisdefinition> gefunden;
    dokument.SavePosition("Nachweisdefinition");
    if (dokument.FindElement("/mavrost") && dokument.IntoElement())
        while (dokument.FindElement("Nachweise")) {
            dokument.IntoElement();
            while (dokument.FindElementWhere("Zustand", "Name", zustand)) {
                dokument.IntoElement();
                while (dokument.FindElementWhere("Nachweis", "Name", nachweis)) {
                    // Four of its attributes: its tag is read once.
                    const CMarkupSTL::Attributes a = dokument.GetAttributes();
                    gefunden = Nachweisdefinition {a.Get("Kombination").c_str(), a.Get("Dir").c_str(),
                                                   a.Get("MinMax").c_str(), a.Get("Typ").c_str()};
                }
                dokument.OutOfElement();
            }
            dokument.OutOfElement();
        }
    dokument.RestorePosition("Nachweisdefinition");
    return gefunden;
}

const std::optional<Nachweisdefinition>& Nachweisdefinitionen::Lesen(XMLParser& dokument, const char* zustand,
                                                                     const char* nachweis)
{
    const auto [gelesen, neu] = gelesen_.try_emplace({zustand, nachweis});
    if (neu)
        gelesen->second = LeseNachweisdefinition(dokument, zustand, nachweis);
    return gelesen->second;
}

void GetNachweisdaten(XMLParser& dokument, const Ttext& zustand, const Ttext& nachweis, Ttext& dir, Ttext& minMax,
                      Ttext& kombination, Ttext& typ)
{
    if (const auto d = LeseNachweisdefinition(dokument, zustand, nachweis)) {
        dir = d->Dir.Text();
        minMax = d->MinMax.Text();
        kombination = d->Kombination.Text();
        typ = d->Typ.Text();
    }
}
