#include "calc/reinforcement/BewEisen.h"

#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"

#include <algorithm>
#include <cmath>

namespace {

using Polylinie = std::vector<B3dPoint>;

bool Gleich(B3dPoint a, B3dPoint b)
{
    return std::abs(a.x - b.x) < BewTol::zero && std::abs(a.y - b.y) < BewTol::zero &&
        std::abs(a.z - b.z) < BewTol::zero;
}

Polylinie OhneDoppelte(const BewStab& stab)
{
    Polylinie punkte;
    if (!stab.Biegeform)
        return punkte;
    for (B3dPoint p : stab.Biegeform->GetPolylinie())
        if (punkte.empty() || !Gleich(punkte.back(), p))
            punkte.push_back(p);
    return punkte;
}

Polylinie Verschoben(const Polylinie& linie, B3dPoint um)
{
    Polylinie kopie;
    for (B3dPoint p : linie)
        kopie.push_back(p + um);
    return kopie;
}

}  // namespace

void BewDefinition::Set(const char* name, double as, double durchmesser, double gewicht, double lagerlaenge)
{
    Name = name;
    As = as;
    ds = durchmesser;
    Gewicht = gewicht;
    Lagerlaenge = lagerlaenge;
}

void BewDefinition::FromXML(CMarkupSTL& doc)
{
    doc.SavePosition("PosDef");
    Name = doc.GetAttribute("Name").c_str();
    doc.IntoElement();
    As = BewXML::KindZahl(doc, "As");
    ds = BewXML::KindZahl(doc, "ds");
    Gewicht = BewXML::KindZahl(doc, "Gewicht");
    Lagerlaenge = BewXML::KindZahl(doc, "Lagerlänge");
    doc.RestorePosition("PosDef");
}

Ttext BewDefinition::ToXML() const
{
    Ttext t;
    t.fmtcpy("<Definition Name=\"%s\" ><As>%f</As><ds>%f</ds><Gewicht>%f</Gewicht><Lagerlänge>%f</Lagerlänge>"
             "</Definition>",
             BewXML::Kodiert(Name).c_str(), As, ds, Gewicht, Lagerlaenge);
    return t;
}

void BewStab::FromXML(CMarkupSTL& doc)
{
    doc.SavePosition("PosStab");
    doc.IntoElement();
    lbdBeginn = BewXML::KindZahl(doc, "lbdBeginn");
    lbdEnde = BewXML::KindZahl(doc, "lbdEnde");
    if (BewXML::Kind(doc, "Definition")) {
        Definition.reset(new BewDefinition);
        Definition->FromXML(doc);
    }
    if (BewXML::Kind(doc, "Biegeform")) {
        Biegeform.reset();
        BewBiegeformCreate(doc.GetAttribute("Typ").c_str());
        if (Biegeform)
            Biegeform->FromXML(doc);
    }
    doc.RestorePosition("PosStab");
}

Ttext BewStab::ToXML() const
{
    Ttext t;
    t.fmtcpy("<lbdBeginn>%.2f</lbdBeginn><lbdEnde>%.2f</lbdEnde>", lbdBeginn, lbdEnde);
    if (Definition)
        t.fmtcat("%s", static_cast<const char*>(Definition->ToXML()));
    if (Biegeform)
        t.fmtcat("%s", static_cast<const char*>(Biegeform->ToXML()));
    return t;
}

void BewStab::BewBiegeformCreate(const char* name)
{
    if (!Biegeform)
        Biegeform.reset(::BewBiegeformCreate(name).release());
}

void BewStab::SetBiegeform(const BewBiegeform& form)
{
    BewBiegeformCreate(form.TypeName());
    Biegeform->Assign(form);
}

void BewStab::SetDefinition(const BewDefinition& definition)
{
    // The shape follows a change of diameter; the same diameter again leaves its hooks as they are set.
    if (Definition && Biegeform && std::fabs(Definition->ds - definition.ds) >= BewTol::zero)
        Biegeform->SetDurchmesser(Definition->ds, definition.ds);
    if (!Definition)
        Definition.reset(new BewDefinition);
    Definition->Set(definition.Name, definition.As, definition.ds, definition.Gewicht, definition.Lagerlaenge);
}

BewBiegeform* BewStab::SetVariablen(const BewVerlegung& verlegung, int i)
{
    if (!Biegeform)
        return nullptr;
    const int n = verlegung.GetAnzahl();
    for (const auto& [name, werte] : verlegung.Strecke.Variablen) {
        const auto [von, bis] = werte;
        Biegeform->SetVariable(name, n > 1 ? von + (bis - von) / (n - 1) * (i - 1) : von);
    }
    return Biegeform.get();
}

