#include "calc/statics/BerStaGB.h"

#include "calc/statics/ErgebnisText.h"
#include "xml/XMLParser.h"

#include <string>

namespace {

double Hebelarm(XMLParser& doc, const char* dir)
{
    const std::string pfad = std::string("Abstand[@Dir='") + dir + "']";
    return TextToDouble(doc.FindFirstElementData(pfad.c_str()));
}

// The moments of the forces about the base from their lever arms in cm;
// every force component counts, not only the last one written.
void HebelarmMomente(XMLParser& doc, const LastElement& e, LastSK& z)
{
    if (e.Art != "F")
        return;
    doc.SavePosition("FromXMLLastGB");
    doc.IntoElement();
    const double ax = Hebelarm(doc, "x");
    const double ay = Hebelarm(doc, "y");
    const double az = Hebelarm(doc, "z");
    doc.RestorePosition("FromXMLLastGB");
    z.M2 += ax * e.F[1] + az * e.F[3];
    z.M3 += ay * e.F[1] + az * e.F[2];
}

void FaktListen(const ErgMaxMin& erg, NamensListe& namen, Ttext& text)
{
    for (const Extremwert& wert : erg.Extremwerte) {
        const Ttext typ = Attribut(TypText(wert, namen).c_str());
        text.fmtcat("<FaktList Typ='%s'>", static_cast<const char*>(typ));
        for (const LFFaktor& f : wert.Faktoren)
            text.fmtcat("<Fakt Name='%s' Stab='%s'>%s</Fakt>", static_cast<const char*>(Attribut(namen.Name(f.LF))),
                        static_cast<const char*>(Attribut(namen.Name(f.Stab))),
                        static_cast<const char*>(StatikWert(f.Faktor, "F")));
        text.strcat("</FaktList>", 11);
    }
}

}  // namespace

void BerStaGB::FromXML(XMLParser&, XMLParser& doc)
{
    Zustaende = LiesZustaende(doc);
    if (doc.FindElement("/mavrost/Stäbe/Stab")) {
        StabName = doc.GetAttribute("Name").c_str();
        doc.IntoElement();
        if (doc.FindElement("Pos"))
            PosName = doc.GetAttribute("Name").c_str();
        doc.OutOfElement();
    }
    if (!doc.FindElement("/mavrost/Lasten[@Typ='Grundbau']") && !doc.FindElement("/mavrost/Lasten"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Last")) {
        const LastElement e = LiesLastElement(doc, false);
        LastSK z = e.Zeile();
        z.M1 = e.M[1];
        z.M2 = e.M[2];
        z.M3 = -e.M[3];
        z.F1 = e.F[1];
        z.F2 = e.F[2];
        z.F3 = e.F[3];
        HebelarmMomente(doc, e, z);
        Zusammenfuehren(Lasten, z);
    }
    doc.OutOfElement();
}

void BerStaGB::Berechnung(LFErgebnisse& ergebnisse)
{
    static const GroessenName groessen[] = {{"F", "1"}, {"F", "2"}, {"F", "3"}, {"M", "1"}, {"M", "2"}, {"M", "3"}};
    StabErgebnis s;
    s.Name = StabName;
    s.Positionen.push_back(PositionMitWerten(PosName, Namen, Zustaende, Lasten, groessen));
    ergebnisse.Staebe.push_back(std::move(s));
}

bool BerStaGB::ToXML(XMLParser& doc, MaxMinModell& modell, bool mitMax, bool mitMin)
{
    doc.SavePosition("tmpToXML");
    const bool grundbau = doc.FindElement("/mavrost/Grundbau");
    doc.RestorePosition("tmpToXML");
    if (!grundbau)
        return BerStatik::ToXML(doc, modell, mitMax, mitMin);
    doc.ResetPosition();
    if (!doc.FindElement("mavrost") || !doc.IntoElement() || !doc.FindElement("Grundbau") || !doc.IntoElement())
        return false;
    const ErgebnisSchreiber schreiber {modell, mitMax, mitMin};
    while (doc.FindElement())
        ;  // after the existing children
    for (const StabMaxMin& stab : modell.Staebe)
        for (const PosMaxMin& pos : stab.Positionen)
            for (const SeiteMaxMin& seite : pos.Seiten)
                for (const ZustandMaxMin& zustand : seite.Zustaende) {
                    Ttext statik;
                    for (const KombinationMaxMin& k : zustand.Kombinationen) {
                        Ttext inhalt;
                        ErgebnisSchreiber::Quellentexte vorige;
                        for (std::size_t n = 0; n < k.Ergebnisse.size(); ++n) {
                            if (n == 0)
                                FaktListen(k.Ergebnisse[0], modell.Namen, inhalt);
                            std::string erg;
                            schreiber.Erg(k.Ergebnisse[n], false, vorige, erg);
                            inhalt.strcat(erg.c_str(), static_cast<unsigned>(erg.size()));
                        }
                        statik.fmtcat("<Kombination Name='%s'>%s</Kombination>",
                                      static_cast<const char*>(Attribut(modell.Namen.Name(k.Name))),
                                      static_cast<const char*>(inhalt));
                    }
                    Ttext text;
                    text.fmtcpy("<Zustand Name='%s'><Statik>%s</Statik></Zustand>",
                                static_cast<const char*>(Attribut(modell.Namen.Name(zustand.Name))),
                                static_cast<const char*>(statik));
                    doc.AddSubDocument(text, 0);
                }
    return true;
}
