// The run-sequence function "ListeBewMoeglichkeiten": the bars the bar list offers for a layout.
#include "calc/completion/ErgAnordnung.h"
#include "calc/completion/Ergaenzungen.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/ArbeitsXML.h"

void ListeBewMoeglichkeiten(ArbeitsXML& pass, XMLParser& ablauf)
{
    const std::string name = ablauf.GetAttribute("BewName");
    const std::string abstaende = DialogAbstaende(ablauf), liste = DialogListe(ablauf);
    Bewehrungsanordnung anordnung;
    BewehrungsanordnungFromXML(pass, anordnung);
    for (const Bewehrung& b : anordnung.Bewehrungen) {
        if (b.Name != name.c_str())
            continue;
        // An item of several layouts ends with the list of its last one.
        for (int j = 0; j < static_cast<int>(b.Verlegungen.size()); ++j) {
            Bewehrung kopie = b;
            BewAuswahl auswahl;
            LadeWahldaten(auswahl, ablauf, liste, abstaende);
            if (auswahl.maxds == kOhneMaxds)
                if (const double c = kopie.GetBetondeckung(pass, j); c > 0)
                    auswahl.maxds = c;
            const Ttext antwort = auswahl.ListeautoToXML(kopie, j);
            pass.ResetPosition();
            if (pass.FindElement("/mavrost"))
                pass.SetElementContent(antwort);
        }
    }
}
