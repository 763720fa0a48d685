// A small check for the tests of the check framework: the moment of its
// result set against a resistance MRd of its member or node, one result table "T1".
#pragma once

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/Teilnachweise.h"
#include "calc/statics/ErgebnisCache.h"
#include "kernel/seh.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <memory>
#include <vector>

// What every clone only reads: shared, never copied.
struct PruefWerkstoff {
    double gammaM = 1;
    // Stands in for the fire and material tables a real check carries.
    std::vector<double> Tabelle;
};

class PruefNachweis : public BerNachweis {
public:
    static constexpr const char* kName = "Prüf";
    // A Kombination written by the walk's result sets; the check reads "M".
    static constexpr const char* kGroesse = "M";

    BerNachweis* Clone() const override { return new PruefNachweis(*this); }
    Ttext Name() const override { return kName; }

    void FromXMLMaterial(XMLParser& pass) override
    {
        auto w = std::make_shared<PruefWerkstoff>();
        pass.SavePosition("PruefMaterial");
        if (pass.FindElement("/mavrost/Materialien/Material")) {
            w->gammaM = TextToDouble(pass.GetAttribute("gammaM"));
            w->Tabelle.assign(static_cast<std::size_t>(TextToInt(pass.GetAttribute("Tabelle"))), 1.0);
        }
        pass.RestorePosition("PruefMaterial");
        Werkstoff = std::move(w);
    }
    void FromXML(XMLParser&, XMLParser& pass) override
    {
        const std::string tag = pass.GetTagName();
        if ((tag == "Stab" || tag == "Knoten") && !pass.GetAttribute("MRd").empty())
            MRd = TextToDouble(pass.GetAttribute("MRd"));
    }
    void FromXMLSK(XMLParser&, XMLParser&, ErgebnisCache& cache, Ttext typ) override
    {
        int kennung = 0;
        const char* maxMin = MinMax.Length() ? static_cast<const char*>(MinMax) : "Max";
        GetErgebnis(cache, Kombination, kGroesse, Dir, maxMin, MEd, kennung, typ);
    }
    void Calc() override
    {
        if (NachweisName == "Abbruch")
            throw SEH_TYPE {1};
        if (NachweisName == "Syntax")
            throw SEH_TYPE {4};
        const double widerstand = MRd / (Werkstoff ? Werkstoff->gammaM : 1);
        Ausnutzung = widerstand > 0 ? std::fabs(MEd) / widerstand : 1000;
        Erfuellt = Ausnutzung <= 1;
    }
    Ttext ToXML() override
    {
        Ttext t;
        if (T1 > 0)
            t.fmtcpy("<Erg Name=\"%s\"><Ausnutzung%s>%.2f</Ausnutzung><M>%.0f</M></Erg>",
                     static_cast<const char*>(Tabelle), Virtuell ? " Virtuell=\"1\"" : "", Ausnutzung, MEd);
        return t;
    }
    void PosAusgabe(XMLParser& ziel) override
    {
        const Ttext t = ToXML();
        if (t.Length())
            ziel.AddSubDocument(t);
    }
    void SetAlleTeilnachweise(int stufe) override { T1 = TeilnachweisMaskeOder(T1, stufe); }
    void SetTeilnachweis(int stufe, Ttext& name) override
    {
        if (name == static_cast<const char*>(Tabelle))
            T1 = TeilnachweisMaskeOder(T1, stufe);
    }
    ErgebnisMap GueltigeErgebnisnamen() override { return Gueltig; }

    double MEd = 0;
    double MRd = 0;
    double Ausnutzung = 0;
    // The switch word of its one table.
    int T1 = 0;
    Ttext Tabelle = "T1";
    bool Virtuell = false;
    ErgebnisMap Gueltig;
    std::shared_ptr<const PruefWerkstoff> Werkstoff;
};
