#include "calc/ec2/Schnittgroessen.h"

#include "calc/common/Bitgleich.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <cmath>

namespace {

// One lookup of the record's combination and extreme-value key.
class Ergebnisse {
public:
    Ergebnisse(const ErgebnisCache& cache, const B1992::Adapter& a, const Ttext& typ) : cache_(cache), a_(a), typ_(typ)
    {
    }

    // Writes the value into ziel when found; the mark of the last lookup stays in kennung.
    bool Lies(const char* groesse, const char* dir, double& ziel)
    {
        return GetErgebnis(cache_, a_.Kombination, groesse, dir, a_.MinMax, ziel, kennung, typ_);
    }

    // A shear force ("F" or "Fred"). The quantity's own extreme value ("Gesamt") belongs to no instant,
    // so its moment may meet either extreme of the shear: it takes the larger in size, as the links and
    // the tension force shifted by the shear ask (the two ends of a span then see the same forces).
    bool LiesQuerkraft(const char* groesse, const char* dir, double& ziel)
    {
        if (!Lies(groesse, dir, ziel))
            return false;
        if (typ_.Length() != 0 && typ_ != "Gesamt")
            return true;
        double andere = 0;
        int k = 0;
        const char* gegen = a_.MinMax == "Max" ? "Min" : "Max";
        if (GetErgebnis(cache_, a_.Kombination, groesse, dir, gegen, andere, k, typ_) &&
            std::fabs(andere) > std::fabs(ziel))
            ziel = andere;
        return true;
    }

    int kennung = 0;

private:
    const ErgebnisCache& cache_;
    const B1992::Adapter& a_;
    const Ttext& typ_;
};

bool FemModell(XMLParser& input)
{
    input.SavePosition("FemModell");
    input.ResetPosition();
    const bool fem = input.FindElementWhere("/mavrost/Statik", "Typ", "Fem");
    input.RestorePosition("FemModell");
    return fem;
}

// A turning point sets both flags; in a plate model a negative moment clears the second.
void Wendepunktflags(XMLParser& input, bool wendepunkt, B1992::Adapter& a)
{
    a.RissbreiteRechnen = a.DurchbiegungRechnen = wendepunkt;
    if (wendepunkt && a.MEd < 0 && FemModell(input))
        a.DurchbiegungRechnen = false;
}

// The minimum of the "Mo" moments replaces the design moment; its mark decides the second flag.
void Stuetzmoment(Ergebnisse& e, const char* dir, B1992::Adapter& a)
{
    double mo = 0;
    if (!e.Lies("Mo", dir, mo) || a.MinMax != "Min")
        return;
    a.MEd = mo;
    if (e.kennung == 1)
        a.DurchbiegungRechnen = true;
    else
        a.RissbreiteRechnen = a.DurchbiegungRechnen = false;
}

// A selection run designs no bending at a place without marks, except for retaining walls.
void BiegungInWahl(XMLParser& input, B1992::Adapter& a)
{
    input.SavePosition("BiegungInWahl");
    input.ResetPosition();
    std::string bauteil;
    if (input.FindElement("/mavrost") && input.IntoElement()) {
        if (input.FindElement("Bauteil"))
            bauteil = input.GetAttribute("Typ");
        input.ResetCurrentPosition();
        if (input.FindElement("Wahldaten") && bauteil != "Stützmauer")
            a.BiegungAktiv = false;
    }
    input.RestorePosition("BiegungInWahl");
}

void ReduzierteQuerkraft(Ergebnisse& e, const char* dir, double& reduziert, double querkraft)
{
    if (!e.LiesQuerkraft("Fred", dir, reduziert))
        reduziert = querkraft;
}

void Richtung1(XMLParser& input, Ergebnisse& e, const ErgebnisCache& cache, B1992::Adapter& a)
{
    if (a.Querschnitt && a.Querschnitt->TypeName() != "Platte")
        e.Lies("M", "1", a.TEd);
    e.Lies("F", "1", a.NEd);
    e.Lies("M", "2", a.MEd);
    e.Lies("M", "3", a.M2Ed);
    if (MapErsterWert(cache) == 0 && a.Ort->AuflagerPos.Length() == 0)
        BiegungInWahl(input, a);
    Wendepunktflags(input, MapHatWert(cache, 1), a);
    Stuetzmoment(e, "2", a);
    if (!a.Ort->RandX)
        a.DurchbiegungRechnen = false;
    e.LiesQuerkraft("F", "2", a.VEd);
    e.LiesQuerkraft("F", "3", a.V2Ed);
    ReduzierteQuerkraft(e, "2", a.VEdRed, a.VEd);
    ReduzierteQuerkraft(e, "3", a.V2EdRed, a.V2Ed);
    if (a.Ort->KonstruktionsregelTyp == "Konsole" &&
        (std::abs(a.V2EdRed) < EC2Tol::null || std::abs(a.MEd) < EC2Tol::null))
        a.RissbreiteRechnen = a.DurchbiegungRechnen = false;
}

void Richtung2(XMLParser& input, Ergebnisse& e, B1992::Adapter& a)
{
    if (e.Lies("M", "1", a.MEd))
        Wendepunktflags(input, e.kennung == 1, a);
    Stuetzmoment(e, "1", a);
    if (!a.Ort->RandY)
        a.DurchbiegungRechnen = false;
    e.LiesQuerkraft("F", "32", a.V2Ed);
    ReduzierteQuerkraft(e, "32", a.V2EdRed, a.V2Ed);
}

void Verformungen(Ergebnisse& e, B1992::Adapter& a)
{
    a.Verformung.uxGefunden = e.Lies("u", "x", a.Verformung.ux);
    a.Verformung.uyGefunden = e.Lies("u", "y", a.Verformung.uy);
    a.Verformung.uzGefunden = e.Lies("u", "z", a.Verformung.uz);
    e.Lies("d", "xz", a.Verformung.dxz);
    e.Lies("d", "y", a.Verformung.dy);
}

}  // namespace

