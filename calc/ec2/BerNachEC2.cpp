#include "calc/ec2/BerNachEC2.h"

#include "calc/checkbase/Fundamentnamen.h"
#include "calc/ec2/EC2Textwahl.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "calc/ec2/GetDurchstanzEingabe.h"
#include "calc/ec2/GetNachweisEingabe.h"
#include "calc/ec2/Mauereingabe.h"
#include "calc/ec2/Schnittgroessen.h"
#include "xml/XMLParser.h"

namespace {

bool Schwergewichtsmauerart(const Ttext& art)
{
    return EinerVon(art, {"LageSSGM", "KippGSGM", "KippGQSGM", "GleitSSGM"});
}

// The run's check definitions name a check of one of these kinds.
bool Definiert(XMLParser& input, std::initializer_list<const char*> arten)
{
    if (!input.FindElement("/mavrost/Nachweise") || !input.IntoElement())
        return false;
    for (const char* art : arten) {
        input.RestartChildSearch();
        if (input.FindElementWhere("Nachweis", "Typ", art))
            return true;
    }
    return false;
}

}  // namespace

BerNachEC2::~BerNachEC2() = default;
BerNachweis* BerNachEC2::Clone() const
{
    return new BerNachEC2(*this);
}
Ttext BerNachEC2::Name() const
{
    return "EC2";
}

void BerNachEC2::FromXML(XMLParser& input, XMLParser& pass)
{
    pass.SavePosition("FromXML");
    input.SavePosition("BerNachEC2");
    if (Definiert(input, {"Biegung", "Gebtaug"}))
        GetNachweisEingabe(pass, Verzeichnis(pass), Stab);
    if (Definiert(input, {"Durchstanzen"}))
        GetDurchstanzEingabe(input, pass, Verzeichnis(pass), Stab);
    NachweisArt = Stab.NachweisArt;
    Variante = Stab.Nachweise;
    if (input.FindElement("/mavrost/Wahldaten"))
        Wahlmodus = true;
    input.RestorePosition("BerNachEC2");
    pass.RestorePosition("FromXML");
}

EC2Verzeichnis& BerNachEC2::Verzeichnis(XMLParser& pass)
{
    if (!verzeichnis_ || verzeichnisDokument_ != &pass) {
        verzeichnis_ = std::make_shared<EC2Verzeichnis>(pass);
        verzeichnisDokument_ = &pass;
    }
    return *verzeichnis_;
}

void BerNachEC2::FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ)
{
    const Ttext& art = NachweisArt;
    if (EinerVon(art, {"BiegeSchub", "Geometrie"})) {
        GetSchnittgroessen(input, pass, cache, Stab, typ);
        if (BewArt == "unbewehrt" &&
            EinerVon(KonstruktionsregelTyp, {"Streifenfundament", "Punktfundament", "StreifenfundamentStm"}))
            GetSohldruckErgebnisse(pass, Stab, ZustandName, NachweisName, typ);
    } else if (Schwergewichtsmauerart(art))
        GetSchwergewichtsmauerEingabe(input, pass, cache, Stab, typ);
    else if (EinerVon(art, {"GebtaugKurzzeit", "GebtaugLangzeit"}))
        GetSchnittgroessen(input, pass, cache, Stab, Ttext());
    else if (art == "Durchstanzen")
        GetDstSchnittgroessen(cache, Stab, typ);
    else if (art == "Durchstanzen_old")
        GetDstSchnittgroessenAlt(input, pass, cache, Stab, typ);
    else if (art == "Köcherfachwerk")
        GetKoecherSchnittgroessen(pass, cache, Stab, typ);
    else if (art == "Endverankerung")
        GetSchnittgroessen(input, pass, cache, Stab, typ);
    else if (art == "Konsole")
        GetKonsoleSchnittgroessen(cache, Stab, typ);
}

void BerNachEC2::Calc()
{
    if (StabName == fundament::stab &&
        ((PosName == fundament::positionY && Stab.Dir == "1") || (PosName == fundament::positionX && Stab.Dir == "2")))
        return;
    DurchgefuehrteNachweise.clear();
    if (BewArt == "keine") {
        if (Schwergewichtsmauerart(NachweisArt))
            Schwergewichtsmauer(NachweisArt);
        return;
    }
    if (NachweisArt == "BiegeSchub")
        BiegeSchub(0);
    else if (NachweisArt == "GebtaugKurzzeit")
        GebtaugKurzzeit(0);
    else if (NachweisArt == "GebtaugLangzeit")
        GebtaugLangzeit(0);
    else if (NachweisArt == "Konsole")
        Konsole();
    else if (NachweisArt == "Durchstanzen")
        Durchstanzen();
    else if (NachweisArt == "Endverankerung") {
        BiegeSchub(0);
        // The design runs for the anchorage; its tables are not written.
        DurchgefuehrteNachweise["Querschnitt"] = false;
        Endverankerung();
    } else if (NachweisArt == "Geometrie")
        Geometrie();
    else if (NachweisArt == "Durchstanzen_old")
        Durchstanzen_old();
}

void BerNachEC2::Vorbereitung()
{
    Typ = Stab.KombinationsTyp;
    Bemessung.Vorbereiten(Stab);
}

void BerNachEC2::BiegeSchub(int modus)
{
    Vorbereitung();
    if (!Stab.BiegungAktiv)
        return;
    if (Wahlmodus)
        Bemessung.Querschnitt.FliessenPruefen = true;
    Bemessung.BiegeSchubRechnen(Stab.AuflagerSeite, modus);
    DurchgefuehrteNachweise["Querschnitt"] = true;
}

void BerNachEC2::GebtaugKurzzeit(int /*modus*/)
{
    Vorbereitung();
    if (!Bemessung.GebtaugKurzzeitRechnen())
        Erfuellt = false;
    DurchgefuehrteNachweise["Gebrauchstauglichkeit"] = true;
}

void BerNachEC2::GebtaugLangzeit(int /*modus*/)
{
    Vorbereitung();
    if (Stab.Querschnitt)
        Bemessung.RissBewAnlegen(&Stab.zulRissbreite, *Stab.Querschnitt.get(), Stab.Beton, Stab.Bewehrung, Stab.GurtNW);
    if (!Bemessung.RissBewBerechnen())
        Erfuellt = false;
    DurchgefuehrteNachweise["Gebrauchstauglichkeit"] = true;
}

void BerNachEC2::Geometrie()
{
    Vorbereitung();
    Bemessung.GeometrieRechnen();
    DurchgefuehrteNachweise["Geometrie"] = true;
}

void BerNachEC2::Konsole()
{
    Konsolendaten.Vorbereiten(Stab);
    Konsolendaten.Berechne();
    DurchgefuehrteNachweise["Konsole"] = true;
}

std::vector<DstDaten>& BerNachEC2::UebernehmeDstDaten()
{
    DstZeilen = Stab.Durchstanzdaten;
    return DstZeilen;
}

void BerNachEC2::Schwergewichtsmauer(Ttext art)
{
    DreheStab();
    if (art == "LageSSGM")
        Mauer.Lagesicherheit();
    else if (art == "KippGSGM")
        Mauer.KippsicherheitG();
    else if (art == "KippGQSGM")
        Mauer.KippsicherheitGQ();
    else if (art == "GleitSSGM")
        Mauer.Gleitsicherheit();
    DurchgefuehrteNachweise["Schwergewichtsmauer"] = true;
}
