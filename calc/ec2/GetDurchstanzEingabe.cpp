#include "calc/ec2/GetDurchstanzEingabe.h"

#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BewehrungLesen.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "calc/ec2/GetNachweisEingabe.h"
#include "calc/ec2/GetQuerschnitt.h"
#include "calc/ec2/Nachweisabfragen.h"
#include "calc/statics/ErgebnisCache.h"
#include "calc/statics/Ergebnisabfragen.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <string>

namespace {

// Strengths of the punching rows are in N/mm², the member record's in kN/cm².
constexpr double mpaProKNcm2 = 10.0;
// The arrangement function of punching links.
constexpr int funktionDurchstanzbuegel = 15;

bool Leer(const Ttext& t)
{
    return t.Length() == 0;
}

void Text(XMLParser& doc, const char* attribut, Ttext& ziel)
{
    ziel = doc.GetAttribute(attribut).c_str();
}

void Geometrie(XMLParser& pass, const B1992::Adapter& a, DstDaten& d)
{
    pass.SavePosition("tmpGetGeometrie");
    pass.ResetPosition();
    if (pass.FindElement("/mavrost") && pass.IntoElement() &&
        (pass.FindElement("Durchstanzen") || (pass.ResetCurrentPosition(), pass.FindElement("Plattensystem")))) {
        Text(pass, "Art", d.Art);
        Text(pass, "Stützentyp", d.Stuetzentyp);
        Text(pass, "Stützenform", d.Stuetzenform);
        Text(pass, "Stützenkopfverstärkung", d.Stuetzenkopfverstaerkung);
        d.Saeulenkopf = d.Stuetzenkopfverstaerkung;
        Text(pass, "Stützenkopfform", d.Stuetzenkopfform);
        Text(pass, "Stützenkopftyp", d.Stuetzenkopftyp);
        pass.IntoElement();
        const std::pair<const char*, double*> werte[] = {{"beta", &d.beta},
                                                         {"c1", &d.c1},
                                                         {"c2", &d.c2},
                                                         {"c3", &d.c3},
                                                         {"c4", &d.c4},
                                                         {"c5", &d.c5},
                                                         {"c6", &d.c6},
                                                         {"d", &d.dx},
                                                         {"d", &d.dy},
                                                         {"h", &d.h},
                                                         {"lH", &d.lH},
                                                         {"hH", &d.hH},
                                                         {"dH", &d.dHx},
                                                         {"dH", &d.dHy},
                                                         {"LängeX", &d.LaengeX},
                                                         {"LängeY", &d.LaengeY},
                                                         {"LängeX", &d.LX},
                                                         {"LängeY", &d.LY},
                                                         {"Abstand_sr0", &d.Abstand_sr0},
                                                         {"Abstand_sr", &d.Abstand_sr},
                                                         {"Abstand_t", &d.Abstand_t},
                                                         {"Abstand_sr0_sk", &d.Abstand_sr0_sk},
                                                         {"Abstand_sr_sk", &d.Abstand_sr_sk},
                                                         {"Abstand_t_sk", &d.Abstand_t_sk},
                                                         {"maxDurchmesserSchub", &d.maxDurchmesserSchub},
                                                         {"Winkel", &d.Winkel},
                                                         {"Verlegewinkel", &d.Verlegewinkel}};
        for (const auto& [name, ziel] : werte)
            ec2doc::KindWertFalls(pass, name, *ziel);
        for (const auto& [name, ziel] : {std::pair {"Lage", &d.Lage}, std::pair {"BewTyp", &d.BewehrungsTyp}}) {
            pass.ResetCurrentPosition();
            if (pass.FindElement(name))
                *ziel = pass.GetElementData().c_str();
        }
        d.Betonklasse = a.Beton->Bezeichnung;
        d.fck = a.Beton->fk * mpaProKNcm2;
        d.gamma_c = a.Beton->Gamma;
        pass.OutOfElement();
    }
    pass.RestorePosition("tmpGetGeometrie");
}

// The flexural bars over the column: the four sums and, with bottom bars, the effective depths.
void Biegebewehrung(XMLParser& pass, EC2Verzeichnis& v, const char* c, B1992::Adapter& a, DstDaten& d)
{
    DurchstanzBewehrung s {d.asxu, d.asyu, d.asxo, d.asyo, d.dx, d.dy};
    a.Bewehrung = BewGruppen {.Gruppen = GetBewehrungDurchstanzen(pass, v, s, d.h, c)};
    d.asxu = s.AsvUntenX;
    d.asyu = s.AsvUntenY;
    d.asxo = s.AsvObenX;
    d.asyo = s.AsvObenY;
    d.dx = s.dX;
    d.dy = s.dY;
}

// A link row of the punching row: its area sum, diameter, inclination and bar name.
struct Schubreihe {
    double* Asw;
    double* ds;
    double* alpha;
    double* Neigung;
    Ttext* Name;
};

void Schubbewehrung(XMLParser& pass, EC2Verzeichnis& v, const char* c, DstDaten& d)
{
    const Schubreihe reihen[2] = {{&d.Asw, &d.ds, &d.alpha, &d.Neigung, &d.BewName},
                                  {&d.Asw2, &d.ds2, &d.alpha2, &d.Neigung2, &d.BewName2}};
    pass.SavePosition("tmpGetBewehrung");
    pass.ResetCurrentPosition();
    ZurPosition(pass);
    while (pass.FindElement("Bewehrungen")) {
        pass.IntoElement();
        while (pass.FindElement("Bewehrung")) {
            pass.IntoElement();
            while (pass.FindElement("Eisen")) {
                EisenWerte w;
                GetEisenWerte(pass, "z", w);
                if (!Leer(w.Name)) {
                    const BewCodes k = v.Anordnung.Eintrag(w.Name).Codes;
                    if (k.Funktion == funktionDurchstanzbuegel && (k.Lage == 1 || k.Lage == 2)) {
                        const Schubreihe& r = reihen[k.Lage - 1];
                        *r.Asw += w.Asv;
                        *r.ds = w.ds;
                        *r.alpha = *r.Neigung = w.Neigung;
                        *r.Name = w.Name;
                    }
                }
                pass.SavePosition("tmpGetMatStahl");
                const BemMaterialGelesen& stahl =
                    v.Materialien.Material("BewMaterialien", pass.GetAttribute("Material").c_str(), c);
                d.gamma_s = stahl.Material->Gamma;
                if (!stahl.Material->Arbeitslinien.empty())
                    d.fyk = stahl.Material->Arbeitslinien.front().fkZug * mpaProKNcm2;
                pass.RestorePosition("tmpGetMatStahl");
            }
            pass.OutOfElement();
        }
        pass.OutOfElement();
    }
    pass.RestorePosition("tmpGetBewehrung");
}

}  // namespace

