// The wall's distribution bars: straight bars across the main bars, on the section's face or against the main
// bar their Bezug names.
#include "calc/reinforcement/managers/bewManWand.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "calc/reinforcement/managers/bewManWandTeile.h"
#include "xml/TextCoding.h"

using namespace BewManWandTeile;

namespace {

bool Querschnittsbezug(const Bewehrung& item)
{
    return static_cast<const char*>(item.Bezug)[0] == 'Q';
}

double Laenge(const Bewehrung& item)
{
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    return f.AnzahlLaengen() > 1 ? f.GetLaenge(1) : 0.0;
}

// Refused unless the form can give the bar back as it is: straight, at one y and one z.
void Pruefen(const Bewehrung& item)
{
    const BewStrecke& s = ErsteVerlegung(item).Strecke;
    Besitz<BewBiegeform> gerade = item.Eisen->Laengs.Biegeform;
    gerade->ErzeugeStab(Laenge(item), 0, 0, 0, 0, 0);
    if (s.von.y != s.bis.y || s.von.z != s.bis.z ||
        std::string(gerade->ToXML()) != std::string(item.Eisen->Laengs.Biegeform->ToXML()))
        throw BewManFehler("Die Verteilerbewehrung \"" + std::string(item.Name) +
                           "\" ist kein gerader Stab an einer Stelle des Querschnitts; ihr Formular kann sie nicht "
                           "zeigen.");
}

}  // namespace

Ttext bewManWand::VerteilerToForm(XMLParser& doc, const Bewehrung& item)
{
    Pruefen(item);
    const BewStrecke& l = ErsteVerlegung(item).Strecke;
    const double ds = item.Eisen->GetDs(0);
    const bool links = item.ZugDruck == 1;
    std::string seite = "rechts";
    Bewehrung anderes;
    if (!Querschnittsbezug(item))
        seite = Seite(item, Partner(doc, item, item.Bezug));
    else if (Verweisend(doc, item, anderes)) {
        if (anderes.ZugDruck == item.ZugDruck)
            seite = Seite(item, anderes);
    } else if (QuerschnittDa(doc, item.Bezug) && links)
        seite = "links";
    Ttext form;
    Kopf(form, (links ? "#WandVerteilerLinks,#WandVerBewLi" : "#WandVerteilerRechts,#WandVerBewRe") + seite);
    form.fmtcat("<lA Info='Ja' Bezeichnung='A' Einheit='cm'>%f</lA></Bereich>", Laenge(item));
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>",
                Kodiert(item.Bezug).c_str());
    if (QuerschnittDa(doc, item.Bezug)) {
        const double h = QuerschnittLesen(doc, item.Bezug).h;
        if (links)
            form.fmtcat("<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl>", h / 2 - l.von.z - ds / 2);
        else
            form.fmtcat("<ldr Bezeichnung='dr' Einheit='cm'>%f</ldr>", h / 2 + l.bis.z - ds / 2);
    }
    form.fmtcat("</Bereich><Bereich Name='Verlegung'><lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>",
                ErsteVerlegung(item).GetAbstand());
    Flaechen(form, item);
    form.fmtcat("</Bereich></Bereich></BewMan>");
    return form;
}

void bewManWand::VerteilerFromForm(XMLParser& doc, Bewehrung& item) const
{
    Pruefen(item);
    const std::string pfad(FormPfad);
    BewVerlegung& v = ErsteVerlegung(item);
    double lA = Laenge(item), abstand = v.GetAbstand();
    Ttext konstruktiv = item.Konstruktiv ? "ja" : "nein", bezug = item.Bezug;
    if (Bereich(doc, pfad, "Form")) {
        Zahl(doc, "lA", lA);
        Wort(doc, "Konstruktiv", konstruktiv);
    }
    double dl = 0, dr = 0;
    bool abstaende = false;
    if (Bereich(doc, pfad, "Position")) {
        Wort(doc, "Bezug", bezug);
        abstaende = FeldText(doc, "ldl") || FeldText(doc, "ldr");
        dl = FeldZahl(doc, "ldl");
        dr = FeldZahl(doc, "ldr");
    }
    if (Bereich(doc, pfad, "Verlegung"))
        Zahl(doc, "lAbstand", abstand);
    doc.ResetPosition();
    const double h = QuerschnittLesen(doc, kQuerschnitt).h;
    EisenWerteUebernehmen(doc, item);
    item.Bezug = bezug;
    const double ds = item.Eisen->GetDs(0);
    double y = v.Strecke.von.y, z = v.Strecke.von.z;
    if (Querschnittsbezug(item)) {
        // Without a distance shown the bar keeps its face.
        if (abstaende)
            z = item.ZugDruck == 1 ? h / 2 - dl - ds / 2 : dr - h / 2 + ds / 2;
    } else {
        const Bewehrung partner = Partner(doc, item, item.Bezug);
        const double dL = partner.Eisen->GetDs(0);
        const B3dPoint& p = partner.Verlegungen[0]->Strecke.von;
        y = p.y - dL / 2;
        z = item.ZugDruck == 1 ? p.z - dL / 2 - dl - ds / 2 : p.z + dL / 2 + dr + ds / 2;
    }
    v.Strecke.von.y = v.Strecke.bis.y = y;
    v.Strecke.von.z = v.Strecke.bis.z = z;
    item.Konstruktiv = konstruktiv == "ja";
    v.SetAbstand(Abstand(abstand));
    item.Eisen->Laengs.Biegeform->ErzeugeStab(lA, 0, 0, 0, 0, 0);
}
