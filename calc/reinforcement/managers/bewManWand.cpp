#include "calc/reinforcement/managers/bewManWand.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "calc/reinforcement/managers/bewManStuetze.h"
#include "calc/reinforcement/managers/bewManWandTeile.h"
#include "xml/TextCoding.h"

#include <limits>
#include <string_view>

namespace BewManWandTeile {

bool QuerschnittDa(XMLParser& doc, const char* name)
{
    bool da = false;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement())
        while (!da && doc.FindElement("Querschnitt"))
            da = doc.GetAttribute("Name") == name;
    doc.ResetPosition();
    return da;
}

BewManQuerschnitt ErsterQuerschnitt(XMLParser& doc)
{
    std::string name;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte/Querschnitt"))
        name = doc.GetAttribute("Name");
    doc.ResetPosition();
    return name.empty() ? BewManQuerschnitt {} : QuerschnittLesen(doc, name.c_str());
}

double Wandhoehe(XMLParser& doc)
{
    double hoehe = std::numeric_limits<double>::infinity();
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Knoten") && doc.IntoElement())
        while (doc.FindElement("Knoten"))
            if (doc.GetAttribute("Name") == "K2") {
                hoehe = DocumentNumber(doc.GetAttribute("z")).value_or(0);
                break;
            }
    doc.ResetPosition();
    return hoehe;
}

const char* Seite(const Bewehrung& item, const Bewehrung& anderes)
{
    return ErsteVerlegung(item).Strecke.von.z > ErsteVerlegung(anderes).Strecke.von.z ? "links" : "rechts";
}

bool Verweisend(XMLParser& doc, const Bewehrung& item, Bewehrung& verweisend)
{
    for (const Bewehrung& b : AnordnungLesen(doc).Bewehrungen)
        if (b.Bezug == static_cast<const char*>(item.Name) && b.Eisen && !b.Verlegungen.empty()) {
            verweisend = b;
            return true;
        }
    return false;
}

Bewehrung Partner(XMLParser& doc, const Bewehrung& item, const Ttext& bezug)
{
    Bewehrung partner;
    if (!BewMan::HoleBewehrung(doc, partner, bezug) || !partner.Eisen || partner.Verlegungen.empty())
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" nennt im Feld Bezug \"" +
                           std::string(bezug) + "\", aber keine Bewehrung mit Stab und Verlegung heißt so.");
    return partner;
}

bool Bereich(XMLParser& doc, const std::string& formPfad, const char* bereich)
{
    return BereichBetreten(doc, formPfad + "/Bereich[@Name='Form-Position']/Bereich[@Name='" + bereich + "']");
}

void Zahl(XMLParser& doc, const char* feld, double& wert)
{
    if (FeldText(doc, feld))
        wert = FeldZahl(doc, feld);
}

void Wort(XMLParser& doc, const char* feld, Ttext& wert)
{
    if (FeldText(doc, feld))
        wert = FeldWort(doc, feld);
}

void QuerLinie(const Bewehrung& item)
{
    const BewStrecke& s = ErsteVerlegung(item).Strecke;
    if (s.von.x != s.bis.x || s.von.z != s.bis.z)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" liegt nicht auf einer Linie quer durch die Wand; ihr Formular kann sie nicht zeigen.");
}

namespace {

    bool Matte(const Bewehrung& item)
    {
        return std::string_view(item.Eisen->TypeName()) == "Matte";
    }

}  // namespace

double AbstandGezeigt(const Bewehrung& item)
{
    const double s = ErsteVerlegung(item).GetAbstand();
    return Matte(item) ? item.Eisen->GetQuerLagerlaenge() - s : s;
}

double AbstandAusForm(const Bewehrung& item, double gezeigt)
{
    return Abstand(Matte(item) ? item.Eisen->GetQuerLagerlaenge() - gezeigt : gezeigt);
}

void Kopf(Ttext& form, const std::string& teile)
{
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManWand' SVGTeile='%s'><Bereich Name='Form'>"
                "<head>Eisen</head>",
                teile.c_str());
}

void Flaechen(Ttext& form, const Bewehrung& item)
{
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                item.GetAsvorhAnzeige(0), ErsteVerlegung(item).Aserf);
}

}  // namespace BewManWandTeile

Ttext bewManWand::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    const Bewehrung item = ZuBearbeiten(doc, name);
    if (NurAsErforderlich(item))
        return "";
    if (item.Funktion == 1)
        return GrundrissToForm(doc, item);
    if (item.Funktion == 16)
        return VerteilerToForm(doc, item);
    if (item.Funktion == 99)
        return EinfassungToForm(doc, item);
    throw BewManFehler("Für Bewehrungen der Funktion " + std::to_string(item.Funktion) +
                       " hat das Bewehrungsformular der Wände kein Formular.");
}

void bewManWand::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    RahmenAnwenden(*this, doc, name, element, [&](Bewehrung& item) {
        if (item.Funktion == 1)
            GrundrissFromForm(doc, item);
        else if (item.Funktion == 16)
            VerteilerFromForm(doc, item);
        else if (item.Funktion == 99)
            EinfassungFromForm(doc, item);
        else
            return false;
        return true;
    });
}
