#include "calc/statics/GegebeneLasten.h"

#include "calc/statics/NamensListe.h"
#include "xml/XMLParser.h"

#include <cstring>

namespace {

// The axis 1 to 3 of a direction text, 0 for any other.
int Achse(const std::string& dir, bool buchstaben)
{
    static const char* const ziffern[] = {"1", "2", "3"};
    static const char* const achsen[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (dir == ziffern[i] || (buchstaben && dir == achsen[i]))
            return i + 1;
    return 0;
}

}  // namespace

LastSK LastElement::Zeile() const
{
    LastSK z;
    z.Name = Name.c_str();
    z.Bezeichnung = Bezeichnung.c_str();
    z.Stab = Stab.c_str();
    return z;
}

LastElement LiesLastElement(XMLParser& doc, bool buchstaben)
{
    LastElement last;
    last.Name = doc.GetAttribute("Name");
    last.Bezeichnung = doc.GetAttribute("Bezeichnung");
    last.Art = doc.GetAttribute("Art");
    last.Stab = doc.GetAttribute("Stab");
    doc.SavePosition("FromXMLLastSK");
    doc.IntoElement();
    while (doc.FindElement("Wert")) {
        const std::string dir = doc.GetAttribute("Dir");
        const double v = TextToDouble(doc.GetElementData());
        const int achse = Achse(dir, buchstaben);
        if (last.Art == "F" && achse)
            last.F[achse] = v;
        else if (last.Art == "M" && achse)
            last.M[achse] = v;
        else if (dir == "1" && last.Art == "B")
            last.B = v;
        else if (dir == "1" && last.Art == "T_t")
            last.T_t = v;
        else if (dir == "1" && last.Art == "T_w")
            last.T_w = v;
    }
    doc.RestorePosition("FromXMLLastSK");
    return last;
}

void Zusammenfuehren(std::vector<LastSK>& lasten, const LastSK& last)
{
    for (LastSK& z : lasten) {
        if (z.Name != last.Name || z.Bezeichnung != last.Bezeichnung || z.Stab != last.Stab)
            continue;
        z.M1 += last.M1;
        z.M2 += last.M2;
        z.M3 += last.M3;
        z.F1 += last.F1;
        z.F2 += last.F2;
        z.F3 += last.F3;
        z.B += last.B;
        z.T_t += last.T_t;
        z.T_w += last.T_w;
        return;
    }
    lasten.push_back(last);
}

double LastSKWert(const char* typ, const char* dir, const LastSK& last)
{
    const int achse = Achse(dir, true);
    const std::string_view t(typ);
    if (t == "F" && achse)
        return achse == 1 ? last.F1 : achse == 2 ? last.F2 : last.F3;
    if (t == "M" && achse)
        return achse == 1 ? last.M1 : achse == 2 ? last.M2 : last.M3;
    if (std::strcmp(dir, "1") != 0)
        return 0;
    return t == "B" ? last.B : t == "T_t" ? last.T_t : t == "T_w" ? last.T_w : 0;
}

std::vector<Ttext> LiesZustaende(XMLParser& doc)
{
    std::vector<Ttext> namen;
    if (!doc.FindElement("/mavrost/Zustände"))
        return namen;
    doc.IntoElement();
    while (doc.FindElement("Zustand"))
        namen.emplace_back(doc.GetAttribute("Name").c_str());
    doc.OutOfElement();
    return namen;
}

std::vector<LFWert> WerteListe(NamensListe& namen, const std::vector<Ttext>& zustaende,
                               const std::vector<LastSK>& lasten, const char* typ, const char* dir)
{
    std::vector<LFWert> werte;
    for (const Ttext& zustand : zustaende) {
        bool etwas = false;
        for (const LastSK& l : lasten)
            etwas = etwas || LastSKWert(typ, dir, l) != 0;
        if (!etwas)
            continue;
        for (const LastSK& l : lasten) {
            const int z = namen.Id(zustand);
            werte.push_back({z, namen.Id(l.Name), static_cast<const char*>(l.Stab), {LastSKWert(typ, dir, l)}});
        }
    }
    return werte;
}
