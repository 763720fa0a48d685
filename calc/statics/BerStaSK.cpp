#include "calc/statics/BerStaSK.h"

#include "xml/XMLParser.h"

namespace {

double KnotenZ(XMLParser& doc, const char* name)
{
    return doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", name) ? TextToDouble(doc.GetAttribute("z")) : 0;
}

// The height over which a horizontal force on the socket acts: from K3 to K4.
double SockelHoehe(XMLParser& doc)
{
    doc.SavePosition("FromXMLLastFolgewertAnschluss");
    double h = 0;
    if (doc.FindElement("/mavrost/Plattensystem[@Art='Sockelfundament']"))
        h = KnotenZ(doc, "K4") - KnotenZ(doc, "K3");
    doc.RestorePosition("FromXMLLastFolgewertAnschluss");
    return h;
}

// The height of the column over the punching zone; none for a block section
// and none up to 1 cm.
double StuetzenHoehe(XMLParser& doc)
{
    doc.SavePosition("FromXMLLastFolgewertAnschluss");
    double z3 = 0;
    std::string querschnitt;
    if (doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", "K3")) {
        z3 = TextToDouble(doc.GetAttribute("z"));
        querschnitt = doc.GetAttribute("Querschnitt");
    }
    // The section name is document data: matched literally, never spliced into the path.
    const bool block = doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", querschnitt) &&
        doc.IntoElement() && doc.FindElement("Zustand/Typ") && doc.GetElementData() == "Block";
    double h = block ? 0 : KnotenZ(doc, "K4") - z3;
    if (h <= 1)
        h = 0;
    doc.RestorePosition("FromXMLLastFolgewertAnschluss");
    return h;
}

}  // namespace

void BerStaSK::LeseModell(XMLParser& doc)
{
    Zustaende = LiesZustaende(doc);
    if (doc.FindElement("/mavrost/Stäbe/Stab")) {
        StabName = doc.GetAttribute("Name").c_str();
        doc.IntoElement();
        while (doc.FindElement("Pos"))
            Positionen.emplace_back(doc.GetAttribute("Name").c_str());
        doc.OutOfElement();
    }
    if (doc.FindElement("/mavrost/Knoten/Knoten"))
        KnotenName = doc.GetAttribute("Name").c_str();
}

template <class Lies> void BerStaSK::LeseLasten(XMLParser& doc, Lies lies)
{
    if (!doc.FindElement("/mavrost/Lasten"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Last"))
        lies();
    doc.OutOfElement();
}

void BerStaSK::FromXML(XMLParser&, XMLParser& doc)
{
    LeseModell(doc);
    LeseLasten(doc, [&] {
        const LastElement e = LiesLastElement(doc, true);
        LastSK z = e.Zeile();
        z.F1 = e.F[1];
        z.F2 = e.F[2];
        z.F3 = e.F[3];
        z.M1 = e.M[1];
        z.M2 = e.M[2];
        z.M3 = e.M[3];
        z.B = e.B;
        z.T_t = e.T_t;
        z.T_w = e.T_w;
        Zusammenfuehren(Lasten, z);
    });
}

// Every force component produces its moment over the socket, not only the
// last one written.
void BerStaAnschluss::FromXML(XMLParser&, XMLParser& doc)
{
    LeseModell(doc);
    const double h = SockelHoehe(doc);
    LeseLasten(doc, [&] {
        if (doc.GetAttribute("Stab") != "S2")
            return;
        const LastElement e = LiesLastElement(doc, false);
        const bool kraft = e.Art == "F";
        LastSK z = e.Zeile();
        z.M1 = e.M[1];
        z.M2 = -e.M[2] + (kraft ? -e.F[3] * h : 0);
        z.M3 = -e.M[3] + (kraft ? e.F[2] * h : 0);
        z.F1 = -e.F[1];
        z.F2 = e.F[2];
        z.F3 = e.F[3];
        Zusammenfuehren(Lasten, z);
    });
}

void BerStaDurchstanzen::FromXML(XMLParser&, XMLParser& doc)
{
    LeseModell(doc);
    const double h = StuetzenHoehe(doc);
    LeseLasten(doc, [&] {
        if (doc.GetAttribute("Stab") != "S2")
            return;
        const LastElement e = LiesLastElement(doc, false);
        const bool kraft = e.Art == "F";
        // Directions 2 and 3 exchange places at the punching zone.
        LastSK z = e.Zeile();
        z.M1 = e.M[1];
        z.M2 = e.M[3] + (kraft ? e.F[2] * h : 0);
        z.M3 = e.M[2] + (kraft ? e.F[3] * h : 0);
        z.F1 = e.F[1];
        z.F2 = e.F[3];
        z.F3 = e.F[2];
        Zusammenfuehren(Lasten, z);
    });
}

void BerStaSK::Berechnung(LFErgebnisse& ergebnisse)
{
    static const GroessenName stab[] = {{"F", "1"}, {"F", "2"}, {"F", "3"},   {"M", "1"},  {"M", "2"},
                                        {"M", "3"}, {"B", "1"}, {"T_t", "1"}, {"T_w", "1"}};
    static const GroessenName knoten[] = {{"F", "z"}, {"F", "y"}, {"F", "x"}, {"M", "z"}, {"M", "y"}, {"M", "x"}};
    StabErgebnis s;
    s.Name = StabName;
    for (const Ttext& name : Positionen)
        s.Positionen.push_back(PositionMitWerten(name, Namen, Zustaende, Lasten, stab));
    KnotenErgebnis k;
    k.Name = KnotenName;
    for (const GroessenName& g : knoten) {
        std::vector<LFWert> werte = WerteListe(Namen, Zustaende, Lasten, g.Typ, g.Dir);
        if (!werte.empty())
            k.Groessen.push_back({g.Typ, g.Dir, std::move(werte)});
    }
    ergebnisse.Staebe.push_back(std::move(s));
    ergebnisse.Knoten.push_back(std::move(k));
}
