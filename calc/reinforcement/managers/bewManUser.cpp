#include "calc/reinforcement/managers/bewManUser.h"

#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "calc/reinforcement/managers/bewManUserFormen.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <optional>

namespace {

const char* const kAusrichtungen[] = {"mittig", "rechts", "links", "mitteVar1"};

std::string Name(const Bewehrung& item)
{
    return static_cast<const char*>(item.Name);
}

// VerlIndex counts from 1; without it the first layout is meant.
int VerlegungsIndex(const std::string& text, const Bewehrung& item, const char* wo)
{
    if (text.empty() && !item.Verlegungen.empty())
        return 0;
    const std::optional<double> n = DocumentNumber(text);
    if (text.empty() || !n || *n != std::floor(*n) || *n < 1 || *n > static_cast<double>(item.Verlegungen.size()))
        throw BewManFehler("Die Bewehrung \"" + Name(item) + "\" hat keine Verlegung " +
                           (text.empty() ? std::string("zum Zeigen") : "Nummer \"" + text + "\"") + " (" + wo +
                           ", sie hat " + std::to_string(item.Verlegungen.size()) + ").");
    return static_cast<int>(*n) - 1;
}

std::string AktiverVerlIndex(XMLParser& doc)
{
    doc.ResetPosition();
    const std::string index = doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja")
        ? doc.GetAttribute("VerlIndex")
        : "";
    doc.ResetPosition();
    return index;
}

BewBiegeform& Laengsform(const Bewehrung& item)
{
    if (!item.Eisen || !item.Eisen->Laengs.Biegeform)
        throw BewManFehler("Die Bewehrung \"" + Name(item) + "\" hat keinen Stab mit Biegeform.");
    return *item.Eisen->Laengs.Biegeform.get();
}

void VerlegungToForm(Ttext& form, const BewVerlegung& v)
{
    form.fmtcat("<Stab>%s</Stab><Typ>%s</Typ>", Kodiert(v.Achse.Stab).c_str(), v.TypeName());
    if (const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&v)) {
        const int a = reihe->Ausrichtung;
        form.fmtcat("<Ausrichtung>%s</Ausrichtung><Abstand>%f</Abstand>", a >= 0 && a <= 3 ? kAusrichtungen[a] : "",
                    v.GetAbstand());
    } else if (std::string_view(v.TypeName()) == "Einzel")
        form.fmtcat("<Anzahl>%d</Anzahl>", v.GetAnzahl());
    const B3dPoint a = v.Strecke.von, b = v.Strecke.bis;
    form.fmtcat("<Verdrehung>%f</Verdrehung><Neigung>%f</Neigung><Richtung>%f</Richtung>"
                "<vonx>%f</vonx><vony>%f</vony><vonz>%f</vonz><bisx>%f</bisx><bisy>%f</bisy><bisz>%f</bisz>",
                v.Verdrehung, v.Neigung, v.Richtung, a.x, a.y, a.z, b.x, b.y, b.z);
}

void VerlegungFromForm(XMLParser& doc, BewVerlegung& v)
{
    const Ttext typ = FeldWort(doc, "Typ");
    if (typ == "Einzel")
        v.SetAnzahl(FeldZahl(doc, "Anzahl"));
    else if (typ == "Reihe") {
        if (auto* reihe = dynamic_cast<BewVerlegungReihe*>(&v)) {
            const Ttext wort = FeldWort(doc, "Ausrichtung");
            for (int i = 0; i < 4; ++i)
                if (wort == kAusrichtungen[i])
                    reihe->Ausrichtung = i;
        }
        v.SetAbstand(FeldZahl(doc, "Abstand"));
    }
    if (FeldText(doc, "Stab"))
        v.Achse.Stab = FeldWort(doc, "Stab");
    v.Strecke.von = {FeldZahl(doc, "vonx"), FeldZahl(doc, "vony"), FeldZahl(doc, "vonz")};
    v.Strecke.bis = {FeldZahl(doc, "bisx"), FeldZahl(doc, "bisy"), FeldZahl(doc, "bisz")};
    v.Verdrehung = FeldZahl(doc, "Verdrehung");
    v.Neigung = FeldZahl(doc, "Neigung");
    v.Richtung = FeldZahl(doc, "Richtung");
}

void FormLesen(XMLParser& doc, Bewehrung& item, double ds)
{
    BewBiegeform& f = Laengsform(item);
    if (std::string_view(item.Eisen->TypeName()) == "Matte") {
        if (std::string_view(f.TypeName()) != "Gerade")
            return;
        f.SetMasseGerade(FeldZahl(doc, "lA"), ds);
        if (auto* matte = dynamic_cast<BewMatte*>(item.Eisen.get()); matte && matte->Quer.Biegeform)
            matte->Quer.Biegeform->SetMasseGerade(FeldZahl(doc, "lB"), ds);
        return;
    }
    // Dimensions the user set stay as set when the diameter changes later.
    if (auto* buegel = dynamic_cast<BewBiegeformBuegel*>(&f))
        buegel->AutomatischeHaken = false;
    if (auto* nadel = dynamic_cast<BewBiegeformNadel*>(&f))
        nadel->AutomatischeHaken = false;
    UserFormLesen(doc, f, ds);
}

}  // namespace