void GetSchnittgroessen(XMLParser& input, XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a,
                        const Ttext& typ)
{
    pass.IntoElement();
    pass.SavePosition("BerNachEC2");
    Ergebnisse e(cache, a, typ);
    if (a.Ort->Nachweise == "Köcher") {
        if (a.Dir == "1") {
            e.Lies("F", "1", a.NEd);
            e.Lies("M", "3", a.MEd);
            e.Lies("M", "2", a.M2Ed);
        }
    } else {
        if (a.Dir == "1")
            Richtung1(input, e, cache, a);
        else if (a.Dir == "2")
            Richtung2(input, e, a);
        Verformungen(e, a);
    }
    pass.RestorePosition("BerNachEC2");
    pass.OutOfElement();
}

bool GleicheSchnittgroessen(const B1992::Adapter& a, const B1992::Adapter& b)
{
    // Bit for bit: a sign test tells -0 from 0.
    const EC2Verformung& u = a.Verformung;
    const EC2Verformung& v = b.Verformung;
    return Bitgleich(a.TEd, b.TEd) && Bitgleich(a.NEd, b.NEd) && Bitgleich(a.MEd, b.MEd) && Bitgleich(a.M2Ed, b.M2Ed) &&
        Bitgleich(a.VEd, b.VEd) && Bitgleich(a.V2Ed, b.V2Ed) && Bitgleich(a.VEdRed, b.VEdRed) &&
        Bitgleich(a.V2EdRed, b.V2EdRed) && a.BiegungAktiv == b.BiegungAktiv &&
        a.RissbreiteRechnen == b.RissbreiteRechnen && a.DurchbiegungRechnen == b.DurchbiegungRechnen &&
        u.uxGefunden == v.uxGefunden && u.uyGefunden == v.uyGefunden && u.uzGefunden == v.uzGefunden &&
        Bitgleich(u.ux, v.ux) && Bitgleich(u.uy, v.uy) && Bitgleich(u.uz, v.uz) && Bitgleich(u.dxz, v.dxz) &&
        Bitgleich(u.dy, v.dy);
}

void GetDstSchnittgroessen(const ErgebnisCache& cache, B1992::Adapter& a, const Ttext& typ)
{
    Ergebnisse(cache, a, typ).Lies("F", "3", a.Vertikalkraft);
}

void GetKonsoleSchnittgroessen(const ErgebnisCache& cache, B1992::Adapter& a, const Ttext& typ)
{
    Ergebnisse e(cache, a, typ);
    e.Lies("F", "1", a.Horizontalkraft);
    e.Lies("F", "3", a.Vertikalkraft);
}

void GetKoecherSchnittgroessen(XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a, const Ttext& typ)
{
    pass.IntoElement();
    pass.SavePosition("BerNachEC2");
    Ergebnisse e(cache, a, typ);
    const bool eins = a.Dir == "1";
    e.Lies("F", "1", a.NEd);
    e.Lies("F", eins ? "3" : "2", a.VEd);
    e.Lies("M", eins ? "2" : "3", a.MEd);
    e.Lies("F", eins ? "2" : "3", a.V2Ed);
    e.Lies("M", eins ? "3" : "2", a.M2Ed);
    pass.RestorePosition("BerNachEC2");
    pass.OutOfElement();
}