void GetEisenWerte(XMLParser& doc, const char* dir, EisenWerte& w)
{
    if (doc.GetAttribute("Dir") != dir)
        return;
    doc.SavePosition("tmpPos");
    w.Name = doc.GetAttribute("Name").c_str();
    if (doc.IntoElement()) {
        ec2doc::KindZahlFalls(doc, "ds", w.ds);
        ec2doc::KindZahlFalls(doc, "Asv", w.Asv);
        ec2doc::KindZahlFalls(doc, "Neigung", w.Neigung);
        w.Neigung = std::abs(w.Neigung);
        ec2doc::KindZahlFalls(doc, "Abstand", w.Abstand);
    }
    doc.RestorePosition("tmpPos");
}

void GetDurchstanzEingabe(XMLParser&, XMLParser& pass, EC2Verzeichnis& v, B1992::Adapter& a)
{
    DstDaten& d = a.Ort.Aendern().Durchstanzdaten.front();
    const std::string tag = pass.GetTagName();
    a.Ort.Aendern().Parameter.Lesen([&](Ttext& t) { GetAttributText("Parameter", pass, t); });
    a.Zustand.Lesen([&](Ttext& t) { GetNameWennTag("Zustand", pass, t); });
    a.Nachweis.Lesen([&](Ttext& t) { GetNameWennTag("Nachweis", pass, t); });
    if (tag == "Seite" && pass.GetAttribute("Auflager") == "Ja")
        a.AuflagerSeite = true;
    std::string c;
    if (!Leer(a.Nachweis) && !Leer(a.Zustand)) {
        if (const auto definition = LeseNachweisdefinition(pass, a.Zustand, a.Nachweis)) {
            a.Dir = definition->Dir;
            a.MinMax = definition->MinMax;
            a.Kombination = definition->Kombination;
            a.NachweisArt = definition->Typ;
        }
        if (a.NachweisArt == "BiegeSchub")
            a.NachweisArt = "Durchstanzen_old";
        pass.SavePosition("GetKombiTyp");
        c = GetKombinationsTyp(pass, a.Zustand, a.Kombination, "");
        pass.RestorePosition("GetKombiTyp");
    }
    const bool material = !pass.GetAttribute("Material").empty();
    a.Ort.Aendern().MaterialName.Lesen([&](Ttext& t) { GetAttributText("Material", pass, t); });
    if (material || (!Leer(a.Ort->MaterialName) && !c.empty()))
        a.Beton = v.Materialien.Material("Materialien", a.Ort->MaterialName, c.c_str()).Material;
    // The punching section of the state the check runs in, once the walk has reached that state.
    a.Ort.Aendern().QuerschnittName.Lesen([&](Ttext& t) { GetAttributText("Querschnitt", pass, t); });
    if (!Leer(a.Ort->QuerschnittName) && !Leer(a.Zustand) && !a.Querschnitt) {
        EC2QuerschnittGelesen q = GetQuerschnitt(a.Ort->QuerschnittName, a.Zustand, pass);
        a.Querschnitt = q.Querschnitt;
        a.QuerschnittHoehe = q.h;
    }
    Geometrie(pass, a, d);

    pass.IntoElement();
    pass.SavePosition("BerNachEC2");
    const std::string start = ec2doc::KindText(pass, "Startknoten");
    const std::string ende = ec2doc::KindText(pass, "Endknoten");
    if (!start.empty() && !ende.empty()) {
        B1992::Ortsangaben& o = a.Ort.Aendern();
        GetStab(pass, start.c_str(), ende.c_str(), o.L, o.Winkel);
    }
    pass.RestorePosition("BerNachEC2");
    if (a.Dir == "1") {
        Biegebewehrung(pass, v, c.c_str(), a, d);
        Schubbewehrung(pass, v, c.c_str(), d);
    }
    // The EN check verifies with the slab bars and links of its own functions, which the
    // flexural reader of the older method leaves out; the member reader may have read them too.
    if (a.NachweisArt == "Durchstanzen" && !c.empty()) {
        a.Bewehrung = Gemeinsam<BewGruppen> {};
        GetDurchstanzBewehrungEN(pass, v, c.c_str(), a);
    }
    pass.RestorePosition("BerNachEC2");
    pass.OutOfElement();
}

