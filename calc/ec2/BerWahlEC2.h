// The selection of a search by EC2: at the start of every pass it turns the requirements of the
// previous analysis into a new reinforcement arrangement of the pass and base documents.
#pragma once

#include "calc/checkbase/BerWahl.h"
#include "calc/ec2/BerAnalyseEC2.h"
#include "kernel/text.h"

#include <memory>
#include <string>

class BewBauteil;
class Bewehrung;
class CMarkupSTL;
struct BewAuswahl;
struct Bewehrungsanordnung;

// The section measures and covers of one cross-section; what the document lacks stays 0.
struct EC2Gurtmasse {
    double b = 0, b1 = 0, b2 = 0, h = 0, hf1 = 0, hf2 = 0, hEl = 0, VerschiebungZ = 0;
    double oben = 0, seitlich = 0;
};

class BerWahlEC2 : public BerWahlStb {
public:
    // input stands inside /mavrost/Wahldaten and is left there.
    Ttext Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info) override;

    // Raises the required strut values to values of the strut list.
    static Ttext LadeDruckstrebenListe(CMarkupSTL& input, CMarkupSTL& pass, CMarkupSTL& basis);
    // Every requirement with Add; the text of the last support-loop choice.
    static Ttext LeseAnalyse(CMarkupSTL& input, CMarkupSTL& pass);
    static void EntferneBewehrungen(CMarkupSTL& input, CMarkupSTL& pass);
    // Bars for every requirement without Add whose items have that edge flag.
    static Ttext WahlNachListen(CMarkupSTL& input, CMarkupSTL& pass, Bewehrungsanordnung& anordnung, bool rand);
    static std::unique_ptr<BewBauteil> ErzeugeBauteil(CMarkupSTL& pass);
    // The largest diameter any requirement of the item needs; 0 when no choice succeeds.
    static double getMaxAserf(BewAuswahl auswahl, Bewehrung item, CMarkupSTL& input);
    // The item the Bezug of item i's WahlParam names; null when none.
    static const Bewehrung* FindeBezug(const Bewehrungsanordnung& anordnung, int i);
    static void BegrenzeMaxds(CMarkupSTL& pass, const Bewehrungsanordnung& anordnung, int i, BewAuswahl& auswahl);
    static void SchreibeAnordnung(CMarkupSTL& doc, const Bewehrungsanordnung& anordnung);

    // Support loops and punching cages.
    static Ttext WahlStab(CMarkupSTL& input, Bewehrungsanordnung& anordnung, int i, const std::string& ort,
                          double aserf, double fe, double fctk005, double gammaC, double b, double h);
    static Ttext WahlForm(Bewehrungsanordnung& anordnung, double d, double uBew, double s, CMarkupSTL& input,
                          CMarkupSTL& pass);

    // Slab, flange and additional bars.
    static Ttext WahlDecke(Bewehrungsanordnung& anordnung, int funktion, double z, CMarkupSTL& input, CMarkupSTL& pass);
    static Bewehrung WahlGurt(Bewehrungsanordnung& anordnung, int i, const std::string& lage,
                              const std::string& querschnitt, double betondruckstrebe, CMarkupSTL& pass);
    static Bewehrung WahlGurtForm(Bewehrungsanordnung& anordnung, int i, const std::string& lage,
                                  const std::string& querschnitt, CMarkupSTL& pass);
    // Sets fehler when the item cannot be made.
    static Bewehrung WahlZulage(CMarkupSTL& input, Bewehrungsanordnung& anordnung, int i, const std::string& stab,
                                double pos, const std::string& lage, double grundlaenge, std::string& fehler);
    static EC2Gurtmasse getQuerschnitt(const std::string& name, CMarkupSTL& doc);
    // A copy of the last link item (Funktion 3), else of the first item.
    static Bewehrung getBuegel(const Bewehrungsanordnung& anordnung);
};
