/*
 * Runs the check stage: it creates the check for the standard named in input, has
 * AddStructNachweise prepare pass, then walks nodes, members and foundations in that order. The
 * walks write their results into pass, and a fresh check instance closes the stage with Auswertung
 * and Regeln. An unknown standard, missing TeilNachweise or no place for a check ends the stage
 * early with a Fehler. input and pass are cursors shared by the steps, hence the named saves and
 * restores around them.
 */
#include "calc/pipeline/NachweisStufe.h"

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Nachweisstruktur.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/checkbase/Teilnachweise.h"
#include "calc/pipeline/Fabriken.h"
#include "calc/pipeline/NachweisPosition.h"
#include "calc/pipeline/Nachweislauf.h"
#include "calc/pipeline/Stufen.h"
#include "kernel/console.h"
#include "kernel/seh.h"
#include "xml/XMLParser.h"

#include <string>

void KnotenNachweise(XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen, StatikZahlen* zahlen)
{
    input.SavePosition("KnotenNachweise");
    pass.SavePosition("KnotenDaten");
    Ablaufen(kKnotenlauf, input, pass, stufen, zahlen);
    input.RestorePosition("KnotenNachweise");
    pass.RestorePosition("KnotenDaten");
}

void StabNachweise(XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen, StatikZahlen* zahlen)
{
    input.SavePosition("StabNachweise");
    pass.SavePosition("StabDaten");
    // A kernel exception ends the member walk only: it becomes a Fehler here, so the foundations
    // and the closing evaluation still run.
    try {
        Ablaufen(kStablauf, input, pass, stufen, zahlen);
    } catch (const SEH_TYPE& e) {
        FehlerMelden(NachweisFehler(e.code));
    }
    input.RestorePosition("StabNachweise");
}

void NachweiseGrundbau(XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen)
{
    input.SavePosition("NachweiseGrundbau");
    pass.SavePosition("NachweiseGrundbau");
    // No StatikZahlen is passed, so the foundation states read their statics results from the
    // document.
    Ablaufen(kGrundbaulauf, input, pass, stufen);
    input.RestorePosition("NachweiseGrundbau");
    pass.RestorePosition("NachweiseGrundbau");
}

Fehlerliste RunNachweise(XMLParser& input, XMLParser& pass, StatikZahlen* zahlen)
{
    return StufeMitFehlern(NachweisFehler, [&] {
        // Ablaufen does not reset the count between walks, so the number logged by the member walk
        // includes the node instances.
        Nachweisanzahl() = 0;
        Stoppuhr uhr;
        clog << "<Nachweis>";
        // Written also when a check throws, so the run log stays well formed.
        struct Schluss {
            ~Schluss() { clog << "</Nachweis>"; }
        } schluss;
        std::unique_ptr<BerNachweis> nachweis = BerNachweisCreate(input);
        input.SavePosition("tmpNorm");
        input.FindElement("/mavrost/Nachweise");
        const std::string norm = input.GetAttribute("Name");
        input.RestorePosition("tmpNorm");
        if (!nachweis) {
            FehlerMelden("Unbekannte Nachweisnorm '" + norm + "'.");
            return;
        }
        pass.SavePosition("tmpTeil");
        const bool mitTeilnachweisen = pass.FindElement("/mavrost/TeilNachweise");
        pass.RestorePosition("tmpTeil");
        if (!mitTeilnachweisen) {
            FehlerMelden("Das Bauteil hat keine Teilnachweise (/mavrost/TeilNachweise); es wurde kein "
                         "Nachweis geführt.");
            return;
        }
        const int plaetze = AddStructNachweise(pass);
        uhr.Zeile("AddStruct");
        if (plaetze == 0) {
            FehlerMelden("Kein Element des Bauteils trägt eine Nachweisnorm der Nachweisdefinitionen "
                         "(Attribut Nachweise); es wurde kein Nachweis geführt.");
            return;
        }
        input.SavePosition("tmpNeu");
        Detailstufenstruktur stufen;
        KnotenNachweise(input, pass, stufen, zahlen);
        StabNachweise(input, pass, stufen, zahlen);
        NachweiseGrundbau(input, pass, stufen);
        input.RestorePosition("tmpNeu");
        // The walks have released their instances by now, so the evaluation gets a new one,
        // created with input back at the position it had before the walks.
        std::unique_ptr<BerNachweis> auswertung = BerNachweisCreate(input);
        auswertung->Auswertung(pass, input);
        auswertung->Regeln(pass);
    });
}
