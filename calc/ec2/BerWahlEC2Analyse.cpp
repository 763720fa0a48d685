// The requirements with Add: support loops, punching cages, slab, flange and additional bars,
// and the additional reinforcement an item's WahlParam describes.
#include "calc/checkbase/Fehler.h"
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec2/EC2Wahlanforderungen.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using BewWerte::Ds;

double Zahl(const std::string& text)
{
    return TextToDouble(text);
}

// Distribution bars (Funktion 2) on the member bar of a new longitudinal bar make room for it:
// a row too short for one more gap goes, the others centre their bars.
void MachePlatz(Bewehrungsanordnung& anordnung, const Bewehrung& h)
{
    if (h.Funktion != 1 || h.Verlegungen.empty())
        return;
    const Ttext stab = h.Verlegungen.front()->Achse.Stab;
    // The test also does the centring: an item that goes is returned from the first loop before
    // anything in it changes, so only items that stay reach the second loop. Items with no layout
    // are left alone, which also keeps front() valid.
    std::erase_if(anordnung.Bewehrungen, [&](Bewehrung& b) {
        if (b.Funktion != 2 || b.Verlegungen.empty() || b.Verlegungen.front()->Achse.Stab != stab)
            return false;
        // One short row takes the whole item with it, longer rows included. With spacing 10 and a
        // diameter of 1, a row of length 11 removes the item, while one of length 12 keeps it.
        for (const Besitz<BewVerlegung>& v : b.Verlegungen)
            if (v->GetAbstand() + Ds(b) >= v->GetLaenge())
                return true;
        // Only layouts of the row type have an alignment to set; other kinds stay as they are.
        for (Besitz<BewVerlegung>& v : b.Verlegungen)
            if (auto* reihe = dynamic_cast<BewVerlegungReihe*>(v.get())) {
                reihe->Ausrichtung = BewVerlegungReihe::mitteVar1;
                reihe->ErstesEisenSichtbar = true;
            }
        return false;
    });
}

// The additional item of item q for its layout k, as q's WahlParam/Zusatzbewehrung describes it.
class Zusatzwahl {
public:
    Zusatzwahl(CMarkupSTL& input, CMarkupSTL& pass, Bewehrungsanordnung& anordnung, double randMax)
        : input_(input), pass_(pass), anordnung_(anordnung), randMax_(randMax)
    {
    }

    void Erzeugen(int q, int k, const std::string& name);

private:
    // Looks below Zusatzbewehrung, also along a path such as Eisen/Name. When the element is
    // absent, daten keeps its old text, so callers must test the result. The cursor of w_ is moved
    // either way.
    bool Zusatz(const char* pfad, std::string& daten)
    {
        w_.ResetPosition();
        if (!w_.FindElement((std::string("/WahlParam/Zusatzbewehrung/") + pfad).c_str()))
            return false;
        daten = w_.GetElementData();
        return true;
    }
    void Namen(Bewehrung& h, int q);
    void Strecke(Bewehrung& h, int k, BewAuswahl& a);
    void Abschluss(Bewehrung& h);

    CMarkupSTL& input_;
    CMarkupSTL& pass_;
    Bewehrungsanordnung& anordnung_;
    double randMax_;
    // Working copy of the source item's WahlParam. Erzeugen loads it, Namen enters the new names,
    // Strecke and Abschluss read from it, and Abschluss finally cuts it down to the WahlParam of
    // the new item.
    CMarkupSTL w_;
    // Set by Namen. While it is false, Abschluss leaves the new item with the WahlParam copied
    // from its source.
    bool zusatz_ = false;
};

