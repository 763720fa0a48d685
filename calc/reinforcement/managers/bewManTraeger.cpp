#include "calc/reinforcement/managers/bewManTraeger.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <string_view>

namespace {

bool AsErforderlich(const Bewehrung& item)
{
    return item.Eisen && item.Eisen->Liste == "As erforderlich";
}

// Straight and angled longitudinal bars, and those of shape "41" and alike.
bool Laengseisen(int funktion)
{
    return funktion == 1 || funktion == 4 || funktion == 7 || funktion == 8;
}

// The bar form shows and takes the five dimensions of this shape.
bool Form41(const Bewehrung& item)
{
    return std::string_view(item.Eisen->Laengs.Biegeform->TypeName()) == "41";
}

// The height of the section of the member the item's first layout lies on.
double Querschnittshoehe(XMLParser& doc, const Bewehrung& item)
{
    return QuerschnittLesen(doc, BewMan::LeseStabQuerschnitt(doc, ErsteVerlegung(item).Achse.Stab)).h;
}

}  // namespace

Ttext bewManTraeger::AsToForm(XMLParser& doc, const Bewehrung& item)
{
    const double h = Querschnittshoehe(doc, item);
    const double s = item.Darstellung == "unten" ? -1 : 1;
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='As'><Bereich Name='As'>"
                "<lAsvorhanden Bezeichnung='As' sub='vorhanden'>%f</lAsvorhanden>",
                item.GetAsvorhAnzeige(0));
    if (item.Funktion != 3)
        form.fmtcat("<lc Bezeichnung='Randabstand' Einheit='cm'>%f</lc>",
                    (s * h / 2 - item.Verlegungen[0]->Strecke.von.z) * s);
    form.fmtcat("<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich></Bereich>"
                "</BewMan>",
                item.Verlegungen[0]->Aserf);
    return form;
}

void bewManTraeger::AsFromForm(XMLParser& doc, Bewehrung& item) const
{
    double lc = 0, as = 0;
    if (BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='As']/Bereich[@Name='As']")) {
        lc = FeldZahl(doc, "lc");
        as = FeldZahl(doc, "lAsvorhanden");
    }
    doc.ResetPosition();
    const double h = Querschnittshoehe(doc, item);
    LeseAsWert(item, as);
    if (item.Funktion != 3) {
        const double e = item.Darstellung == "unten" ? 1 : -1;
        for (Besitz<BewVerlegung>& v : item.Verlegungen) {
            v->Strecke.von.z = e * lc - e * h / 2;
            v->Strecke.bis.z = v->Strecke.von.z;
        }
    }
}

Ttext bewManTraeger::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    const Bewehrung item = ZuBearbeiten(doc, name);
    if (AsErforderlich(item))
        return AsToForm(doc, item);
    if (Laengseisen(item.Funktion))
        return StabFormular(doc, item);
    if (item.Funktion == 2)
        return StegToForm(doc, item);
    if (item.Funktion == 20)
        return GurtSchubToForm(doc, item);
    if (item.Funktion == 21)
        return GurtSeiteToForm(doc, item);
    if (item.Funktion == 22)
        return FormenToForm(item);
    if (item.Funktion == 3) {
        Ttext form;
        Buegel51ToForm(form, doc, item);
        return form;
    }
    throw BewManFehler("Für Bewehrungen der Funktion " + std::to_string(item.Funktion) +
                       " hat das Bewehrungsformular der Träger kein Formular.");
}

void bewManTraeger::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    ItemAnwenden(doc, name, element, [&](Bewehrung& item) {
        if (AsErforderlich(item))
            AsFromForm(doc, item);
        else if (Laengseisen(item.Funktion) && Form41(item))
            Form41FromForm(doc, item);
        else if (Laengseisen(item.Funktion))
            FormPositionVerlegungFromForm(doc, item);
        else if (item.Funktion == 2)
            StegFromForm(doc, item);
        else if (item.Funktion == 20)
            GurtSchubFromForm(doc, item);
        else if (item.Funktion == 21)
            GurtSeiteFromForm(doc, item);
        else if (item.Funktion == 22)
            FormenFromForm(doc, item);
        else if (item.Funktion == 3)
            FormPositionFromForm(doc, item);
        else
            return false;
        return true;
    });
}
