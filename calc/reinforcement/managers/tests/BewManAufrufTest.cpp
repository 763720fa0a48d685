// Choosing the manager, the two dispatch operations, the page command and the templates' answer.
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/BewManDlg.h"
#include "calc/reinforcement/managers/bewManUser.h"

#include "BewManDokumente.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Fehler(XMLParser& doc)
{
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Dialog/Fehler") ? doc.GetAttribute("Text") : "";
}

XMLParser Gerade(const char* typ)
{
    return Bauteil({Vorlagenbewehrung("DuStaDecke", "B1", typ)}, "B1");
}

}  // namespace

TEST(BewManAufruf, ChoosesTheUserManagerByTypeAndTheOthersByKey)
{
    const struct {
        const char* typ;
        const char* bauteil;
        const char* grund;  // "" : the user form
    } faelle[] = {
        {"User", "PFAnschluss", ""},
        {"User", "Treppe", ""},
        {"Wahl", "SFSockel",
         "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Streifenfundamente kein Formular."},
        {"Wahl", "SFAnschluss",
         "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Streifenfundamente kein Formular."},
        {"Wahl", "PFBlockRau",
         "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Köcherfundamente kein Formular."},
        {"Wahl", "PFKöcher",
         "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Köcherfundamente kein Formular."},
        {"Wahl", "PFAnschluss",
         "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Einzelfundamente kein Formular."},
        {"Wahl", "PFSockel",
         "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Sockelfundamente kein Formular."},
        {"Wahl", "Träger", "Für Bewehrungen der Funktion 23 hat das Bewehrungsformular der Träger kein Formular."},
        {"Wahl", "Platte",
         "Die Bewehrung \"B1\" bezieht sich mit Bezug \"\" weder auf einen Querschnitt noch auf eine Bewehrung."},
        {"Wahl", "Treppe", "Für das Bauteil \"Treppe\" gibt es kein Bewehrungsformular."},
        {"Wahl", "träger", "Für das Bauteil \"träger\" gibt es kein Bewehrungsformular."},
        {"user", "Treppe", "Für das Bauteil \"Treppe\" gibt es kein Bewehrungsformular."},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Gerade(f.typ);
        const std::string vorher = doc.GetDocument();
        const BewManFormular antwort = BewManFormAusDokument(doc, f.bauteil);
        EXPECT_EQ(antwort.Grund, f.grund) << f.typ << " " << f.bauteil;
        EXPECT_EQ(std::string(antwort.Form).rfind("<BewMan><Bereich Name='Form-Position'", 0) == 0, !*f.grund)
            << f.bauteil;
        EXPECT_EQ(doc.GetDocument(), vorher) << "a form request changes nothing";
    }
}

TEST(BewManAufruf, AFailedApplyIsAFehlerOfTheDialogAndLeavesTheArrangement)
{
    // A bar the manager's form cannot take (the column's bars of Funktion 13 are cranked), and a field that holds
    // no number.
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B1", "Wahl");
    b.Funktion = 13;
    XMLParser doc = Bauteil({b}, "B1");
    const std::string anordnung = ItemXml(doc, "B1");
    const std::string kein = "Bewehrung \"B1\": Die Bewehrung \"B1\" ist kein gekröpfter Stab mit vier geraden "
                             "Schenkeln; ihr Formular kann sie nicht zeigen.";
    EXPECT_EQ(BewManDokumentAusForm(doc, "Stütze"), kein);
    EXPECT_EQ(Fehler(doc), kein);
    EXPECT_EQ(ItemXml(doc, "B1"), anordnung);

    for (const char* wert : {"abc", "inf", "nan", "1e999"}) {
        XMLParser u = Gerade("User");
        const std::string vorher = ItemXml(u, "B1");
        const std::string form(BewManFormAusDokument(u, "Platte").Form);
        std::string markup = form;
        markup.replace(markup.find("<vonx>0.000000</vonx>"), 21, std::string("<vonx Aktiv='Elem'>") + wert + "</vonx>");
        u.ResetPosition();
        u.FindElement("/mavrost");
        u.AddSubDocument(markup.c_str(), CMarkupSTL::InsertAsChild);
        const std::string grund = BewManDokumentAusForm(u, "Platte");
        EXPECT_EQ(grund, std::string("Das Formularfeld vonx enthält keine Zahl: \"") + wert + "\".");
        EXPECT_EQ(Fehler(u), grund);
        EXPECT_EQ(ItemXml(u, "B1"), vorher) << wert;
    }

    // A key without a manager leaves the document as it was, without a Fehler.
    XMLParser ohne = Gerade("Wahl");
    const std::string text = ohne.GetDocument();
    EXPECT_FALSE(BewManDokumentAusForm(ohne, "Treppe").empty());
    EXPECT_EQ(ohne.GetDocument(), text);
}

