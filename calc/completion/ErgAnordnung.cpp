#include "calc/completion/ErgAnordnung.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/ArbeitsXML.h"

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

void Referenzpunkt(BewAuswahl& auswahl, ArbeitsXML& pass, const Bewehrung& item)
{
    if (item.Verlegungen.empty())
        return;
    const BewVerlegungsStrecke& s = item.Verlegungen.front()->Strecke;
    auswahl.Faktor = {s.VerschiebungsFaktorX, s.VerschiebungsFaktorY, s.VerschiebungsFaktorZ};
    auswahl.GetReferenzpunkt(pass, item);
}
