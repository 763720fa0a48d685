/*
 * Supplies the neutral answers a check inherits: empty steps, empty names, and false wherever a
 * hook asks whether earlier results can be taken over, so that the full work is done. Ausnutzungen
 * is the one default with a longer path: it lets the concrete check write its markup and reads the
 * utilisations back from it.
 */
#include "calc/checkbase/BerNachweis.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

BerNachweis::~BerNachweis() = default;

BerNachweis* BerNachweis::Clone() const
{
    // Copies the BerNachweis part alone, so a derived check must override this or lose its type
    // and its own fields in the copy.
    return new BerNachweis(*this);
}
Ttext BerNachweis::Name() const
{
    return Ttext();
}
void BerNachweis::FromXMLMaterial(XMLParser&) { }
void BerNachweis::Calc() { }
bool BerNachweis::WieBerechnet(const BerNachweis&)
{
    return false;
}
void BerNachweis::Pressung() { }
void BerNachweis::ArbeitFreigeben() { }
void BerNachweis::NachBerechnung(Ergebnisliste&) { }
void BerNachweis::NachAuswertung(Ergebnisliste&, const std::vector<Detailstufe>&) { }
void BerNachweis::FromXML(XMLParser&, XMLParser&) { }
void BerNachweis::FromXMLSK(XMLParser&, XMLParser&, ErgebnisCache&, Ttext) { }
bool BerNachweis::ZeilenWie(const BerNachweis&) const
{
    return false;
}
bool BerNachweis::SchnittgroessenWie(const BerNachweis&)
{
    return false;
}
void BerNachweis::FromXMLGelbr(XMLParser&, XMLParser&, Ttext) { }
void BerNachweis::PosAusgabe(XMLParser&) { }
Tabellentext BerNachweis::ToXML()
{
    return Ttext();
}
void BerNachweis::PressungToXML(XMLParser&) { }
void BerNachweis::SetAlleTeilnachweise(int) { }
void BerNachweis::SetTeilnachweis(int, Ttext&) { }
void BerNachweis::Auswertung(XMLParser&, XMLParser&) { }
void BerNachweis::Regeln(XMLParser&) { }
std::vector<Ttext> BerNachweis::Gruppennamen(Ttext&)
{
    return {};
}
ErgebnisMap BerNachweis::Ergebnisnamen()
{
    return {};
}
bool BerNachweis::GleicheErgebnisnamen(const BerNachweis&) const
{
    return false;
}
ErgebnisMap BerNachweis::GueltigeErgebnisnamen()
{
    return {};
}
Ttext BerNachweis::NamensZusatz(const Ttext& name)
{
    return StabName.Text() + name;
}
void BerNachweis::NamensZusatzAnhaengen(std::string& ziel, const Ttext& name)
{
    const Ttext zusatz = NamensZusatz(name);
    ziel.append(zusatz, zusatz.Length());
}

std::vector<Tabellenausnutzung> BerNachweis::Ausnutzungen() const
{
    // The full result markup, written by a clone with every result table switched on.
    std::unique_ptr<BerNachweis> klon(Clone());
    // Switching tables on changes an instance, so the clone takes the change and this const object
    // keeps its own switches.
    klon->SetAlleTeilnachweise(1);
    XMLParser probe;
    klon->PosAusgabe(probe);
    if (probe.GetDocument().empty())
        klon->PressungToXML(probe);
    probe.RewindToStart();
    std::vector<Tabellenausnutzung> tabellen;
    while (probe.FindElement("//Ausnutzung")) {
        probe.SavePosition("tmp");
        Tabellenausnutzung t;
        t.Wert = TextToNumber(probe.GetElementData());
        const std::string auswertung = probe.GetAttribute("Auswertung");
        // A row without an Auswertung attribute is evaluated with its plain value.
        t.Auswertung = auswertung.empty() ? t.Wert : TextToNumber(auswertung);
        t.Virtuell = TextToInt(probe.GetAttribute("Virtuell")) != 0;
        // Climbs from the utilisation to the Erg element around it, whose Name and d identify the
        // table; it also ends when there is no outer element left. The position restored below
        // lets the next search continue from this row instead of from the outer element.
        while (probe.GetTagName() != "Erg" && probe.OutOfElement())
            ;
        t.Tabelle = probe.GetAttribute("Name").c_str();
        t.d = probe.GetAttribute("d");
        tabellen.push_back(std::move(t));
        probe.RestorePosition("tmp");
    }
    return tabellen;
}
