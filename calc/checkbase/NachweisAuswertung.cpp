#include "calc/checkbase/NachweisAuswertung.h"

#include "calc/checkbase/BerNachweis.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <map>
#include <string>
#include <utility>

namespace {

constexpr const char* kRestStab = "S1";
constexpr const char* kRestPos = " 0,0";

bool Gebrauchstauglichkeit(const BerNachweis& n)
{
    return n.NachweisArt == "GebtaugLangzeit" || n.NachweisArt == "GebtaugKurzzeit" ||
        n.NachweisArt == "Gebrauchstauglichkeit";
}

bool ImRest(const BerNachweis& n)
{
    return n.StabName == kRestStab && n.PosName == kRestPos;
}

// The full result markup of the instance, written by a clone with every
// result table switched on.
void Probeausgabe(const BerNachweis& instanz, XMLParser& probe)
{
    std::unique_ptr<BerNachweis> klon(instanz.Clone());
    klon->SetAlleTeilnachweise(1);
    klon->PosAusgabe(probe);
    if (probe.GetDocument().empty())
        klon->PressungToXML(probe);
    probe.RewindToStart();
}

double Ausnutzungswert(const XMLParser& doc)
{
    const std::string auswertung = doc.GetAttribute("Auswertung");
    return TextToNumber(auswertung.empty() ? doc.GetElementData() : auswertung);
}

// Sets Typ "NFix" on every item of the Funktion whose Typ is "Wahl".
void Fixieren(XMLParser& pass, int funktion)
{
    pass.SavePosition("Fixieren");
    if (pass.FindElement("/mavrost/Bewehrungsanordnung") && pass.IntoElement())
        while (pass.FindElement("Bewehrung"))
            if (TextToInt(pass.GetAttribute("Funktion")) == funktion && pass.GetAttribute("Typ") == "Wahl")
                pass.SetAttribute("Typ", "NFix");
    pass.RestorePosition("Fixieren");
}

bool HatFunktion(XMLParser& pass, int funktion)
{
    pass.SavePosition("HatFunktion");
    bool hat = false;
    if (pass.FindElement("/mavrost/Bewehrungsanordnung") && pass.IntoElement())
        while (!hat && pass.FindElement("Bewehrung"))
            hat = TextToInt(pass.GetAttribute("Funktion")) == funktion;
    pass.RestorePosition("HatFunktion");
    return hat;
}

// A bending table ("T1", "T1_…" except "T1_04") with a utilisation above 1.
bool BiegungUeberschritten(XMLParser& probe)
{
    while (probe.FindElement("//Erg")) {
        const std::string name = probe.GetAttribute("Name");
        if (name != "T1" && (name.rfind("T1_", 0) != 0 || name == "T1_04"))
            continue;
        probe.SavePosition("Erg");
        bool ueber = false;
        probe.IntoElement();
        while (!ueber && probe.FindElement("Ausnutzung"))
            ueber = TextToNumber(probe.GetElementData()) > 1;
        probe.RestorePosition("Erg");
        if (ueber)
            return true;
    }
    return false;
}

struct Fuehrung {
    double Ausnutzung = 0;
    std::size_t Index = 0;
    Ttext Name;
};

}  // namespace

int MaxDetailstufe(const std::vector<Detailstufe>& stufen)
{
    int max = 0;
    for (const Detailstufe& s : stufen)
        if (s.Wert > max)
            max = s.Wert;
    return max;
}

bool BewehrungFixieren(Ergebnisliste& liste, XMLParser& pass)
{
    if (!HatFunktion(pass, 18) || !HatFunktion(pass, 17))
        return false;
    bool gefunden = false;
    for (const auto& instanz : liste) {
        if (!ImRest(*instanz))
            continue;
        gefunden = true;
        XMLParser probe;
        Probeausgabe(*instanz, probe);
        if (BiegungUeberschritten(probe) && !Gebrauchstauglichkeit(*instanz)) {
            Fixieren(pass, 17);
            return true;
        }
    }
    if (gefunden)
        Fixieren(pass, 18);
    return false;
}

void AuswertungNachweise(Ergebnisliste& liste, XMLParser& pass, bool analyse)
{
    const std::vector<Detailstufe> stufen = GetDetailstufenstruktur(pass);
    ErgebnisMap gueltig;
    for (const auto& instanz : liste)
        for (const auto& [name, wert] : instanz->Ergebnisnamen())
            gueltig[name] = wert;
    for (const auto& instanz : liste)
        for (const auto& [name, wert] : instanz->GueltigeErgebnisnamen())
            gueltig[name] = wert;
    const bool nurRest = analyse && BewehrungFixieren(liste, pass);
    const int hoechste = MaxDetailstufe(stufen);

    std::map<std::pair<std::string, int>, Fuehrung> fuehrend;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        BerNachweis& instanz = *liste[i];
        if (nurRest && !ImRest(instanz))
            continue;
        XMLParser probe;
        Probeausgabe(instanz, probe);
        while (probe.FindElement("//Ausnutzung")) {
            probe.SavePosition("tmp");
            const double ausnutzung = Ausnutzungswert(probe);
            const bool virtuell = TextToInt(probe.GetAttribute("Virtuell")) != 0;
            while (probe.GetTagName() != "Erg" && probe.OutOfElement())
                ;
            const Ttext tabelle(probe.GetAttribute("Name").c_str());
            const std::string d = probe.GetAttribute("d");
            Ttext schluessel = instanz.NamensZusatz(tabelle);
            if (!d.empty())
                schluessel = schluessel + ("d" + d).c_str();
            const auto g = gueltig.find(schluessel);
            if (g == gueltig.end() || g->second) {
                std::vector<TeilnachweisSchluessel> gruppen;
                GruppenSchluessel(gruppen, instanz, stufen, tabelle);
                for (const TeilnachweisSchluessel& k : gruppen) {
                    const double wert =
                        Gebrauchstauglichkeit(instanz) && !k.MitKombination && virtuell ? 0.0 : ausnutzung;
                    Fuehrung& f = fuehrend[{std::string(k.Schluessel), k.Wert}];
                    if (wert >= f.Ausnutzung)
                        f = {wert, i, tabelle};
                }
                if (instanz.Gekennzeichnet) {
                    Ttext t1("T1");
                    instanz.SetTeilnachweis(hoechste, t1);
                }
            }
            probe.RestorePosition("tmp");
        }
    }
    // A group whose utilisations were all negative has no governing table.
    for (auto& [schluessel, f] : fuehrend)
        if (f.Name.Length() != 0)
            liste[f.Index]->SetTeilnachweis(schluessel.second, f.Name);
}