// Names the additional item and the dependent item nested in its description, then records both
// names in the source item.
void Zusatzwahl::Namen(Bewehrung& h, int q)
{
    Bewehrung& quelle = anordnung_.Bewehrungen[q];
    w_.ResetPosition();
    zusatz_ = w_.FindElement("/WahlParam/Zusatzbewehrung");
    // The item is still built without a description: it keeps the name asked for, and its
    // Bezeichnung shows the failure.
    if (!zusatz_) {
        h.Bezeichnung = quelle.Bezeichnung + ", Fehler";
        return;
    }
    h.Name = Bewehrungsanordnung::NeuerName(h, anordnung_);
    w_.SetAttributeAt(w_.GetCurrentIndex(), "Name", h.Name);
    h.Bezeichnung = w_.GetAttribute("Bezeichnung").c_str();
    // The second name must not repeat the first, so it is sought in a copy of the arrangement that
    // already holds h. Working on a copy also keeps the reference quelle valid.
    Bewehrungsanordnung mit = anordnung_;
    mit.Bewehrungen.push_back(h);
    Bewehrung zweiter = h;
    const Ttext zweiterName = Bewehrungsanordnung::NeuerName(zweiter, mit);
    w_.SavePosition("PosZusatz");
    if (w_.IntoElement() && w_.FindElement("AbhängigeBewehrung"))
        w_.SetAttributeAt(w_.GetCurrentIndex(), "Name", zweiterName);
    w_.RestorePosition("PosZusatz");
    quelle.WahlParam = w_.GetDocument().c_str();
}

// Places layout k, fits the bar shape to it and picks the bar. What the description lacks comes
// from the copied layout, except the end in x.
void Zusatzwahl::Strecke(Bewehrung& h, int k, BewAuswahl& a)
{
    BewVerlegung& v = *h.Verlegungen[k].get();
    std::string t;
    B3dPoint von = v.Strecke.von;
    B3dPoint bis = v.Strecke.bis;
    if (Zusatz("xStart", t))
        von.x = Zahl(t);
    if (Zusatz("yStart", t))
        von.y = Zahl(t);
    if (Zusatz("z", t))
        von.z = Zahl(t);
    // A missing xEnde means the new start, not the old end: a source running from x = 0 to 5 with
    // xStart 2 and no xEnde gives 2 to 2. A missing yEnde keeps the old end in y, and both ends
    // share one z.
    bis.x = Zusatz("xEnde", t) ? Zahl(t) : von.x;
    if (Zusatz("yEnde", t))
        bis.y = Zahl(t);
    bis.z = von.z;
    v.Strecke.von = a.VerlBeginn = von;
    v.Strecke.bis = a.VerlEnde = bis;
    // Segment 1 applies at both ends unless FormGrenzen names another; of several entries for the
    // same Pos the last one counts.
    a.SegmentBeginn = a.SegmentEnde = 1;
    w_.ResetPosition();
    if (w_.FindElement("/WahlParam/FormGrenzen") && w_.IntoElement())
        while (w_.FindElement("SegmentAnpassen")) {
            const std::string pos = w_.GetAttribute("Pos");
            if (pos == "Beginn")
                a.SegmentBeginn = TextToInt(w_.GetAttribute("Segment"));
            else if (pos == "Ende")
                a.SegmentEnde = TextToInt(w_.GetAttribute("Segment"));
        }
    if (Zusatz("Stab", t)) {
        a.Laenge = Zahl(t);
        a.ReduziereAufSegmente(h);
        a.AnpassenLaengen(h);
    }
    h.Verlegungen[k]->Verdrehung += 180;
    // The name is looked up in the list Erzeugen loaded. Without a match the bar of the source
    // stays.
    if (Zusatz("Eisen/Name", t))
        for (const WahlListeEintrag& e : a.Liste.Eintraege)
            if (e.Name == t.c_str())
                h.SetEisenDefinition(e);
    // Comes after the choice of the bar because the shift depends on its diameter: with an edge
    // maximum of 2.0 and a bar of 1.2 the layout moves by 0.8. In a slab the last flag is false,
    // as for the inner items in Wahl.
    if (randMax_ > 0 && !h.Rand) {
        const B3dPoint& r = a.Referenzpunkt;
        h.Verlegungen[k]->Anpassen(randMax_ - Ds(h), r.x, r.y, r.z, true, !EC2IstPlatte(pass_));
    }
}

