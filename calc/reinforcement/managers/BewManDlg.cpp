#include "calc/reinforcement/managers/BewManDlg.h"

#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/managers/BewManAufruf.h"

BewManDlgAntwort BewManDlg(const std::string& richtung, const std::string& bauteil, const std::string& text)
{
    XMLParser doc;
    if (!doc.SetDocumentString(text))
        return {richtung == "nach" ? "" : text, "Das Bauteildokument ist fehlerhaft: " + doc.GetError()};
    if (richtung == "nach") {
        const BewManFormular f = BewManFormAusDokument(doc, bauteil.c_str());
        return {std::string(f.Form), f.Grund};
    }
    std::string grund = BewManDokumentAusForm(doc, bauteil.c_str());
    return {doc.GetDocument(), grund};
}

std::string createBewehrung(const std::string& funktion)
{
    Bewehrungsanordnung anordnung;
    const Bewehrung item = Bewehrung::FromVorlage(funktion.c_str());
    if (item.Funktion > 0)
        anordnung.Bewehrungen.push_back(item);
    return "<mavrost>" + std::string(anordnung.ToXML()) + "</mavrost>";
}
