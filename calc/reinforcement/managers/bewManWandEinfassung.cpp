// The wall's edge bars: U-bars whose legs A and C are equal, their middle leg across the wall inside the
// distribution bars of both faces, or between the distances to the faces where a face has none.
#include "calc/reinforcement/managers/bewManWand.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "calc/reinforcement/managers/bewManWandTeile.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <string_view>
#include <vector>

using namespace BewManWandTeile;

namespace {

// The distribution bars of the face (ZugDruck 1 the left, 2 the right).
std::vector<Bewehrung> Verteiler(XMLParser& doc, int zugDruck)
{
    std::vector<Bewehrung> v;
    for (const Bewehrung& b : AnordnungLesen(doc).Bewehrungen)
        if (b.ZugDruck == zugDruck && b.Funktion == 16 && b.Eisen && !b.Verlegungen.empty())
            v.push_back(b);
    return v;
}

// The outside dimensions A, B, C; refused unless the form can give the U back as it is.
std::vector<double> UMasse(const Bewehrung& item)
{
    QuerLinie(item);
    const double ds = item.Eisen->GetDs(0);
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    if (f.AnzahlLaengen() == 3) {
        const std::vector<double> m = f.GetMasse3(ds);
        Besitz<BewBiegeform> u = item.Eisen->Laengs.Biegeform;
        u->SetMasseUEisen(m[0], m[1], m[0], ds);
        if (std::string(u->ToXML()) == std::string(f.ToXML()))
            return m;
    }
    throw BewManFehler("Die Randeinfassung \"" + std::string(item.Name) +
                       "\" ist kein U mit gleich langen Schenkeln A und C quer durch die Wand; ihr Formular kann sie "
                       "nicht zeigen.");
}

}  // namespace

Ttext bewManWand::EinfassungToForm(XMLParser& doc, const Bewehrung& item)
{
    const std::vector<double> m = UMasse(item);
    const BewManQuerschnitt q = ErsterQuerschnitt(doc);
    const bool beide = !Verteiler(doc, 1).empty() && !Verteiler(doc, 2).empty();
    const BewStrecke& l = ErsteVerlegung(item).Strecke;
    const double ds = item.Eisen->GetDs(0);
    std::string teile = std::string_view(item.Eisen->TypeName()) == "Stab" ? "#WandEinfassung" : "#WandEinfassungMatte";
    if (!beide)
        teile += ",#WandEinQuerschnitt";
    Ttext form;
    Kopf(form, teile);
    form.fmtcat("<lA Bezeichnung='A und C' Einheit='cm'>%f</lA><lB Bezeichnung='B' Info='Ja' Einheit='cm'>%f</lB>"
                "<Konstruktiv Bezeichnung='Konstruktiv'>%s</Konstruktiv><dx Bezeichnung='c' Einheit='cm'>%f</dx>"
                "</Bereich>",
                m[0], m[1], item.Konstruktiv ? "ja" : "nein", l.von.x);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>"
                "<ldu Bezeichnung='dv' Einheit='cm'>%f</ldu><ldo Bezeichnung='dh' Einheit='cm'>%f</ldo>",
                Kodiert(item.Bezug).c_str(), l.von.y - (q.VerschiebungZ - q.b / 2),
                (q.VerschiebungZ + q.b / 2) - l.bis.y);
    if (!beide)
        form.fmtcat("<ldl Bezeichnung='dl' Einheit='cm'>%f</ldl><ldr Bezeichnung='dr' Einheit='cm'>%f</ldr>",
                    q.h / 2 - l.von.z - ds / 2, q.h / 2 + l.von.z + ds / 2 - m[1]);
    form.fmtcat("</Bereich><Bereich Name='Verlegung'><lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>",
                ErsteVerlegung(item).GetAbstand());
    Flaechen(form, item);
    form.fmtcat("</Bereich></Bereich></BewMan>");
    return form;
}

void bewManWand::EinfassungFromForm(XMLParser& doc, Bewehrung& item) const
{
    const std::vector<double> alt = UMasse(item);
    const std::string pfad(FormPfad);
    BewVerlegung& v = ErsteVerlegung(item);
    const BewManQuerschnitt q = ErsterQuerschnitt(doc);
    const double dsAlt = item.Eisen->GetDs(0);
    double a = alt[0], dx = v.Strecke.von.x, abstand = v.GetAbstand();
    double dv = v.Strecke.von.y - (q.VerschiebungZ - q.b / 2), dh = (q.VerschiebungZ + q.b / 2) - v.Strecke.bis.y;
    double dl = q.h / 2 - v.Strecke.von.z - dsAlt / 2, dr = q.h / 2 + v.Strecke.von.z + dsAlt / 2 - alt[1];
    Ttext konstruktiv = item.Konstruktiv ? "ja" : "nein", bezug = item.Bezug, ref = item.Darstellung;
    if (Bereich(doc, pfad, "Form")) {
        Zahl(doc, "lA", a);
        Wort(doc, "Konstruktiv", konstruktiv);
        Zahl(doc, "dx", dx);
    }
    if (Bereich(doc, pfad, "Position")) {
        Wort(doc, "Ref", ref);
        Wort(doc, "Bezug", bezug);
        Zahl(doc, "ldu", dv);
        Zahl(doc, "ldo", dh);
        Zahl(doc, "ldl", dl);
        Zahl(doc, "ldr", dr);
    }
    if (Bereich(doc, pfad, "Verlegung"))
        Zahl(doc, "lAbstand", abstand);
    doc.ResetPosition();
    EisenWerteUebernehmen(doc, item);
    item.Bezug = bezug;
    const double ds = item.Eisen->GetDs(0);
    const std::vector<Bewehrung> links = Verteiler(doc, 1), rechts = Verteiler(doc, 2);
    double mitte = q.h - dl - dr, z = q.h / 2 - dl - ds / 2;
    if (!links.empty() && !rechts.empty()) {
        // Inside the innermost distribution bar of each face.
        double zA = 0, zB = 0;
        for (const Bewehrung& b : links)
            zA = std::max(zA, q.h / 2 - b.Verlegungen[0]->Strecke.von.z + b.Eisen->GetDs(0) / 2);
        for (const Bewehrung& b : rechts)
            zB = std::max(zB, b.Verlegungen[0]->Strecke.von.z + q.h / 2 + b.Eisen->GetDs(0) / 2);
        mitte = q.h - zA - zB;
        z = q.h / 2 - zA - ds / 2;
    }
    v.Strecke.von = {dx, q.VerschiebungZ - q.b / 2 + dv, z};
    v.Strecke.bis = {dx, q.VerschiebungZ + q.b / 2 - dh, z};
    v.SetAbstand(Abstand(abstand));
    item.Konstruktiv = konstruktiv == "ja";
    item.Darstellung = ref;
    item.Eisen->Laengs.Biegeform->SetMasseUEisen(a, mitte, a, ds);
}
