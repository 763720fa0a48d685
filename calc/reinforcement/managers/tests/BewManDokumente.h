// Component documents the manager tests edit: items made from the templates, renamed and typed.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/managers/BewMan.h"
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/FormularSeite.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// An item of the template kind under a name of its own; typ "User" lets the user manager edit it.
inline Bewehrung Vorlagenbewehrung(const char* art, const char* name, const char* typ = "User", const char* bezug = "")
{
    Bewehrung b = Bewehrung::FromVorlage(art);
    b.Name = name;
    b.Typ = typ;
    b.Bezug = bezug;
    return b;
}

// /mavrost with the arrangement of the items; the item named aktiv carries Aktiv="Ja" (and the
// attributes extra).
inline XMLParser Bauteil(const std::vector<Bewehrung>& items, const std::string& aktiv, const std::string& extra = "",
                         const std::string& weitere = "")
{
    std::string text = "<mavrost><Bewehrungsanordnung>";
    for (const Bewehrung& b : items) {
        std::string x(b.ToXML());
        if (aktiv == static_cast<const char*>(b.Name))
            x.insert(x.find('>'), " Aktiv=\"Ja\"" + extra);
        text += x;
    }
    text += "</Bewehrungsanordnung>" + weitere + "</mavrost>";
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(text));
    return doc;
}

// The mesh M1 of AQ50, 500 x 215, the active item of its document.
inline const std::string kMatte =
    "<mavrost><Bewehrungsanordnung><Bewehrung Name='M1' Typ='User' Aktiv='Ja'><Eisen Typ='Matte' Name='AQ50'>"
    "<Stab Typ='Längs'><Definition Name='AQ50'><As>1.96</As><ds>0.5</ds></Definition><Biegeform Typ='Gerade'>"
    "<Einfügepunkt>1</Einfügepunkt><Länge Typ='Gerade'>0</Länge><Länge Typ='Gerade'>500</Länge>"
    "<Länge Typ='Gerade'>0</Länge></Biegeform></Stab><Stab Typ='Quer'><Definition Name='AQ50'><As>1.96</As>"
    "<ds>0.5</ds></Definition><Biegeform Typ='Gerade'><Einfügepunkt>1</Einfügepunkt><Länge Typ='Gerade'>0"
    "</Länge><Länge Typ='Gerade'>215</Länge><Länge Typ='Gerade'>0</Länge></Biegeform></Stab></Eisen>"
    "<Verlegung Typ='Fläche'><Stab>S1</Stab></Verlegung></Bewehrung></Bewehrungsanordnung></mavrost>";

// The markup of the document's arrangement item of that name; "" when there is none.
inline std::string ItemXml(XMLParser& doc, const std::string& name)
{
    doc.ResetPosition();
    std::string x;
    if (doc.FindElement("/mavrost/Bewehrungsanordnung") && doc.IntoElement() &&
        doc.FindElementWhere("Bewehrung", "Name", name))
        x = doc.GetElemXml();
    doc.ResetPosition();
    return x;
}

// The form of the active item under the component key; there must be one.
inline std::string Formular(XMLParser& doc, const char* bauteil)
{
    const BewManFormular f = BewManFormAusDokument(doc, bauteil);
    EXPECT_EQ(f.Grund, "");
    return std::string(f.Form);
}

// Shows the active item's form, sets the fields as the user would and applies it; the answer is the
// reason it was not applied.
inline std::string Bearbeitet(XMLParser& doc, const char* bauteil,
                              const std::vector<std::pair<std::string, std::string>>& felder)
{
    std::string fehler;
    EXPECT_TRUE(FormularSeite::Zeigen(doc, Formular(doc, bauteil), fehler)) << fehler;
    for (const auto& [feld, wert] : felder)
        EXPECT_TRUE(FormularSeite::FeldSetzen(doc, feld, wert, 0, fehler)) << fehler;
    return BewManDokumentAusForm(doc, bauteil);
}

// The arrangement's last item of that name; there must be one.
inline Bewehrung Item(XMLParser& doc, const char* name)
{
    Bewehrung b;
    EXPECT_TRUE(BewMan::HoleBewehrung(doc, b, name)) << name;
    return b;
}

// Reals agree to this: the forms write six decimals.
inline constexpr double kFormgenauigkeit = 1e-6;

// The text cut into runs of other characters and numbers ("-12.5"), alternating, text first.
inline std::vector<std::string> Teile(const std::string& t)
{
    std::vector<std::string> teile {""};
    auto ziffer = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    for (std::size_t i = 0; i < t.size();) {
        if (ziffer(i) || (t[i] == '-' && ziffer(i + 1))) {
            std::size_t j = i + 1;
            while (ziffer(j) || (t[j] == '.' && ziffer(j + 1)))
                ++j;
            teile.push_back(t.substr(i, j - i));
            teile.emplace_back();
            i = j;
        } else
            teile.back() += t[i++];
    }
    return teile;
}

// Texts exactly, numbers to the forms' precision.
inline void ExpectGleich(const std::string& ist, const std::string& soll, const std::string& wo)
{
    const std::vector<std::string> a = Teile(ist), b = Teile(soll);
    ASSERT_EQ(a.size(), b.size()) << wo << "\n" << ist << "\n" << soll;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i % 2 == 0)
            ASSERT_EQ(a[i], b[i]) << wo;
        else
            ASSERT_NEAR(std::stod(a[i]), std::stod(b[i]), kFormgenauigkeit) << wo;
    }
}
