#include "calc/completion/ErgAnordnung.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

void ErsetzeAnordnung(ArbeitsXML& pass, const Bewehrungsanordnung& anordnung)
{
    pass.ResetPosition();
    if (pass.FindElement("/mavrost/Bewehrungsanordnung"))
        pass.RemoveElement();
    pass.ResetPosition();
    if (pass.FindElement("/mavrost"))
        erg::HaengeKindAn(pass, static_cast<const char*>(anordnung.ToXML()));
}

bool AnfrageName(XMLParser anfrage, std::string& name)
{
    if (!anfrage.IntoElement() || !anfrage.FindElement("Name"))
        return false;
    name = anfrage.GetElementData();
    return true;
}

namespace {

constexpr double kOhneMaxs = 500;

std::string AttributBei(XMLParser& doc, const char* pfad, const char* name)
{
    doc.SavePosition("tmpAttributBei");
    doc.ResetPosition();
    const std::string wert = doc.FindElement(pfad) ? doc.GetAttribute(name) : "";
    doc.RestorePosition("tmpAttributBei");
    return wert;
}

// The child's number, or the default when the child is missing.
double Grenze(XMLParser& doc, const char* name, double vorgabe)
{
    const std::string text = erg::KindDaten(doc, name);
    return text.empty() ? vorgabe : TextToDouble(text);
}

}  // namespace

std::string DialogListe(XMLParser& ablauf)
{
    return AttributBei(ablauf, "/mavrost/Bewehrung/Eisen", "Liste");
}

std::string DialogAbstaende(XMLParser& ablauf)
{
    return AttributBei(ablauf, "/mavrost/Wahldaten/Listen/Abstände", "Typ");
}

void LadeWahldaten(BewAuswahl& auswahl, XMLParser& ablauf, const std::string& liste, const std::string& abstaende)
{
    ablauf.SavePosition("tmpWahldaten");
    ablauf.ResetPosition();
    const bool da = ablauf.FindElement("/mavrost/Wahldaten");
    if (da)
        auswahl.LadeListe(liste.c_str(), abstaende.c_str(), ablauf);
    auswahl.maxds = da ? Grenze(ablauf, "Maxds", kOhneMaxds) : kOhneMaxds;
    auswahl.minds = da ? Grenze(ablauf, "Minds", 0) : 0;
    auswahl.maxs = da ? Grenze(ablauf, "Maxs", kOhneMaxs) : kOhneMaxs;
    auswahl.mins = da ? Grenze(ablauf, "Mins", 0) : 0;
    auswahl.Mindestanzahl = da ? Grenze(ablauf, "MinAnzahl", 0) : 0;
    ablauf.RestorePosition("tmpWahldaten");
}

void Referenzpunkt(BewAuswahl& auswahl, ArbeitsXML& pass, const Bewehrung& item)
{
    if (item.Verlegungen.empty())
        return;
    const BewVerlegungsStrecke& s = item.Verlegungen.front()->Strecke;
    auswahl.Faktor = {s.VerschiebungsFaktorX, s.VerschiebungsFaktorY, s.VerschiebungsFaktorZ};
    auswahl.GetReferenzpunkt(pass, item);
}
