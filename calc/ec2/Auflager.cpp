#include "calc/ec2/Auflager.h"

#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BewehrungLesen.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <string>

namespace {

void KnotenLesen(XMLParser& doc, const char* knoten, EC2Verzeichnis::Auflager& auflager)
{
    doc.ResetPosition();
    if (!doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", knoten))
        return;
    doc.IntoElement();
    if (ec2doc::Hinein(doc, "Def")) {
        while (doc.FindElement("b"))
            auflager.Breiten.push_back(TextToNumber(doc.GetElementData()));
        doc.OutOfElement();
    }
    if (ec2doc::Hinein(doc, "Anschluss")) {
        doc.ResetCurrentPosition();
        if (doc.FindElement("Art"))
            auflager.Art = GeteilterText(doc.GetElementData().c_str());
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

// The bottom bars reaching a support are those of the last position walked that has its check element: each
// position's chain is looked at, and only that one's bars are read.
class Auflagerbewehrung {
public:
    // From the current `Pos` down to its check element; the bars count only where the whole chain is there,
    // since their reader climbs back four levels.
    void Pos(XMLParser& doc)
    {
        doc.SavePosition("getAuflagerArtPos");
        int tiefe = 0;
        for (const char* stufe : {"Seite", "Zustand", "Nachweis", "Nachweis"}) {
            doc.IntoElement();
            if (!doc.FindElement(stufe))
                break;
            ++tiefe;
        }
        if (tiefe == 4) {
            doc.IntoElement();
            doc.SavePosition("Auflagerbewehrung");
            gefunden_ = true;
        }
        doc.RestorePosition("getAuflagerArtPos");
    }

    void Lesen(XMLParser& doc, EC2Verzeichnis& v, const char* dir, const char* kombinationsTyp,
               EC2Verzeichnis::Auflager& auflager) const
    {
        if (!gefunden_)
            return;
        doc.SavePosition("getAuflagerArtPos");
        doc.RestorePosition("Auflagerbewehrung");
        auflager.Bewehrung = GetBewehrung(doc, v, dir, kombinationsTyp, "unten", 0);
        doc.RestorePosition("getAuflagerArtPos");
    }

private:
    bool gefunden_ = false;
};

// The widths are added one by one, as read.
void Uebernehmen(const EC2Verzeichnis::Auflager& auflager, B1992::Adapter& a)
{
    for (const double b : auflager.Breiten)
        a.Ort.Aendern().AuflagerBreite += b;
    if (auflager.Art)
        a.Ort.Aendern().AuflagerArt = *auflager.Art;
    if (auflager.Bewehrung)
        a.Ort.Aendern().AuflagerBewehrung = *auflager.Bewehrung;
}

}  // namespace

void getAuflagerArt(XMLParser& doc, EC2Verzeichnis& v, const char* stab, const char* kombinationsTyp,
                    const char* knoten, double L, B1992::Adapter& a)
{
    // Every place of a member asks for the support at its end: the answer is read once per run and arguments.
    const auto [eintrag, neu] = v.Stabauflager.try_emplace({stab, kombinationsTyp, knoten, L});
    EC2Verzeichnis::Auflager& auflager = eintrag->second;
    if (neu) {
        doc.SavePosition("getAuflagerArt");
        KnotenLesen(doc, knoten, auflager);
        doc.ResetPosition();
        if (doc.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab)) {
            doc.IntoElement();
            Auflagerbewehrung bewehrung;
            while (doc.FindElement("Pos"))
                if (TextToNumber(doc.GetAttribute("x")) > L / 2)
                    bewehrung.Pos(doc);
            bewehrung.Lesen(doc, v, "x", kombinationsTyp, auflager);
        }
        doc.RestorePosition("getAuflagerArt");
    }
    Uebernehmen(auflager, a);
}

void getAuflagerArtPlatte(XMLParser& doc, EC2Verzeichnis& v, const char* kombinationsTyp, const char* knoten, double X,
                          double Y, B1992::Adapter& a)
{
    // Every position of a plate asks for its edge: the answer is read once per run and arguments.
    const auto [eintrag, neu] = v.Plattenauflager.try_emplace({kombinationsTyp, knoten, X, Y});
    EC2Verzeichnis::Auflager& auflager = eintrag->second;
    if (neu) {
        doc.SavePosition("getAuflagerArt");
        KnotenLesen(doc, knoten, auflager);
        const std::string kante = knoten;
        const char* dir = kante == "Links" || kante == "Rechts" ? "x"
            : kante == "Kopf" || kante == "Fuß"                 ? "y"
                                                                : nullptr;
        doc.ResetPosition();
        Auflagerbewehrung bewehrung;
        if (dir && doc.FindElement("/mavrost/Stäbe") && doc.IntoElement())
            while (doc.FindElement("Stab")) {
                doc.IntoElement();
                while (doc.FindElement("Pos"))
                    if (TextToNumber(doc.GetAttribute("x")) > X / 2 && TextToNumber(doc.GetAttribute("y")) > Y / 2)
                        bewehrung.Pos(doc);
                doc.OutOfElement();
            }
        bewehrung.Lesen(doc, v, dir, kombinationsTyp, auflager);
        doc.RestorePosition("getAuflagerArt");
    }
    Uebernehmen(auflager, a);
}

bool EinzigerStabAmKnoten(XMLParser& doc, const char* knoten)
{
    doc.SavePosition("EinzigerStabAmKnoten");
    doc.ResetPosition();
    int staebe = 0;
    if (doc.FindElement("/mavrost/Stäbe") && doc.IntoElement())
        while (staebe < 2 && doc.FindElement("Stab")) {
            doc.IntoElement();
            if (ec2doc::KindText(doc, "Startknoten") == knoten || ec2doc::KindText(doc, "Endknoten") == knoten)
                ++staebe;
            doc.OutOfElement();
        }
    doc.RestorePosition("EinzigerStabAmKnoten");
    return staebe == 1;
}
