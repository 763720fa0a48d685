// The bottom bars of a foundation: the bar's five legs, its position along the bars and the three
// strips across them, each with its spacing and required area, switched on or off.
#include "calc/reinforcement/managers/bewManFund.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kZonen[3] = {"RandA", "Mitte", "RandE"};
const char* const kKoepfe[3] = {"B1:links", "B2:mitte", "B3:rechts"};

int ZonenIndex(const BewVerlegung& v)
{
    for (int i = 0; i < 3; ++i)
        if (v.Name == kZonen[i])
            return i;
    return -1;
}

double Wert(const std::vector<double>& liste, std::size_t i)
{
    return i < liste.size() ? liste[i] : 0.0;
}

void Zeile(Ttext& form, const char* kopf, bool ein, double s, double a, double b, double c, double asvorh, double aserf)
{
    form.fmtcat("<Bereich><head>%s</head><VerlEin Ort='Head'>%s</VerlEin>"
                "<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand><lVera Bezeichnung='a' Einheit='cm'>%f</lVera>"
                "<lVerb Bezeichnung='b' Einheit='cm'>%f</lVerb><lVerc Bezeichnung='c' Einheit='cm'>%f</lVerc>",
                kopf, ein ? "Ein" : "Aus", s, a, b, c);
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>",
                asvorh, aserf);
}

// One switch and its values per row of the strips.
struct Streifen {
    bool ein = false;
    double s = 0, a = 0, b = 0, c = 0;
};

}  // namespace

void bewManFund::AserfToForm(Ttext& form, XMLParser& doc, const Bewehrung& kopie, const char* const zonen[3], bool neu)
{
    if (neu) {
        // A form built before by the same manager leaves nothing in the zones this item lacks.
        AserfListe.assign(3, 0.0);
        form.fmtcat("<Aserf>");
        for (int i = 0; i < 3; ++i) {
            bool da = false;
            for (const Besitz<BewVerlegung>& v : kopie.Verlegungen)
                if (v->Name == zonen[i]) {
                    form.fmtcat("<Erf>%f</Erf>", v->Aserf);
                    AserfListe[static_cast<std::size_t>(i)] = v->Aserf;
                    da = true;
                }
            if (!da)
                form.fmtcat("<Erf>%f</Erf>", 0.0);
        }
        form.fmtcat("</Aserf>");
    } else if (doc.ResetPosition(), doc.FindElement(DialogBereich("/Aserf").c_str()))
        form.fmtcat("%s", doc.GetElemXml().c_str());
    doc.ResetPosition();
}

void bewManFund::ZeileAbgleichen(XMLParser& doc, const Ttext& element, double summe, double& a, double& b, double& c)
{
    if (element == "lVera" || element == "lVerc")
        b = summe - a - c;
    else if (element == "lVerb")
        c = summe - a - b;
    if (a == 0 && b == 0)
        c = summe;
    for (const auto& [feld, wert] : {std::pair {"lVera", a}, {"lVerb", b}, {"lVerc", c}}) {
        doc.ResetCurrentPosition();
        if (doc.FindElement(feld)) {
            Ttext text;
            text.fmtcpy("%f", wert);
            doc.SetElementDataAt(doc.GetCurrentIndex(), text);
        }
    }
}

Ttext bewManFund::FundFormToForm(XMLParser& doc, const Bewehrung& item)
{
    const bool neu = LeseAserf(doc);
    const FundRichtung r = RichtungDer(ErsteVerlegung(item), LeseGeometrie(doc));
    const double h = LeseGeometrie(doc).h;
    const Bewehrung kopie = Streifenkopie(item);
    const BewVerlegung& l0 = *kopie.Verlegungen.front().get();
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = item.Eisen->Laengs.Biegeform->GetMasse41(ds);
    const double kB = m.at(1) != 0 ? ds / 2 : 0, kC = m.at(2) != 0 ? ds / 2 : 0;
    const double P = r.entlangX ? l0.Strecke.von.x : l0.Strecke.von.y;
    const double a = r.L1 / 2 + P - kB;

    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='Fundamente/BewMan/FundForm'>"
                "<head>Form</head><lA Bezeichnung='A' Einheit='cm'>%f</lA><lB Bezeichnung='B' Einheit='cm'>%f</lB>"
                "<lC Info='Ja' Bezeichnung='C' Einheit='cm'>%f</lC><lD Bezeichnung='D' Einheit='cm'>%f</lD>"
                "<lE Bezeichnung='E' Einheit='cm'>%f</lE></Bereich>",
                m[0], m[1], m[2], m[3], m[4]);
    form.fmtcat("<Bereich Name='Position' Hilfe='Fundamente/BewMan/FundPosition'><head>Position</head>"
                "<la Bezeichnung='a' Einheit='cm'>%f</la><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                "<lc Bezeichnung='c' Einheit='cm'>%f</lc></Bereich></Bereich>",
                a, r.L1 - a - m[2], h / 2 + l0.Strecke.von.z - kC);
    AserfToForm(form, doc, kopie, kZonen, neu);

    form.fmtcat("<Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/FundBereiche' "
                "Hilfe1='Fundamente/BewMan/FundVerlegung'>");
    std::array<bool, 3> da {};
    for (const Besitz<BewVerlegung>& v : kopie.Verlegungen)
        da[static_cast<std::size_t>(ZonenIndex(*v.get()))] = true;
    auto leer = [&](int i, const char* kopf) { Zeile(form, kopf, false, 25, 0, 0, 0, 0, Wert(AserfListe, i)); };
    if (!da[0])
        leer(0, "B1: links");
    for (std::size_t k = 0; k < kopie.Verlegungen.size(); ++k) {
        if (k == 0 && !da[1] && !da[0])
            leer(1, kKoepfe[1]);
        const BewVerlegung& v = *kopie.Verlegungen[k].get();
        const int i = ZonenIndex(v);
        const double von = r.entlangX ? v.Strecke.von.y : v.Strecke.von.x;
        const double bis = r.entlangX ? v.Strecke.bis.y : v.Strecke.bis.x;
        Zeile(form, kKoepfe[i], true, v.GetAbstand(), r.L2 / 2 + von, bis - von, r.L2 / 2 - bis,
              kopie.GetAsvorhAnzeige(static_cast<int>(k)), Wert(AserfListe, static_cast<std::size_t>(i)));
        if (k == 0 && !da[1] && da[0])
            leer(1, kKoepfe[1]);
    }
    if (!da[2])
        leer(2, kKoepfe[2]);
    form.fmtcat("</Bereich></BewMan>");
    return form;
}