void Zusatzwahl::Abschluss(Bewehrung& h)
{
    std::string t;
    if (Zusatz("Anzahl", t))
        h.SetAnzahlAlle(Zahl(t));
    if (Zusatz("Abstand", t))
        h.SetAbstandAlle(Zahl(t));
    if (Zusatz("AsMin", t))
        h.AsMin = TextToInt(t);
    h.Typ = "Wahl";
    std::string beachten;
    w_.ResetPosition();
    // The Beachten of the additional item replaces the one in the general Rüttelgasse. It has to
    // be carried over here, before Zusatzbewehrung is removed below.
    const bool gasse = w_.FindElement("/WahlParam/Zusatzbewehrung/Rüttelgasse");
    beachten = w_.GetAttribute("Beachten");
    w_.ResetPosition();
    if (gasse && w_.FindElement("/WahlParam/Rüttelgasse"))
        w_.SetAttributeAt(w_.GetCurrentIndex(), "Beachten", beachten.c_str());
    w_.ResetPosition();
    if (!zusatz_ || !w_.FindElement("/WahlParam/Zusatzbewehrung"))
        return;
    h.Darstellung = w_.GetAttribute("Darstellung").c_str();
    std::string abhaengig;
    w_.SavePosition("PosZusatz");
    // The nested dependent item is saved before its parent goes, then moves up directly below
    // WahlParam and replaces the one there. The new item thus describes its own dependent item, no
    // longer an additional one.
    if (w_.IntoElement() && w_.FindElement("AbhängigeBewehrung"))
        abhaengig = w_.GetElemXml();
    w_.RestorePosition("PosZusatz");
    w_.RemoveElement();
    w_.ResetPosition();
    if (!abhaengig.empty()) {
        if (w_.FindElement("/WahlParam/AbhängigeBewehrung"))
            w_.RemoveElement();
        w_.ResetPosition();
        w_.FindElement("/WahlParam");
        w_.IntoElement();
        w_.AddSubDocument(abhaengig.c_str());
    }
    h.WahlParam = w_.GetDocument().c_str();
}

// Starts from a full copy of the source, without its minimum reinforcement. The reference point
// and the bar list must be ready before Strecke uses them. The final push_back may move the items
// in memory, so callers pass an index, not a reference.
void Zusatzwahl::Erzeugen(int q, int k, const std::string& name)
{
    w_.SetDocument(anordnung_.Bewehrungen[q].WahlParam);
    Bewehrung h = anordnung_.Bewehrungen[q];
    h.ZugDruck = 2;
    h.AsMin = 0;
    h.Name = name.c_str();
    Namen(h, q);
    BewAuswahl a;
    if (!h.Verlegungen.empty())
        a.Faktor = BewWerte::Faktoren(*h.Verlegungen.front().get());
    a.GetReferenzpunkt(pass_, h);
    w_.ResetPosition();
    if (w_.FindElement("/WahlParam/Zusatzbewehrung/Eisen"))
        a.LadeListe(w_.GetAttribute("Liste").c_str(), w_.GetAttribute("Typ").c_str(), input_);
    a.Modus = BewModus::Laengen;
    Strecke(h, k, a);
    Abschluss(h);
    anordnung_.Bewehrungen.push_back(std::move(h));
}

}  // namespace

