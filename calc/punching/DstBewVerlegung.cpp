// "Dst_BewVerlegung": the punching items of the arrangement become stirrup layouts along the link
// lines, from the punching data kept for each item.
#include "calc/punching/DstDaten.h"
#include "calc/reinforcement/BewBiegeform.h"
#include "calc/reinforcement/BewEisen.h"
#include "calc/reinforcement/BewVerlegung.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/XMLParser.h"

#include <string>

namespace {

// Function code of the punching reinforcement of the national method.
constexpr int durchstanzbewehrung = 15;

double Zahl(XMLParser& doc, const char* name)
{
    return TextToDouble(doc.FindFirstElementData(name));
}

Ttext Text(XMLParser& doc, const char* name)
{
    return doc.FindFirstElementData(name).c_str();
}

void LiesDaten(DstDaten& r, XMLParser& doc)
{
    r.Art = Text(doc, "Typ");
    for (auto [name, feld] : {std::pair {"Abstand_sr", &DstDaten::Abstand_sr},
                              {"Abstand_sr0", &DstDaten::Abstand_sr0},
                              {"def", &DstDaten::def},
                              {"Aswerf_Reihe", &DstDaten::Aswerf_Reihe},
                              {"ds", &DstDaten::ds},
                              {"r_out", &DstDaten::r_out},
                              {"uout", &DstDaten::uout},
                              {"uoutBew", &DstDaten::uoutBew},
                              {"lH", &DstDaten::lH},
                              {"hH", &DstDaten::hH},
                              {"aus_vRdcs", &DstDaten::aus_vRdcs},
                              {"Winkel", &DstDaten::Winkel},
                              {"Abstand_t", &DstDaten::Abstand_t},
                              {"Betondeckung", &DstDaten::Betondeckung},
                              {"c3", &DstDaten::c3},
                              {"c4", &DstDaten::c4},
                              {"Verlegewinkel", &DstDaten::Verlegewinkel},
                              {"c5", &DstDaten::c5},
                              {"c6", &DstDaten::c6},
                              {"c1", &DstDaten::c1},
                              {"c2", &DstDaten::c2},
                              {"h", &DstDaten::h}})
        r.*feld = Zahl(doc, name);
    r.Stuetzentyp = Text(doc, "SaeulenTyp");
    r.Saeulenkopf = Text(doc, "Saeulenkopf");
    r.SetSaeulenkopf = Text(doc, "SetSaeulenkopf");
    r.nur1Reihe = Text(doc, "nur1Reihe");
    r.BerSaeulenkopf = Text(doc, "BerSaeulenkopf");
    r.BewehrungsTyp = Text(doc, "BewehrungsTyp");
}

void LiesReihen(DstDaten& r, XMLParser& doc)
{
    doc.ResetCurrentPosition();
    // Without a Reihen element the rows are looked for among the children of DST_Daten.
    const bool reihen = doc.FindElement("Reihen") && doc.IntoElement();
    while (doc.FindElement("Reihe")) {
        BewReihe z;
        z.RundschnittTyp = "Voll";
        z.FromXML(doc);
        r.Reihen.push_back(z);
    }
    if (reihen)
        doc.OutOfElement();
}

// The item's punching data in the source: /mavrost/Bewehrung[@Name=name]/DST_Daten.
bool FindeDaten(XMLParser& quelle, const Ttext& name)
{
    quelle.ResetPosition();
    return quelle.FindElement("/mavrost") && quelle.IntoElement() &&
        quelle.FindElementWhere("Bewehrung", "Name", static_cast<const char*>(name)) && quelle.IntoElement() &&
        quelle.FindElement("DST_Daten") && quelle.IntoElement();
}

// Appends the item laid along the lines of r.Staebe; nothing without lines.
void ErzeugeVerlegungen(const DstDaten& r, Bewehrungsanordnung& anordnung, const Bewehrung& item)
{
    // An item without a layout or a bent bar has no template to lay.
    if (r.Staebe.empty() || item.Verlegungen.empty() || !item.Eisen || !item.Eisen->Laengs.Biegeform)
        return;
    const bool platte = r.Art == "Platte" || r.Art == "Fundamentplatte";
    const double sx = platte ? r.c5 / 2 : (r.c5 - r.c3) / 2;
    const double sy = platte ? r.c6 / 2 : (r.c6 - r.c4) / 2;
    Besitz<BewVerlegung> vorlage = item.Verlegungen.front();
    double z = vorlage->Strecke.von.z;
    if (r.BerSaeulenkopf == "Ja" && r.SetSaeulenkopf == "Nein")
        z += r.Art == "Fundamentplatte" ? r.hH / 2 : -r.hH / 2;
    Bewehrung neu = item;
    neu.ClearVerlegungen();
    BewBiegeform& form = *neu.Eisen->Laengs.Biegeform.get();
    // A shape of fewer than four legs gives no stirrup measures; it is laid as it is.
    if (form.AnzahlLaengen() >= 4) {
        const std::vector<double> masse = form.GetMasse4();
        form.ErzeugeBuegel(r.Abstand_sr, masse[1], masse[2], masse[3]);
    }
    for (const DstStab& s : r.Staebe) {
        vorlage->Strecke.von = B3dPoint {s.x1 - sx, s.y1 - sy, z};
        vorlage->Strecke.bis = B3dPoint {s.x2 - sx, s.y2 - sy, z};
        vorlage->Neigung = 90;
        vorlage->Richtung = r.Verlegewinkel == 90 ? 0 : 180;
        vorlage->Verdrehung = r.Verlegewinkel == 90 ? 90 : 180;
        vorlage->SetAnzahl(s.Anzahl);
        neu.AddVerlegung(*vorlage.get());
    }
    anordnung.Bewehrungen.push_back(neu);
}

}  // namespace

