#include "calc/ec2/BerNachEC2.h"

#include "calc/checkbase/Fundamentnamen.h"
#include "calc/ec2/EC2Teilnachweise.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "calc/ec2/GetDurchstanzEingabe.h"
#include "calc/ec2/GetNachweisEingabe.h"
#include "xml/XMLParser.h"

#include <typeinfo>

namespace {

// The run's check definitions name a check of one of these kinds.
bool Definiert(XMLParser& input, const std::vector<const char*>& arten)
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

// What the run's check definitions name, read once per input document.
const EC2Verzeichnis::Definitionsarten& Definitionen(XMLParser& input, EC2Verzeichnis& v)
{
    if (!v.Definiert || v.Definiert->Eingabe != &input) {
        input.SavePosition("Definitionen");
        const bool stab = Definiert(input, EC2Definitionen(false));
        const bool durchstanzen = Definiert(input, EC2Definitionen(true));
        input.RestorePosition("Definitionen");
        v.Definiert = {&input, stab, durchstanzen};
    }
    return *v.Definiert;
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
    EC2Verzeichnis& v = Verzeichnis(pass);
    const EC2Verzeichnis::Definitionsarten& definiert = Definitionen(input, v);
    if (definiert.Stab)
        GetNachweisEingabe(pass, v, Stab);
    if (definiert.Durchstanzen)
        GetDurchstanzEingabe(input, pass, v, Stab);
    NachweisArt = Stab.NachweisArt.Text();
    Variante = Stab.Ort->Nachweise.Text();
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
    if (const EC2Teilnachweis* art = EC2TeilnachweisZu(NachweisArt))
        art->Schnittgroessen(*this, input, pass, cache, typ);
}

bool BerNachEC2::SchnittgroessenWie(const BerNachweis& vorbild)
{
    // A class of its own reads in its own way.
    if (typeid(*this) != typeid(BerNachEC2) || typeid(vorbild) != typeid(BerNachEC2))
        return false;
    const auto& v = static_cast<const BerNachEC2&>(vorbild);
    const EC2Teilnachweis* art = EC2TeilnachweisZu(NachweisArt);
    if (!art || v.NachweisArt != NachweisArt || (v.ErgName != ErgName && LiestErgebnissatz(*art)))
        return false;
    Stab = v.Stab;
    return true;
}

void BerNachEC2::Calc()
{
    if (StabName == fundament::stab &&
        ((PosName == fundament::positionY && Stab.Dir == "1") || (PosName == fundament::positionX && Stab.Dir == "2")))
        return;
    DurchgefuehrteNachweise.clear();
    const EC2Teilnachweis* art = EC2TeilnachweisZu(NachweisArt);
    if (art && art->Rechnen && art->OhneBewehrung == (BewArt == "keine"))
        art->Rechnen(*this);
}

bool BerNachEC2::WieBerechnet(const BerNachweis& vorbild)
{
    // A class of its own keeps state this copy would not take.
    if (typeid(*this) != typeid(BerNachEC2) || typeid(vorbild) != typeid(BerNachEC2))
        return false;
    const auto& v = static_cast<const BerNachEC2&>(vorbild);
    const EC2Teilnachweis* art = EC2TeilnachweisZu(NachweisArt);
    if (!art || v.NachweisArt != NachweisArt)
        return false;
    // Another result set gives the same input where the forces read from it are the same.
    if (v.ErgName != ErgName && LiestErgebnissatz(*art) && !GleicheKraefte(*art, *this, v))
        return false;
    // An entry alike at the same place gives the same input where its definition is the same.
    if (v.NachweisName != NachweisName && (v.Kombination != Kombination || v.Dir != Dir || v.MinMax != MinMax))
        return false;
    const Ttext ergName = ErgName;
    const Ttext maxMin = MaxMin;
    const Ttext nachweisName = NachweisName;
    const Ttext nachweis = Stab.Nachweis;
    *this = v;
    ErgName = ergName;
    MaxMin = maxMin;
    NachweisName = nachweisName;
    Stab.Nachweis = nachweis;
    // The writers read the result set's name (and nothing of the entry's beside what the copy took): the rows
    // are its model's where that is the same.
    if (v.ErgName == ErgName && v.NachweisName == NachweisName)
        zeilenvorbild_.Von = v.zeilenvorbild_.Von ? v.zeilenvorbild_.Von : &v;
    return true;
}

void BerNachEC2::ArbeitFreigeben()
{
    // A record shared with a calculated model has let its work go already.
    if (Bemessung->Querschnitt.HatArbeit())
        Bemessung.Aendern().Querschnitt.ArbeitFreigeben();
    if (Bemessung2)
        Bemessung2->Querschnitt.ArbeitFreigeben();
    // The indexes serve the reading: the bars read for each position go with the last holder.
    verzeichnis_.reset();
}

void BerNachEC2::Vorbereitung()
{
    Typ = Stab.KombinationsTyp.Text();
    Bemessung.Aendern().Vorbereiten(Stab);
}

void BerNachEC2::BiegeSchub(int modus)
{
    Vorbereitung();
    if (!Stab.BiegungAktiv)
        return;
    if (Wahlmodus)
        Bemessung.Aendern().Querschnitt.FliessenPruefen = true;
    Bemessung.Aendern().BiegeSchubRechnen(Stab.AuflagerSeite, modus);
    DurchgefuehrteNachweise["Querschnitt"] = true;
}

void BerNachEC2::GebtaugKurzzeit(int /*modus*/)
{
    Vorbereitung();
    if (!Bemessung.Aendern().GebtaugKurzzeitRechnen())
        Erfuellt = false;
    DurchgefuehrteNachweise["Gebrauchstauglichkeit"] = true;
}

void BerNachEC2::GebtaugLangzeit(int /*modus*/)
{
    Vorbereitung();
    if (Stab.Querschnitt)
        Bemessung.Aendern().RissBewAnlegen(&Stab.Ort->zulRissbreite, *Stab.Querschnitt.get(), *Stab.Beton,
                                           *Stab.Bewehrung, Stab.Ort->GurtNW);
    if (!Bemessung.Aendern().RissBewBerechnen())
        Erfuellt = false;
    DurchgefuehrteNachweise["Gebrauchstauglichkeit"] = true;
}

void BerNachEC2::Geometrie()
{
    Vorbereitung();
    Bemessung.Aendern().GeometrieRechnen();
    DurchgefuehrteNachweise["Geometrie"] = true;
}

void BerNachEC2::Konsole()
{
    Konsolendaten->Vorbereiten(Stab);
    Konsolendaten->Berechne();
    DurchgefuehrteNachweise["Konsole"] = true;
}

std::vector<DstDaten>& BerNachEC2::UebernehmeDstDaten()
{
    DstZeilen = Stab.Ort->Durchstanzdaten;
    return DstZeilen.Eigene();
}

void BerNachEC2::Schwergewichtsmauer(void (Schwergewichtsmauerdaten::*nachweis)())
{
    DreheStab();
    ((*Mauer).*nachweis)();
    DurchgefuehrteNachweise["Schwergewichtsmauer"] = true;
}
