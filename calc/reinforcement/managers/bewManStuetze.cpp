#include "calc/reinforcement/managers/bewManStuetze.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"

bool NurAsErforderlich(const Bewehrung& item)
{
    return item.Eisen && item.Eisen->Liste == "As erforderlich";
}

void RahmenAnwenden(BewMan& manager, XMLParser& doc, const Ttext& name, const Ttext& element,
                    const std::function<bool(Bewehrung&)>& leser)
{
    bool angewandt = false;
    manager.ItemAnwenden(doc, name, element, [&](Bewehrung& item) {
        angewandt = !NurAsErforderlich(item) && leser(item);
        return angewandt;
    });
    if (angewandt)
        return;
    AnordnungSchreiben(doc, AnordnungLesen(doc));
    if (FindeLetztesBewehrungElement(doc, std::string(name)))
        AttributSetzen(doc, doc.GetCurrentIndex(), "Aktiv", "Ja");
    doc.ResetPosition();
}

Ttext bewManStuetze::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    const Bewehrung item = ZuBearbeiten(doc, name);
    if (NurAsErforderlich(item))
        return "";
    if (item.Funktion == 3) {
        Ttext form;
        Buegel51ToForm(form, doc, item);
        return form;
    }
    if (item.Funktion == 12)
        return StuetzeLaengsToForm(doc, item);
    if (item.Funktion == 13)
        return LaengsToForm(item);
    throw BewManFehler("Für Bewehrungen der Funktion " + std::to_string(item.Funktion) +
                       " hat das Bewehrungsformular der Stützen kein Formular.");
}

void bewManStuetze::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    RahmenAnwenden(*this, doc, name, element, [&](Bewehrung& item) {
        if (item.Funktion == 3)
            FormPositionFromForm(doc, item);
        else if (item.Funktion == 12)
            StuetzeLaengsFromForm(doc, item);
        else if (item.Funktion == 13)
            LaengsFromForm(doc, item);
        else
            return false;
        return true;
    });
}