void BewReihe::FromXML(XMLParser& doc)
{
    doc.SavePosition("BewReihe::FromXML");
    doc.IntoElement();
    for (auto [name, feld] : {std::pair {"u", &BewReihe::u},
                              {"Anzahl", &BewReihe::Anzahl},
                              {"Abstand_sr", &BewReihe::Abstand_sr},
                              {"Abstand_st", &BewReihe::Abstand_st},
                              {"BerAbstand_sr", &BewReihe::BerAbstand_sr},
                              {"BerAbstand_t", &BewReihe::BerAbstand_t},
                              {"min_Anzahl", &BewReihe::min_Anzahl},
                              {"max_Abstand_st", &BewReihe::max_Abstand_st},
                              {"Aswerf", &BewReihe::Aswerf},
                              {"ds", &BewReihe::ds},
                              {"dsmin", &BewReihe::dsmin}})
        this->*feld = Zahl(doc, name);
    RundschnittTyp = Text(doc, "RundschnittTyp");
    doc.RestorePosition("BewReihe::FromXML");
}

bool DstDaten::BewVerlegung(XMLParser& ziel, XMLParser& quelle)
{
    Bewehrungsanordnung alle;
    BewehrungsanordnungFromXML(ziel, alle);
    Bewehrungsanordnung anordnung;
    std::vector<Bewehrung> durchstanzen;
    for (Bewehrung& b : alle.Bewehrungen)
        (b.Funktion == durchstanzbewehrung ? durchstanzen : anordnung.Bewehrungen).push_back(b);
    for (const Bewehrung& item : durchstanzen) {
        Reihen.clear();
        Buegelreihen.clear();
        Staebe.clear();
        if (!FindeDaten(quelle, item.Name))
            continue;
        LiesDaten(*this, quelle);
        LiesReihen(*this, quelle);
        const bool standard = BewehrungsTyp == "Standard Rundstahl";
        if (standard)
            BildeBuegelreihen();
        Verlege();
        if (standard)
            ErzeugeVerlegungen(*this, anordnung, item);
        else if (!Reihen.empty())
            anordnung.Bewehrungen.push_back(item);
    }
    ziel.ResetPosition();
    if (ziel.FindElement("/mavrost/Bewehrungsanordnung"))
        ziel.RemoveElement();
    ziel.ResetPosition();
    if (ziel.FindElement("/mavrost") && ziel.IntoElement())
        ziel.AddSubDocument(anordnung.ToXML());
    return true;
}