TEST(BewManAufruf, TheFormsOfAllItemsAreKeptOnlyWhenTheActiveNameHasABezug)
{
    XMLParser frei = Bauteil({Vorlagenbewehrung("DuStaDecke", "B1"), Vorlagenbewehrung("Schubbügel", "B2")}, "B1");
    EXPECT_FALSE(BewManVerknuepft(frei, "B1"));
    XMLParser doc = Bauteil({Vorlagenbewehrung("DuStaDecke", "B1"), Vorlagenbewehrung("Schubbügel", "B2", "User", "B1"),
                             Vorlagenbewehrung("DuStaDecke", "B'3&")},
                            "B2");
    EXPECT_TRUE(BewManVerknuepft(doc, "B2"));
    EXPECT_FALSE(BewManVerknuepft(doc, "B1"));

    bewManUser m;
    BewManFormenMerken(m, doc);
    XMLParser& alt = m.AltBewMan;
    alt.ResetPosition();
    ASSERT_TRUE(alt.FindElement("/altBewMan"));
    alt.IntoElement();
    for (const char* name : {"B1", "B2", "B'3&"}) {
        ASSERT_TRUE(alt.FindElement("Bew")) << name;
        EXPECT_EQ(alt.GetAttribute("Name"), name);
        const std::string form(m.FormAusDokument(doc, name));
        alt.IntoElement();
        ASSERT_TRUE(alt.FindElement("BewMan"));
        EXPECT_EQ(alt.GetElemXml(), form);
        alt.OutOfElement();
    }
    EXPECT_FALSE(alt.FindElement("Bew"));
}

TEST(BewManAufruf, ThePageCommandAsksForTheFormWithNachAndAppliesItOtherwise)
{
    XMLParser doc = Gerade("User");
    const std::string text = doc.GetDocument();
    const BewManDlgAntwort form = BewManDlg("nach", "Platte", text);
    EXPECT_EQ(form.Grund, "");
    EXPECT_EQ(form.Text.rfind("<BewMan>", 0), 0u);

    // No form at /mavrost/BewMan: the item stays as it was, written back in place.
    const BewManDlgAntwort angewandt = BewManDlg("vor", "Platte", text);
    EXPECT_EQ(angewandt.Grund, "");
    XMLParser neu;
    ASSERT_TRUE(neu.SetDocumentString(angewandt.Text));
    EXPECT_EQ(ItemXml(neu, "B1"), ItemXml(doc, "B1")) << angewandt.Text;

    const BewManDlgAntwort kaputt = BewManDlg("nach", "Platte", "<mavrost><Bewehrungsanordnung>");
    EXPECT_EQ(kaputt.Text, "");
    EXPECT_NE(kaputt.Grund, "");
}

TEST(BewManAufruf, CreateBewehrungAnswersTheNewItemInsideAnArrangement)
{
    const std::string neu = createBewehrung("Schubbügel");
    EXPECT_EQ(neu.rfind("<mavrost><Bewehrungsanordnung><Bewehrung Name=\"Name\"", 0), 0u) << neu;
    EXPECT_EQ(neu,
              "<mavrost>" +
                  std::string(Bewehrung::FromVorlage("Schubbügel").ToXML()).insert(0, "<Bewehrungsanordnung>") +
                  "</Bewehrungsanordnung></mavrost>");
    for (const char* unbekannt : {"schubbügel", "", "Treppe"})
        EXPECT_EQ(createBewehrung(unbekannt), "<mavrost><Bewehrungsanordnung></Bewehrungsanordnung></mavrost>")
            << unbekannt;
}
