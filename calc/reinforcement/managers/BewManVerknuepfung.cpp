#include "calc/reinforcement/managers/BewManVerknuepfung.h"

#include "calc/reinforcement/managers/BewMan.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <string_view>

BewVerlegung& ErsteVerlegung(const Bewehrung& item)
{
    if (!item.Eisen || !item.Eisen->Laengs.Biegeform || item.Verlegungen.empty())
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" hat keinen Stab mit Biegeform oder keine Verlegung und kann nicht platziert werden.");
    return *item.Verlegungen.front().get();
}

BewManVerknuepfung Verknuepfung(XMLParser& doc, const Bewehrung& item, const char* wert)
{
    BewManVerknuepfung v;
    Bewehrung bezug;
    if (!BewMan::LinkRegeln(doc, item, bezug, wert, v.Regel) || !bezug.Eisen || bezug.Verlegungen.empty())
        return {};
    v.Da = true;
    v.ds = bezug.Eisen->GetDs(0);
    const BewStrecke& s = bezug.Verlegungen.front()->Strecke;
    v.y = s.von.y;
    v.z = s.von.z;
    v.y2 = s.bis.y;
    const BewBiegeform* f = bezug.Eisen->Laengs.Biegeform.get();
    if (f && std::string_view(f->TypeName()) == "Bügel" && f->AnzahlLaengen() >= 3) {
        const std::vector<double> m = f->GetMasseBuegel(v.ds);
        v.Buegel = true;
        v.Breite = m[0];
        v.Hoehe = m[1];
    }
    return v;
}

BewManPosition PositionLesen(XMLParser& doc, const std::string& formPfad, const Ttext& bezug)
{
    BewManPosition p;
    p.Bezug = bezug;
    if (BereichBetreten(doc, formPfad + "/Bereich[@Name='Form-Position']/Bereich[@Name='Position']")) {
        p.Bezug = FeldWort(doc, "Bezug");
        p.ldo = FeldZahl(doc, "ldo");
        p.ldu = FeldZahl(doc, "ldu");
        p.ldl = FeldZahl(doc, "ldl");
        p.ldr = FeldZahl(doc, "ldr");
    }
    doc.ResetPosition();
    return p;
}

double Abstand(double s)
{
    if (!(s > 0))
        throw BewManFehler("Der Abstand lAbstand muss größer als 0 sein, nicht " + std::to_string(s) + ".");
    return s;
}

Bewehrung ZuBearbeiten(XMLParser& doc, const Ttext& name)
{
    Bewehrung item;
    if (!BewMan::HoleBewehrung(doc, item, name))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" steht nicht in der Bewehrungsanordnung.");
    ErsteVerlegung(item);
    return item;
}

Ttext StabFormular(XMLParser& doc, const Bewehrung& item)
{
    Ttext form = BewMan::EisenToForm(doc, item);
    if (std::string(form).empty())
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" bezieht sich mit Bezug \"" +
                           std::string(item.Bezug) + "\" weder auf einen Querschnitt noch auf eine Bewehrung.");
    return form;
}

const char* BuegelAusrichtung(const BewVerlegung& v)
{
    const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&v);
    const int a = reihe ? reihe->Ausrichtung : 0;
    return a == 0 ? "mittig" : a == 1 ? "rechts" : "links";
}

void AusrichtungSetzen(BewVerlegung& v, const Ttext& wort)
{
    auto* reihe = dynamic_cast<BewVerlegungReihe*>(&v);
    if (!reihe || wort == BuegelAusrichtung(v))
        return;
    reihe->Ausrichtung = wort == "mittig" ? BewVerlegungReihe::mittig
        : wort == "rechts"                ? BewVerlegungReihe::rechts
                                          : BewVerlegungReihe::links;
}