void BewEisen::FromXML(CMarkupSTL& doc)
{
    doc.SavePosition("BewEisen");
    Typ = doc.GetAttribute("Typ").c_str();
    Name = doc.GetAttribute("Name").c_str();
    Liste = doc.GetAttribute("Liste").c_str();
    Material = doc.GetAttribute("Material").c_str();
    doc.IntoElement();
    while (doc.FindElement("Stab"))
        StabFromXML(doc, doc.GetAttribute("Typ"));
    doc.RestorePosition("BewEisen");
}

void BewEisen::StabFromXML(CMarkupSTL& doc, const std::string& typ)
{
    if (typ == "Längs")
        Laengs.FromXML(doc);
}

void BewMatte::StabFromXML(CMarkupSTL& doc, const std::string& typ)
{
    if (typ == "Quer")
        Quer.FromXML(doc);
    else
        BewEisen::StabFromXML(doc, typ);
}

Ttext BewEisen::StabXML(const char* typ, const BewStab& stab) const
{
    Ttext t;
    t.fmtcpy("<Stab Typ=\"%s\">%s</Stab>", typ, static_cast<const char*>(stab.ToXML()));
    return t;
}

Ttext BewEisen::ToXML() const
{
    Ttext t;
    t.fmtcpy("<Eisen Typ=\"%s\" Liste=\"%s\" Material=\"%s\" Name=\"%s\" >", BewXML::Kodiert(Typ).c_str(),
             BewXML::Kodiert(Liste).c_str(), BewXML::Kodiert(Material).c_str(), BewXML::Kodiert(Name).c_str());
    t.fmtcat("%s</Eisen>", static_cast<const char*>(StabXML("Längs", Laengs)));
    return t;
}

Ttext BewMatte::ToXML() const
{
    Ttext t;
    t.fmtcpy("<Eisen Name=\"%s\" Typ=\"%s\" Liste=\"%s\" Material=\"%s\">", BewXML::Kodiert(Name).c_str(), TypeName(),
             BewXML::Kodiert(Liste).c_str(), BewXML::Kodiert(Material).c_str());
    t.fmtcat("%s", static_cast<const char*>(StabXML("Längs", Laengs)));
    t.fmtcat("%s</Eisen>", static_cast<const char*>(StabXML("Quer", Quer)));
    return t;
}

double BewMatte::GetDicke() const
{
    return 0.6 * GetDs(0) + 0.5 * GetDs(0) + 0.6 * GetDs(1) + 0.5 * GetDs(1);
}

double BewEisen::GetDs(int richtung) const
{
    const BewDefinition* d = GetDefinition(richtung);
    return d ? d->ds : 0;
}

double BewEisen::GetAs(int richtung) const
{
    const BewDefinition* d = GetDefinition(richtung);
    return d ? d->As : 0;
}

Ttext BewEisen::GetBezeichnung() const
{
    Ttext t;
    t.fmtcpy("%sØ %s", Laengs.Biegeform ? Laengs.Biegeform->Kurzzeichen() : "", static_cast<const char*>(Name));
    return t;
}

std::vector<std::vector<B3dPoint>> BewEisen::GetPolylinie() const
{
    return {Laengs.Biegeform ? Laengs.Biegeform->GetPolylinie() : Polylinie()};
}

B3dPoint BewEisen::GetAusdehnung() const
{
    B3dPoint lo, hi;
    for (const Polylinie& linie : GetPolylinie())
        for (B3dPoint p : linie) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    return hi - lo;
}

std::vector<std::vector<B3dPoint>> BewMatte::GetPolylinie() const
{
    const Polylinie laengs = OhneDoppelte(Laengs);
    Polylinie quer = OhneDoppelte(Quer);
    for (B3dPoint& p : quer)
        std::swap(p.x, p.y);
    std::vector<Polylinie> linien;
    if (laengs.size() >= quer.size()) {
        for (B3dPoint p : quer)
            linien.push_back(Verschoben(laengs, p));
    } else {
        for (B3dPoint p : laengs)
            linien.push_back(Verschoben(quer, p));
    }
    return linien;
}

double BewMatte::GetQuerLagerlaenge() const
{
    return Quer.Definition ? Quer.Definition->Lagerlaenge : 0;
}