void bewManFund::FundFormFromForm(XMLParser& doc, Bewehrung& item)
{
    LeseAserf(doc);
    // Strips beyond the dialog's required areas have none.
    if (AserfListe.size() < 3)
        AserfListe.resize(3, 0.0);
    const FundRichtung r = RichtungDer(ErsteVerlegung(item), LeseGeometrie(doc));
    const double h = LeseGeometrie(doc).h;
    std::array<double, 5> m {};
    if (BereichBetreten(doc, DialogBereich(kFormPositionForm)))
        for (int i = 0; i < 5; ++i)
            m[static_cast<std::size_t>(i)] = FeldZahl(doc, (std::string("l") + char('A' + i)).c_str());
    double a = 0, b = 0, c = 0;
    if (BereichBetreten(doc, DialogBereich(kFormPositionPosition))) {
        a = FeldZahl(doc, "la");
        b = FeldZahl(doc, "lb");
        c = FeldZahl(doc, "lc");
    }
    doc.ResetPosition();
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    if (AktivElement == "la" || AktivElement == "lb")
        m[2] = r.L1 - a - b;

    // The rows: the one marked is balanced to the width first, then each gives its switch and values.
    std::vector<Streifen> zeilen;
    if (BereichBetreten(doc, DialogBereich("/Bereich[@Name='Verlegung']"))) {
        bool abgeglichen = false;
        while (doc.FindElement("Bereich")) {
            doc.IntoElement();
            Streifen z;
            z.a = FeldZahl(doc, "lVera");
            z.b = FeldZahl(doc, "lVerb");
            z.c = FeldZahl(doc, "lVerc");
            z.s = FeldZahl(doc, "lAbstand");
            // A row without its switch is off: its values never pair with another row's switch.
            z.ein = FeldWort(doc, "VerlEin") == "Ein";
            const std::string kopf = static_cast<const char*>(FeldWort(doc, "head"));
            if (!abgeglichen && doc.GetAttributeAt(doc.GetParentIndex(), "Aktiv") == "BewMan") {
                abgeglichen = true;
                ZeileAbgleichen(doc, AktivElement, r.L2, z.a, z.b, z.c);
            }
            doc.OutOfElement();
            if (z.ein && z.a + z.b > r.L2 + 1e-9)
                throw BewManFehler("Im Streifen " + kopf + " sind a + b (lVera + lVerb = " + std::to_string(z.a + z.b) +
                                   " cm) breiter als das Fundament (" + std::to_string(r.L2) + " cm).");
            zeilen.push_back(z);
        }
    }
    doc.ResetPosition();

    const double kB = m[1] != 0 ? ds / 2 : 0, kC = m[2] != 0 ? ds / 2 : 0;
    Besitz<BewVerlegung> t = item.Verlegungen.front();
    item.ClearVerlegungen();
    const double u = kB + a - r.L1 / 2, z = kC + c - h / 2;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Streifen& zs = zeilen[i];
        if (!zs.ein)
            continue;
        if (i >= 3)
            throw BewManFehler("Die Sohlbewehrung hat nur die Streifen B1, B2 und B3; die Zeile " +
                               std::to_string(i + 1) + " ist eingeschaltet.");
        const double p = zs.a == 0 && zs.b == 0 ? 0 : zs.a, q = zs.a == 0 && zs.b == 0 ? zs.c : zs.b;
        // A spacing not above 0 would leave the strip without bars: it keeps the layout's.
        if (zs.s > 0)
            t->SetAbstand(zs.s);
        t->Name = kZonen[i];
        if (r.entlangX) {
            t->Strecke.von = {u, p - r.L2 / 2, z};
            t->Strecke.bis = {u, p + q - r.L2 / 2, z};
        } else {
            t->Strecke.von = {p - r.L2 / 2, u, z};
            t->Strecke.bis = {p + q - r.L2 / 2, u, z};
        }
        t->Aserf = AserfListe[i];
        item.AddVerlegung(*t.get());
    }
    item.Eisen->Laengs.Biegeform->SetMasse41(m[0], m[1], m[2], m[3], m[4], ds);
    FormAuffrischen(doc, FundFormToForm(doc, item));
}
