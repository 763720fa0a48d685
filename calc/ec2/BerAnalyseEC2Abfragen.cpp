/*
 * Answers single questions about a pass or a reinforcement arrangement. The queries on the pass
 * share its one read cursor: they save the position under a name of their own, rewind, walk down
 * and restore, so a caller can use them in the middle of its own traversal. The queries on the
 * arrangement read the item list and leave the pass alone. Results come back as XML fragments,
 * sums, maxima or flags, with empty text or 0 when nothing matches.
 */
#include "calc/ec2/BerAnalyseEC2.h"
#include "calc/ec2/EC2Ergebnisindex.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/EC2Wahlangaben.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <string>

Ttext BerAnalyseEC2::TeilnachweiseToXML(XMLParser& pass, const char* schluessel)
{
    pass.SavePosition("PosTeilnachweise");
    const std::string_view key(schluessel);
    Ttext inhalt;
    pass.RewindToStart();
    if (pass.FindElement("/mavrost/TeilNachweise")) {
        pass.IntoElement();
        while (pass.FindElement("TeilNachweis"))
            if (key == "alle" || pass.GetAttribute("Analyse") == key)
                inhalt.fmtcat("<Teilnachweis>%s</Teilnachweis>",
                              BewXML::Kodiert(pass.GetAttribute("Name").c_str()).c_str());
    }
    pass.RestorePosition("PosTeilnachweise");
    // Returning before the wrapper is added lets a caller detect "no checks" by the length of the
    // text.
    if (inhalt.Length() == 0)
        return inhalt;
    Ttext text = "<Teilnachweise>";
    text.strcat(inhalt, inhalt.Length());
    // 16 is the character count of the closing tag and has to change together with it.
    text.strcat("</Teilnachweise>", 16);
    return text;
}

Ttext BerAnalyseEC2::BewehrungToXML(const Bewehrungsanordnung& liste, int i)
{
    Ttext text;
    const std::string name(liste.Bewehrungen.at(i).Name);
    for (const Bewehrung& j : liste.Bewehrungen) {
        const EC2Wahlangaben w(j.WahlParam);
        if (std::find(w.Bezuege.begin(), w.Bezuege.end(), name) == w.Bezuege.end())
            continue;
        // Each laying gets its own element, but the area is that of the whole item: with two
        // layings and 5.236 both elements carry 5.24.
        for (const auto& v : j.Verlegungen)
            text.fmtcat("<Bewehrung Name='%s' VerlName='%s'><Aserf>%.2f</Aserf><Nachweis></Nachweis></Bewehrung>",
                        BewXML::Kodiert(j.Name).c_str(), BewXML::Kodiert(v->Name).c_str(), j.GetAsvorh());
    }
    return text;
}

bool BerAnalyseEC2::PruefeFunktion18(const Bewehrungsanordnung& liste)
{
    const auto hat = [&](int f) {
        return std::any_of(liste.Bewehrungen.begin(), liste.Bewehrungen.end(),
                           [f](const Bewehrung& b) { return b.Funktion == f; });
    };
    // Function 17 anywhere in the list cancels the result, however many items have function 18.
    return hat(18) && !hat(17);
}

bool BerAnalyseEC2::EnthaeltBewehrung(const Bewehrungsanordnung& liste, std::string_view name)
{
    // The view need not end in a null character, so it is copied before its characters go out as a
    // C string.
    return liste.FindIndex(std::string(name).c_str()) >= 0;
}

double BerAnalyseEC2::getAsAusStab(XMLParser& pass, std::string_view stab, double x, std::string_view gruppe,
                                   std::string_view dir)
{
    pass.SavePosition("PosAsAusStab");
    double summe = 0;
    pass.RewindToStart();
    if (pass.FindElement("/mavrost/Stäbe")) {
        pass.IntoElement();
        if (pass.FindElementWhere("Stab", "Name", stab)) {
            pass.IntoElement();
            bool gefunden = false;
            // Takes the first position at or beyond x without interpolating, which relies on
            // ascending positions: with 0, 1.5 and 3 an x of 1.2 reads 1.5. An x beyond the last
            // position gives 0.
            while (!gefunden && pass.FindElement("Pos"))
                gefunden = TextToDouble(pass.GetAttribute("x")) >= x;
            if (gefunden) {
                pass.IntoElement();
                while (pass.FindElement("Bewehrungen")) {
                    pass.IntoElement();
                    while (pass.FindElementWhere("Bewehrung", "Name", gruppe)) {
                        pass.IntoElement();
                        while (pass.FindElement("Eisen")) {
                            // Skips before the element is entered, so IntoElement and OutOfElement
                            // stay paired.
                            if (pass.GetAttribute("Dir") != dir)
                                continue;
                            pass.IntoElement();
                            // Adds up over all matching bars, groups and blocks of this one
                            // position.
                            summe += TextToDouble(pass.FindFirstElementData("Asv"));
                            pass.OutOfElement();
                        }
                        pass.OutOfElement();
                    }
                    pass.OutOfElement();
                }
            }
        }
    }
    pass.RestorePosition("PosAsAusStab");
    return summe;
}

double BerAnalyseEC2::getDruckstrebenAusnutzung(XMLParser& pass)
{
    pass.SavePosition("PosDruckstrebe");
    double u = 0;
    pass.RewindToStart();
    while (pass.FindElement("//Erg")) {
        if (pass.GetAttribute("Name") != "T3")
            continue;
        pass.IntoElement();
        // Starting from 0, the maximum is never negative.
        while (pass.FindElement("Ausnutzung"))
            u = std::fmax(u, TextToDouble(pass.GetElementData()));
        pass.OutOfElement();
    }
    pass.RestorePosition("PosDruckstrebe");
    return u;
}
