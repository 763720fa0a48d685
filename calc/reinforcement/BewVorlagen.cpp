// New items of a named kind from fixed texts, for the page that creates reinforcement.
#include "calc/reinforcement/Bewehrung.h"

#include "xml/MarkupSTL.h"

#include <string>
#include <string_view>

namespace {

const char* const kNamen = "Name='Name' Bezeichnung='Bezeichnung' Info='Info'";
const char* const kPosition = "ZugDruck='1' Lage='1' Bezug='Q1'";
const char* const kStueck = "BemForm='Stk' InfoForm='GesStk' InfoEH='cm²' Typ='Wahl'";
const char* const kFlaeche = "BemForm='cm2' InfoForm='' InfoEH='cm²/m' Typ='Wahl'";
const char* const kWerte = "Asvorh='0' AsMin='0' LängeVorn='0' LängeNach='0' Vorn='' Nach='' PosNr='0'";

const char* const kKatalogstab =
    "<Eisen Typ='Stab' Liste='Bewehrungsstäbe' Material='MB1' Name='8'><Stab Typ='Längs'><lbdBeginn>0.00</lbdBeginn>"
    "<lbdEnde>0.00</lbdEnde><Definition Name='8'><As>0.503</As><ds>0.8</ds><Gewicht>0.395</Gewicht>"
    "<Lagerlänge>1400</Lagerlänge></Definition>";
const char* const kAserfStab =
    "<Eisen Typ='Stab' Liste='As erforderlich' Material='MB1' Name='1'><Stab Typ='Längs'><lbdBeginn>0.00</lbdBeginn>"
    "<lbdEnde>0.00</lbdEnde><Definition Name='1'><As>1.00</As><ds>1</ds><Gewicht>1</Gewicht>"
    "<Lagerlänge>1</Lagerlänge></Definition>";

const char* const kStrecke =
    "<Verdrehung>0</Verdrehung><Neigung>0</Neigung><Richtung>0</Richtung><Strecke VerschiebungsFaktorX='1' "
    "VerschiebungsFaktorY='1' VerschiebungsFaktorZ='1' RefPktX='0' RefPktY='0' RefPktZ='0'><von><x>0</x><y>0</y>"
    "<z>0</z></von><bis><x>0</x><y>0</y><z>0</z></bis></Strecke></Verlegung>";
const std::string kReihe =
    std::string("<Verlegung Name='' Typ='Reihe' Aserf='0' Ausrichtung='mitte'><Stab>S1</Stab><Abstand>25</Abstand>") +
    kStrecke;
const std::string kEinzel =
    std::string("<Verlegung Name='' Typ='Einzel' Aserf='0'><Stab>S1</Stab><Anzahl>1</Anzahl>") + kStrecke;

std::string Schenkel(const char* tragend, const char* lagewinkel, const char* winkel, const char* laenge)
{
    return std::string("<Länge Typ='Gerade' Tragend='") + tragend + "' Lagewinkel='" + lagewinkel + "' Winkel='" +
        winkel + "'>" + laenge + "</Länge>";
}

std::string Form(const char* typ, const char* einfuegepunkt, const std::string& schenkel)
{
    return std::string("<Biegeform Typ='") + typ + "'><Einfügepunkt>" + einfuegepunkt + "</Einfügepunkt>" + schenkel +
        "</Biegeform>";
}

const std::string kFreiA = Form("Frei", "0",
                                Schenkel("ja", "0", "0", "100") + Schenkel("ja", "0", "20", "20") +
                                    Schenkel("ja", "0", "0", "50") + Schenkel("nein", "0", "135", "10"));
const std::string kBuegel = Form("Bügel", "2",
                                 Schenkel("nein", "0", "225", "10.000000") + Schenkel("ja", "0", "0", "50") +
                                     Schenkel("ja", "0", "90", "50") + Schenkel("ja", "0", "180", "50") +
                                     Schenkel("ja", "0", "270", "50") + Schenkel("nein", "0", "45", "10.000000"));
const std::string kFreiB =
    Form("Frei", "1",
         Schenkel("ja", "0", "180", "10") + Schenkel("ja", "0", "45", "20") + Schenkel("ja", "0", "-45", "20") +
             Schenkel("ja", "0", "-135", "20") + Schenkel("ja", "0", "135", "20") + Schenkel("ja", "0", "0", "10"));
const std::string kLBuegel =
    Form("LBügel", "2",
         Schenkel("nein", "0", "45", "10") + Schenkel("ja", "0", "-90", "100") + Schenkel("nein", "0", "-180", "25") +
             Schenkel("nein", "0", "90", "0") + Schenkel("nein", "0", "0", "0"));
// The loop's later legs stand with blanks around their equals signs, as they always did.
const std::string kSchlaufe =
    Form("Konsolenschlaufe", "1",
         Schenkel("ja", "0", "90", "30") +
             "<Länge Typ = 'Gerade' Tragend = 'ja' Lagewinkel = '0' Winkel = '0'>50</Länge>"
             "<Länge Typ = 'Gerade' Tragend = 'ja' Lagewinkel = '90' Winkel = '0'>20</Länge>"
             "<Länge Typ = 'Gerade' Tragend = 'ja' Lagewinkel = '0' Winkel = '180'>50</Länge>"
             "<Länge Typ = 'Gerade' Tragend = 'ja' Lagewinkel = '0' Winkel = '-90'>30</Länge>");
const std::string k41 =
    Form("41", "2",
         Schenkel("nein", "0", "180", "0") + Schenkel("nein", "0", "90", "0") + Schenkel("ja", "0", "0", "50") +
             Schenkel("nein", "0", "270", "0") + Schenkel("nein", "0", "180", "0"));
std::string Gerade(const char* laenge)
{
    return Form("Gerade", "1",
                Schenkel("nein", "0", "0", "0") + Schenkel("ja", "0", "0", laenge) + Schenkel("nein", "0", "0", "0"));
}
const std::string kNadel =
    Form("Nadel", "2",
         Schenkel("nein", "0", "-180", "0") + Schenkel("ja", "0", "180", "25") + Schenkel("nein", "0", "90", "25") +
             Schenkel("ja", "0", "0", "25") + Schenkel("nein", "0", "0", "0"));

struct Vorlage {
    std::string_view art;
    const char* funktion;
    const char* konstruktiv;
    const char* rand;
    const char* darstellung;
    const char* form;
    const char* stab;
    const std::string& biegeform;
    const std::string& verlegung;
};

std::string Element(const Vorlage& v)
{
    return std::string("<Bewehrung ") + kNamen + " Funktion='" + v.funktion + "' " + kPosition + " Konstruktiv='" +
        v.konstruktiv + "' Rand='" + v.rand + "' " + v.form + " Darstellung='" + v.darstellung + "' " + kWerte + ">" +
        v.stab + v.biegeform + "</Stab></Eisen>" + v.verlegung + "</Bewehrung>";
}

const std::string kGerade50 = Gerade("50");
const std::string kGerade100 = Gerade("100");

// Kinds compared exactly, letter case included.
const Vorlage kVorlagen[] = {
    {"StützeLängs", "12", "nein", "nein", "unten", kStueck, kKatalogstab, kFreiA, kEinzel},
    {"Schubbügel", "3", "nein", "ja", "", kFlaeche, kKatalogstab, kBuegel, kReihe},
    {"Diagonalbügel", "23", "ja", "ja", "", kFlaeche, kKatalogstab, kFreiB, kReihe},
    {"Haken", "23", "ja", "ja", "", kFlaeche, kKatalogstab, kLBuegel, kReihe},
    {"StützeLängsAs_erforderlich", "12", "nein", "nein", "unten", kStueck, kAserfStab, kGerade100, kEinzel},
    {"SchubbügelAs_erforderlich", "3", "nein", "ja", "", kFlaeche, kAserfStab, kGerade100, kReihe},
    {"Konsolenschlaufen", "1", "nein", "nein", "unten", kStueck, kKatalogstab, kSchlaufe, kEinzel},
    {"DuStaDecke", "23", "nein", "", "", kFlaeche, kKatalogstab, kGerade50, kReihe},
    {"DuStaRand", "25", "ja", "", "", kFlaeche, kKatalogstab, kNadel, kReihe},
    {"DuStaPilz", "26", "ja", "", "", kFlaeche, kKatalogstab, k41, kReihe},
    {"DuStaDeckeStanzDecke", "27", "nein", "", "", kStueck, kKatalogstab, kBuegel, kReihe},
};

}  // namespace

Bewehrung Bewehrung::FromVorlage(const char* art)
{
    Bewehrung item;
    for (const Vorlage& v : kVorlagen)
        if (v.art == (art ? art : "")) {
            CMarkupSTL doc;
            doc.SetDocumentString(Element(v));
            if (doc.FindElement("Bewehrung"))
                item.FromXML(doc);
        }
    return item;
}