void GetDstSchnittgroessenAlt(XMLParser&, XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a,
                              const Ttext& typ)
{
    pass.IntoElement();
    pass.SavePosition("BerNachEC2");
    if (a.Dir == "1") {
        DstDaten& d = a.Ort.Aendern().Durchstanzdaten.front();
        auto lies = [&](const char* groesse, const char* dir, double& ziel) {
            int kennung = 0;
            return GetErgebnis(cache, a.Kombination, groesse, dir, a.MinMax, ziel, kennung, typ);
        };
        if (lies("F", "3", d.VEd))
            d.VEd0 = d.VEd;
        lies("M", "2", d.MEdx);
        lies("M", "3", d.MEdy);
        lies("VSd", "3", d.VSd);
        lies("VSds", "3", d.VSds);
        pass.SavePosition("tmpBodenpressung");
        pass.ResetPosition();
        bool bodenpressung = false;
        if (pass.FindElement("/mavrost") && pass.IntoElement() && pass.FindElement("Bodenpressung")) {
            bodenpressung = true;
            pass.IntoElement();
            while (pass.FindElementWhere("Pressung", "Name", static_cast<const char*>(a.Kombination)))
                d.sigma = TextToDouble(pass.GetAttribute("sigma"));
        }
        pass.RestorePosition("tmpBodenpressung");
        if (!bodenpressung)
            lies("sigma", "3", d.sigma);
        lies("e", "x", d.ex);
        lies("e", "y", d.ey);
    }
    pass.RestorePosition("BerNachEC2");
    pass.OutOfElement();
}