// Works through the requirements in order, each on the arrangement the earlier ones left, and
// joins the texts of the steps. Requirements without Add are left to WahlNachListen.
Ttext BerWahlEC2::LeseAnalyse(CMarkupSTL& input, CMarkupSTL& pass)
{
    std::vector<EC2Wahlanforderung> anforderungen = EC2WahlanforderungenLesen(input);
    EC2Positionshalter halter(input, "PosLeseAnalyse");
    input.ResetPosition();
    if (!input.FindElement("/mavrost/Analyse/Bewehrungen"))
        return Ttext();
    Bewehrungsanordnung a;
    // An item that cannot be read would be lost by the write-back: the pass stops with the reader's text.
    if (const std::vector<std::string> fehler = BewehrungsanordnungFromXML(pass, a); !fehler.empty())
        return FehlerElemente(fehler).c_str();
    // Measured once, before anything is added, so bars added below do not change the shift of
    // later ones.
    const double randMax = a.GetMaxDsRand();
    bool geaendert = false;
    std::string text;
    const auto dazu = [&text](const Ttext& t) { text.append(t, t.Length()); };
    // An empty name marks an item that could not be made; it is dropped.
    const auto anhaengen = [&a](Bewehrung b) {
        if (b.Name.Length() > 0)
            a.Bewehrungen.push_back(std::move(b));
    };
    for (EC2Wahlanforderung& r : anforderungen) {
        const std::string add = r.Attr("Add");
        if (r.Tag != "Bewehrung" || add.empty())
            continue;
        const std::string name = r.Attr("Name");
        if (add == "Schlaufen") {
            for (int i = 0; i < static_cast<int>(a.Bewehrungen.size()); ++i)
                if (a.Bewehrungen[i].Name == name.c_str()) {
                    dazu(WahlStab(input, a, i, r.Attr("Ort"), r.Zahl("Aserf"), r.Zahl("Fe"), r.Zahl("fctk005"),
                                  r.Zahl("GammaC"), r.Zahl("Auflagerbreite"), r.Zahl("Bauteilhöhe")));
                    geaendert = true;
                }
        } else if (add == "Gurt" || add == "Zulage") {
            for (int i = 0; i < static_cast<int>(a.Bewehrungen.size()); ++i) {
                if (a.Bewehrungen[i].Name != name.c_str())
                    continue;
                geaendert = true;
                if (add == "Gurt") {
                    anhaengen(
                        WahlGurt(a, i, r.Attr("Lage"), r.Attr("NameQuerschnitt"), r.Zahl("Betondruckstrebe"), pass));
                } else {
                    std::string fehler;
                    anhaengen(WahlZulage(input, a, i, r.Attr("Stab"), r.Zahl("Pos"), r.Attr("Lage"),
                                         r.Zahl("Grundlänge"), fehler));
                    text += fehler;
                }
            }
        } else if (add == "SchubGurt") {
            const std::string stab = r.Attr("Stab");
            // Only the first link item on the member gets a flange item. The loop must end there,
            // since appending may invalidate b.
            for (int i = 0; i < static_cast<int>(a.Bewehrungen.size()); ++i) {
                const Bewehrung& b = a.Bewehrungen[i];
                if (b.Funktion != 3 || b.Verlegungen.empty() || b.Verlegungen.front()->Achse.Stab != stab.c_str())
                    continue;
                anhaengen(WahlGurtForm(a, i, r.Attr("Lage"), r.Attr("NameQuerschnitt"), pass));
                geaendert = true;
                break;
            }
        } else if (add == "Dst") {
            geaendert = true;
            dazu(WahlForm(a, r.Zahl("d"), r.Zahl("uBew"), r.Zahl("s"), input, pass));
        } else if (add == "DstDecke") {
            geaendert = true;
            // Rounds z to two decimals: 1.237 becomes 1.24.
            dazu(WahlDecke(a, TextToInt(r.Attr("Funktion")), std::floor(r.Zahl("z") * 100 + 0.5) / 100, input, pass));
        } else {
            // Any other Add is itself the name of the item whose additional reinforcement is
            // wanted; each of its layouts yields one new item.
            Zusatzwahl zusatz(input, pass, a, randMax);
            // The new items may carry the name asked for: only the items there before are sources.
            const int vorher = static_cast<int>(a.Bewehrungen.size());
            for (int q = 0; q < vorher; ++q) {
                if (a.Bewehrungen[q].Name != add.c_str())
                    continue;
                for (int k = 0; k < static_cast<int>(a.Bewehrungen[q].Verlegungen.size()); ++k)
                    zusatz.Erzeugen(q, k, add);
            }
            // Copies, because MachePlatz erases from the arrangement while the new items are still
            // being read.
            const std::vector<Bewehrung> neu(a.Bewehrungen.begin() + vorher, a.Bewehrungen.end());
            for (const Bewehrung& h : neu)
                MachePlatz(a, h);
            geaendert |= !neu.empty();
            a.AbgleichVerlegungsbereiche();
        }
    }
    // Written even when there is text to report. Only the pass document changes here; Wahl reads
    // the arrangement back from it and updates the base document once no step has reported
    // anything.
    if (geaendert)
        SchreibeAnordnung(pass, a);
    return Ttext(text.c_str());
}
