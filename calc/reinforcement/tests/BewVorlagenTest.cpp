// Items from templates by kind, and the reference planes of a component.
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/Ebenen.h"

#include "BewPruefung.h"

#include <gtest/gtest.h>

#include <string>

TEST(BewVorlagen, EachKindGivesItsFunctionBarShapeAndLayout)
{
    const struct {
        const char* art;
        int funktion;
        bool rand;
        const char* bemForm;
        const char* liste;
        const char* form;
        int tragend;  // load-bearing legs
        const char* verlegung;
    } faelle[] = {
        {"Schubbügel", 3, true, "cm2", "Bewehrungsstäbe", "Bügel", 4, "Reihe"},
        {"StützeLängs", 12, false, "Stk", "Bewehrungsstäbe", "Frei", 3, "Einzel"},
        {"Diagonalbügel", 23, true, "cm2", "Bewehrungsstäbe", "Frei", 6, "Reihe"},
        {"Haken", 23, true, "cm2", "Bewehrungsstäbe", "LBügel", 1, "Reihe"},
        {"StützeLängsAs_erforderlich", 12, false, "Stk", "As erforderlich", "Gerade", 1, "Einzel"},
        {"SchubbügelAs_erforderlich", 3, true, "cm2", "As erforderlich", "Gerade", 1, "Reihe"},
        {"Konsolenschlaufen", 1, false, "Stk", "Bewehrungsstäbe", "Konsolenschlaufe", 5, "Einzel"},
        {"DuStaDecke", 23, false, "cm2", "Bewehrungsstäbe", "Gerade", 1, "Reihe"},
        {"DuStaRand", 25, false, "cm2", "Bewehrungsstäbe", "Nadel", 2, "Reihe"},
        {"DuStaPilz", 26, false, "cm2", "Bewehrungsstäbe", "41", 1, "Reihe"},
        {"DuStaDeckeStanzDecke", 27, false, "Stk", "Bewehrungsstäbe", "Bügel", 4, "Reihe"},
    };
    for (const auto& f : faelle) {
        const Bewehrung b = Bewehrung::FromVorlage(f.art);
        EXPECT_EQ(b.Funktion, f.funktion) << f.art;
        EXPECT_EQ(b.Rand, f.rand) << f.art;
        EXPECT_EQ(std::string(b.BemForm), f.bemForm) << f.art;
        EXPECT_EQ(std::string(b.Name), "Name");
        EXPECT_EQ(std::string(b.Bezug), "Q1");
        EXPECT_EQ(std::string(b.Typ), "Wahl");
        EXPECT_EQ(b.ZugDruck, 1);
        EXPECT_EQ(b.Lage, 1);
        ASSERT_TRUE(b.Eisen) << f.art;
        EXPECT_EQ(std::string(b.Eisen->Liste), f.liste) << f.art;
        const BewBiegeform& form = *b.Eisen->Laengs.Biegeform.get();
        EXPECT_EQ(std::string(form.TypeName()), f.form) << f.art;
        int tragend = 0;
        for (int i = 0; i < form.AnzahlLaengen(); ++i)
            tragend += form.IstTragend(i);
        EXPECT_EQ(tragend, f.tragend) << f.art;
        ASSERT_EQ(b.Verlegungen.size(), 1u) << f.art;
        EXPECT_EQ(std::string(b.Verlegungen[0]->TypeName()), f.verlegung) << f.art;
        EXPECT_EQ(std::string(b.Verlegungen[0]->Achse.Stab), "S1");
        EXPECT_DOUBLE_EQ(b.Verlegungen[0]->GetLaenge(), 0);
    }

    // The stirrup: ds 0.8, four load-bearing legs of 50, hooks of 10, a row of spacing 25 laid in the middle.
    const Bewehrung s = Bewehrung::FromVorlage("Schubbügel");
    EXPECT_DOUBLE_EQ(s.Eisen->GetDs(0), 0.8);
    const BewBiegeform& buegel = *s.Eisen->Laengs.Biegeform.get();
    ASSERT_EQ(buegel.AnzahlLaengen(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(buegel.GetLaenge(i), i == 0 || i == 5 ? 10 : 50) << i;
    EXPECT_DOUBLE_EQ(s.Verlegungen[0]->GetAbstand(), 25);
    EXPECT_EQ(dynamic_cast<const BewVerlegungReihe&>(*s.Verlegungen[0].get()).Ausrichtung, BewVerlegungReihe::mittig);

    // The straight bar of 50 is inserted at its leg 1; the corbel loop's later legs read despite their blanks.
    const Bewehrung decke = Bewehrung::FromVorlage("DuStaDecke");
    const BewBiegeform& gerade = *decke.Eisen->Laengs.Biegeform.get();
    EXPECT_EQ(gerade.Einfuegepunkt, 1);
    EXPECT_DOUBLE_EQ(gerade.GetLaenge(1), 50);
    const Bewehrung konsole = Bewehrung::FromVorlage("Konsolenschlaufen");
    const BewBiegeform& schlaufe = *konsole.Eisen->Laengs.Biegeform.get();
    ASSERT_EQ(schlaufe.AnzahlLaengen(), 5);
    EXPECT_DOUBLE_EQ(schlaufe.GetLaenge(4), 30);
    EXPECT_DOUBLE_EQ(schlaufe.GetLaengeObj(2)->Lagewinkel, 90);

    for (const char* unbekannt : {"schubbügel", "", "Treppe"}) {
        const Bewehrung u = Bewehrung::FromVorlage(unbekannt);
        EXPECT_EQ(u.Funktion, 0) << unbekannt;
        EXPECT_FALSE(u.Eisen);
    }
}

TEST(Ebenen, PlanesInDocumentOrderAndAMissingAxisReadsAsZero)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString(
        "<mavrost><Ebenen><Ebene Name='E1'><Ursprung x='1' y='2' z='3'/><x_Achse x='1' y='0' z='0'/>"
        "<y_Achse x='0' y='1' z='0'/><z_Achse x='0' y='0' z='1'/></Ebene>"
        "<Ebene Name='E2'><z_Achse x='0' y='0,5' z='1'/><x_Achse x='0' y='1' z='0'/><y_Achse x='-1' y='0' z='0'/>"
        "</Ebene></Ebenen></mavrost>"));
    Ebenen e;
    e.FromXML(doc);
    ASSERT_EQ(e.Liste.size(), 2u);
    EXPECT_EQ(std::string(e.Liste[0].Name), "E1");
    ExpectPoint(e.Liste[0].Ursprung, 1, 2, 3);
    ExpectPoint(e.Liste[0].z_Achse, 0, 0, 1);
    // Out of order and without its origin: each child by its name, the missing one 0.
    EXPECT_EQ(std::string(e.Liste[1].Name), "E2");
    ExpectPoint(e.Liste[1].Ursprung, 0, 0, 0);
    ExpectPoint(e.Liste[1].x_Achse, 0, 1, 0);
    ExpectPoint(e.Liste[1].y_Achse, -1, 0, 0);
    ExpectPoint(e.Liste[1].z_Achse, 0, 0.5, 1);

    CMarkupSTL ohneY;
    ASSERT_TRUE(ohneY.SetDocumentString("<mavrost><Ebenen><Ebene Name='E'><y_Achse x='0' y='1' z='0'/></Ebene>"
                                        "</Ebenen></mavrost>"));
    Ebenen y;
    y.FromXML(ohneY);
    ASSERT_EQ(y.Liste.size(), 1u);
    ExpectPoint(y.Liste[0].z_Achse, 0, 0, 0);

    CMarkupSTL leer;
    ASSERT_TRUE(leer.SetDocumentString("<mavrost><Ebenen/></mavrost>"));
    Ebenen keine;
    keine.FromXML(leer);
    EXPECT_TRUE(keine.Liste.empty());
}
