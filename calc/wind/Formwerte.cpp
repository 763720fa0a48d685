// The building shape of a wind page, read once.
#include "calc/wind/Formwerte.h"

#include <algorithm>
#include <array>

namespace wind {

namespace {

    const std::string kWerte = "/mavrost/Formen/Form/Werte/";

    double Wert(XMLParser& dokument, const std::string& name)
    {
        return TextToDouble(dokument.FindElementData((kWerte + name).c_str()));
    }

    Wandwerte Wand(XMLParser& dokument, const char* name)
    {
        Wandwerte w;
        dokument.ResetPosition();
        w.Vorhanden = dokument.FindElement((kWerte + name).c_str());
        if (w.Vorhanden) {
            w.Status = dokument.GetAttribute("Status");
            w.Daten = dokument.GetElementData();
        }
        if (w.Status.empty())
            w.Status = "Ein";
        return w;
    }

}  // namespace

const Wandwerte* Formwerte::Wand(const std::string& komponente) const
{
    if (komponente == "L")
        return &Wl;
    if (komponente == "R")
        return &Wr;
    if (komponente == "V")
        return &Wv;
    if (komponente == "H")
        return &Wh;
    return nullptr;
}

Formwerte LeseFormwerte(XMLParser& dokument)
{
    Formwerte f;
    f.Typ = dokument.FindElementData("/mavrost/Formen/Form/Typ");
    f.b = Wert(dokument, "b");
    f.d = Wert(dokument, "d");
    f.hG = Wert(dokument, "hG");
    f.hD = Wert(dokument, "hD");
    f.l = Wert(dokument, "l");
    f.AlphaL = Wert(dokument, "AlphaL");
    f.AlphaR = Wert(dokument, "AlphaR");
    f.AlphaS = Wert(dokument, "AlphaS");
    f.AlphaW = Wert(dokument, "AlphaW");
    f.Dl = Wert(dokument, "Dl");
    f.Dr = Wert(dokument, "Dr");
    f.Dv = Wert(dokument, "Dv");
    f.Dh = Wert(dokument, "Dh");
    f.d1 = Wert(dokument, "d1");
    f.d2 = Wert(dokument, "d2");
    f.Wl = Wand(dokument, "Wl");
    f.Wr = Wand(dokument, "Wr");
    f.Wv = Wand(dokument, "Wv");
    f.Wh = Wand(dokument, "Wh");
    dokument.ResetPosition();
    f.Solarpaneel = dokument.FindElement((kWerte + "Solarpaneel").c_str());
    f.Paneel.d = Wert(dokument, "Solarpaneel/d");
    f.Paneel.b = Wert(dokument, "Solarpaneel/b");
    f.Paneel.h = Wert(dokument, "Solarpaneel/h");
    f.Paneel.l = Wert(dokument, "Solarpaneel/l");
    f.Paneel.AlphaS = Wert(dokument, "Solarpaneel/AlphaS");
    f.Paneel.AlphaD = Wert(dokument, "Solarpaneel/AlphaD");
    dokument.ResetPosition();
    return f;
}

std::vector<std::string> Komponenten(const std::string& typ)
{
    struct Zeile {
        std::vector<std::string> typen;
        std::vector<std::string> komponenten;
    };
    static const std::array<Zeile, 6> kTabelle {{
        {{"WandFrei"}, {"Wand"}},
        {{"SatteldachFrei", "TrogdachFrei"}, {"Dl", "Dr"}},
        {{"PultdachFrei", "FlachdachFrei", "Vordach", "SolarFrei", "SolarOffenerRahmen"}, {"D"}},
        {{"Satteldach", "Trogdach"}, {"L", "R", "V", "H", "Dl", "Dr"}},
        {{"Walmdach"}, {"L", "R", "V", "H", "Dl", "Dr", "Dv", "Dh"}},
        {{"Pultdach", "Flachdach", "Tonnendach", "SolarGeschlRahmen"}, {"L", "R", "V", "H", "D"}},
    }};
    for (const Zeile& z : kTabelle)
        if (std::find(z.typen.begin(), z.typen.end(), typ) != z.typen.end())
            return z.komponenten;
    return {"L", "R", "V", "H"};
}

}  // namespace wind
