// Bending shapes read from the dialog data of a component document, and the free-shape form.
#include "calc/reinforcement/BewBiegeform.h"

#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <string>

namespace {

// The navigator inside the first Form of the dialog's shapes; false when there is none.
bool InForm(CMarkupSTL& doc)
{
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Bewehrung/Formen") && doc.IntoElement() && doc.FindElement("Form") &&
        doc.IntoElement();
}

double Zahl(const std::string& text)
{
    return TextToDouble(text);
}

// One straight leg per Länge child, in document order; load-bearing only when it says "ja".
void LaengenLesen(CMarkupSTL& doc, BewBiegeform& form)
{
    doc.ResetCurrentPosition();
    while (doc.FindElement("Länge")) {
        auto* g = new BewGerade;
        g->Winkel = Zahl(doc.GetAttribute("Winkel"));
        g->Lagewinkel = Zahl(doc.GetAttribute("Lagewinkel"));
        g->Tragend = doc.GetAttribute("Tragend") == "ja";
        g->Laenge = Zahl(doc.GetElementData());
        form.Laengen.emplace_back(g);
    }
}

// The next Stab child of that name after the one found last.
bool NaechsterStab(CMarkupSTL& doc, const char* name)
{
    doc.SavePosition("PosFormStab");
    if (doc.FindElementWhere("Stab", "Name", name))
        return true;
    doc.RestorePosition("PosFormStab");
    return false;
}

}  // namespace

void BewBiegeform::FormAusStaeben(CMarkupSTL doc)
{
    DeleteLaengen();
    if (!InForm(doc))
        return;
    double winkelH2 = 0;
    const auto stab = [&](const char* name, auto winkel) {
        if (NaechsterStab(doc, name))
            Gerade(winkel(Zahl(doc.GetAttribute("Winkel"))), Zahl(doc.GetElementData()));
    };
    stab("V1", [](double) { return 90.0; });
    stab("V2", [](double) { return 180.0; });
    stab("V3", [](double w) { return 270 - w; });
    stab("H1", [](double) { return 0.0; });
    stab("H2", [&winkelH2](double w) { return winkelH2 = w; });
    stab("Haken", [&winkelH2](double w) { return w + winkelH2; });
}

void BewBiegeform::FormAusLaengenAE(CMarkupSTL doc)
{
    DeleteLaengen();
    if (!InForm(doc))
        return;
    for (const char* name : {"LängeA", "LängeB", "LängeC", "LängeD", "LängeE"})
        if (NaechsterStab(doc, name))
            Gerade(std::string(name) == "LängeC" ? 0 : Zahl(doc.GetAttribute("Winkel")), Zahl(doc.GetElementData()));
    if (BewXML::Kind(doc, "Einfügepunkt"))
        Einfuegepunkt = TextToInt(doc.GetElementData());
}

void BewBiegeform::FormAusLaengen(CMarkupSTL doc)
{
    DeleteLaengen();
    if (!InForm(doc))
        return;
    LaengenLesen(doc, *this);
    if (BewXML::Kind(doc, "Einfügepunkt"))
        Einfuegepunkt = TextToInt(doc.GetElementData());
}

Ttext BewBiegeform::FormenToXML(double ds) const
{
    Ttext t;
    t.fmtcpy("<Formen><Form DirTyp='Längs' Typ='Frei'><Einfügepunkt>%d</Einfügepunkt>", Einfuegepunkt);
    for (int i = 0; i < AnzahlLaengen(); ++i)
        // Each leg keeps whether it bears: a hook read back as load-bearing would count in the bar lists.
        t.fmtcat("<Länge Typ='Gerade' Tragend='%s' Lagewinkel='%f' Winkel='%f' Def=''>%f</Länge>",
                 IstTragend(i) ? "ja" : "nein", Laengen[i]->Lagewinkel, W(i), A(i, ds));
    t.fmtcat("</Form></Formen>");
    return t;
}

void BewBiegeform::FormenFromXML(CMarkupSTL doc, double ds)
{
    if (!doc.FindElement("//Formen") || !doc.IntoElement() || !doc.FindElement("Form") || !doc.IntoElement())
        return;
    if (BewXML::Kind(doc, "Einfügepunkt"))
        Einfuegepunkt = TextToInt(doc.GetElementData());
    DeleteLaengen();
    LaengenLesen(doc, *this);
    // The form shows outside dimensions; the shape keeps stored lengths.
    for (int i = 0; i < AnzahlLaengen(); ++i)
        SetAussenmass(i, GetLaenge(i), ds);
}