void bewManUser::FormenToForm(Ttext& form, XMLParser& doc, const Bewehrung& item, const char*) const
{
    const BewBiegeform& f = Laengsform(item);
    const int index = VerlegungsIndex(AktiverVerlIndex(doc), item, "VerlIndex der aktiven Bewehrung");
    const bool matte = std::string_view(item.Eisen->TypeName()) == "Matte";
    const double ds = item.Eisen->GetDs(0);
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManFormen' SVGTeile='#Form%s'>",
                matte ? "Matte" : Kodiert(f.TypeName()).c_str());
    if (matte) {
        form.fmtcat("<Bereich Name='Form'>");
        if (std::string_view(f.TypeName()) == "Gerade") {
            const BewBiegeform* quer = item.Eisen->GetQuerBiegeform();
            form.fmtcat("<lA Bezeichnung='A' Einheit='cm'>%f</lA><lB Bezeichnung='B' Einheit='cm'>%f</lB>",
                        f.GetMasseGerade(ds), quer ? quer->GetMasseGerade(ds) : 0.0);
        }
        form.fmtcat("</Bereich>");
    } else if (std::string_view(f.TypeName()) == "Frei") {
        form.fmtcat("<Bereich Name='FormFrei'>%s</Bereich>", static_cast<const char*>(f.FormenToXML(ds)));
    } else {
        form.fmtcat("<Bereich Name='Form'>");
        UserFormFelder(form, f, ds);
        form.fmtcat("</Bereich>");
    }
    EisenWerteToForm(form, item);
    form.fmtcat("</Bereich><Bereich Name='Verlegung' Hilfe='BewManVerlegung' SVGTeile='#Grund'>"
                "<Bereich Name='VerlegungUser'><VerlegeAnzahl Info='Ja' Bezeichnung='Anzahl der Verlegungen'>%d"
                "</VerlegeAnzahl>",
                static_cast<int>(item.Verlegungen.size()));
    VerlegungToForm(form, *item.Verlegungen[static_cast<std::size_t>(index)].get());
    form.fmtcat("</Bereich><Bereich Name='Achtung'/></Bereich></BewMan>");
}

void bewManUser::FormenFromForm(XMLParser& doc, Bewehrung& item, const Ttext&) const
{
    Laengsform(item);
    doc.ResetPosition();
    std::string index = doc.FindElement(FormPfad) ? doc.GetAttribute("VerlIndex") : "";
    // A page that does not return VerlIndex on the form edits the layout it was shown.
    if (index.empty())
        index = AktiverVerlIndex(doc);
    const int verlegung = VerlegungsIndex(index, item, "VerlIndex des Formulars");

    // Without the bar values the bar stays: setting it again would rebuild a stirrup's hooks by rule.
    const std::string formPosition = std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich";
    EisenWerteUebernehmen(doc, item);
    const double ds = item.Eisen->GetDs(0);

    if (BereichBetreten(doc, formPosition + "[@Name='Form']"))
        FormLesen(doc, item, ds);
    else if (BereichBetreten(doc, formPosition + "[@Name='FormFrei']"))
        Laengsform(item).FormenFromXML(doc, ds);
    if (BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Verlegung']/Bereich[@Name='VerlegungUser']"))
        VerlegungFromForm(doc, *item.Verlegungen[static_cast<std::size_t>(verlegung)].get());
    doc.ResetPosition();
}

Ttext bewManUser::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" steht nicht in der Bewehrungsanordnung.");
    Ttext form;
    FormenToForm(form, doc, item, "");
    return form;
}

void bewManUser::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" steht nicht in der Bewehrungsanordnung.");
    FormenFromForm(doc, item, element);
    // The item edited is the last of its name, as HoleBewehrung takes it. VerlIndex is the page's
    // choice of layout, not part of the item: it stays with it.
    int32_t stelle = 0;
    std::string verlIndex;
    if (FindeBewehrungElement(doc, std::string(name)))
        do {
            stelle = doc.GetCurrentIndex();
            verlIndex = doc.GetAttribute("VerlIndex");
        } while (doc.FindElementWhere("Bewehrung", "Name", std::string(name)));
    if (stelle == 0 || !doc.ReplaceElements({{stelle, std::string(item.ToXML()), nullptr}}))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" konnte nicht zurückgeschrieben werden.");
    AttributSetzen(doc, stelle, "Aktiv", "Ja");
    if (!verlIndex.empty())
        AttributSetzen(doc, stelle, "VerlIndex", verlIndex.c_str());
    doc.ResetPosition();
}
