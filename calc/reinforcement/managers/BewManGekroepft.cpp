#include "calc/reinforcement/managers/BewManGekroepft.h"

#include "calc/reinforcement/BewLaenge.h"
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <array>
#include <cmath>

namespace {

bool LaengsGerade(const BewLaenge* l)
{
    const auto* g = dynamic_cast<const BewGerade*>(l);
    return g && std::abs(g->Winkel) < BewTol::zero;
}

}  // namespace

BewManKroepfung KroepfungLesen(const Bewehrung& item)
{
    ErsteVerlegung(item);
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    const std::vector<Besitz<BewLaenge>>& l = f.Laengen;
    if (l.size() != 4 || !LaengsGerade(l[0].get()) || !dynamic_cast<const BewGerade*>(l[1].get()) ||
        !LaengsGerade(l[2].get()) || !dynamic_cast<const BewGerade*>(l[3].get()))
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" ist kein gekröpfter Stab mit vier geraden Schenkeln; ihr Formular kann sie nicht "
                           "zeigen.");
    std::array<double, 8> m {};
    f.GetMasseGekroepft(item.Eisen->GetDs(0), m);
    return {m[0], m[2], m[4], m[5], m[6], m[7]};
}

void KroepfungSetzen(Bewehrung& item, const BewManKroepfung& k)
{
    item.Eisen->Laengs.Biegeform->SetMasseGekroepft(k.A, 0, k.B, 0, k.KB, k.KL, k.zH, k.wH, item.Eisen->GetDs(0));
}

void KroepfungToForm(Ttext& form, const BewManKroepfung& k)
{
    form.fmtcat("<lA Bezeichnung='A' Einheit='cm'>%f</lA><KB Bezeichnung='KB' Einheit='cm'>%f</KB>"
                "<KL Bezeichnung='KL' Einheit='cm'>%f</KL><lB Bezeichnung='B' Einheit='cm'>%f</lB>",
                k.A, k.KB, k.KL, k.B);
}

const char* HakenEin(double zH)
{
    return zH > 0 ? "Ein" : "Aus";
}

double Hakenlaenge(const Ttext& ein, double zH)
{
    if (ein == "Aus")
        return 0;
    if (ein == "Ein" && zH == 0)
        return 10.0;
    return zH;
}

BewManKroepfform KroepfformLesen(XMLParser& doc, const std::string& formPfad, const Bewehrung& item, const char* haken)
{
    BewManKroepfform w;
    w.Masse = KroepfungLesen(item);
    w.Konstruktiv = item.Konstruktiv ? "ja" : "nein";
    w.dx = ErsteVerlegung(item).Strecke.von.x;
    const double richtung = w.Masse.wH < 0 ? -1 : 1;
    if (BereichBetreten(doc, formPfad + "/Bereich[@Name='Form-Position']/Bereich[@Name='Form']")) {
        BewManKroepfung& k = w.Masse;
        k.A = FeldZahl(doc, "lA");
        k.KB = FeldZahl(doc, "KB");
        k.KL = FeldZahl(doc, "KL");
        k.B = FeldZahl(doc, "lB");
        k.zH = Hakenlaenge(FeldWort(doc, "HakenEin"), FeldZahl(doc, haken));
        if (FeldText(doc, "HakenWinkel"))
            k.wH = richtung * std::abs(FeldZahl(doc, "HakenWinkel"));
        w.Konstruktiv = FeldWort(doc, "Konstruktiv");
        w.dx = FeldZahl(doc, "dx");
    }
    doc.ResetPosition();
    return w;
}
