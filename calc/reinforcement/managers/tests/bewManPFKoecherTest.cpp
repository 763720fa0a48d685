// The pocket-foundation manager's record and its defaults.
#include "calc/reinforcement/managers/bewManPFKoecher.h"

#include "calc/common/NichtVerfuegbar.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

TEST(bewManPFKoecher, NewManagerStartsFromTheBaseStateAndTheMiddleAlignment)
{
    const bewManPFKoecher m;
    const struct {
        const char* feld;
        const Ttext& wert;
        const char* erwartet;
    } texte[] = {
        {"Ausrichtung", m.Ausrichtung, "mittig"}, {"FormText", m.FormText, ""},
        {"KoecherTyp", m.KoecherTyp, ""},         {"HakenEin", m.HakenEin, ""},
        {"AktivElement", m.AktivElement, ""},     {"FormPfad", m.FormPfad, "/mavrost/BewMan"},
    };
    for (const auto& t : texte)
        EXPECT_EQ(std::string(t.wert), t.erwartet) << t.feld;

    EXPECT_EQ(m.AktivIndex, -1);
    EXPECT_EQ(m.AltGemerkt, 0);
    EXPECT_TRUE(m.AserfListe.empty());
    EXPECT_TRUE(m.AltBewMan.GetDocument().empty());

    // A new manager has read no geometry and no dialog: the cover too starts at 0.
    const double bewManPFKoecher::*reale[] = {
        &bewManPFKoecher::c1,
        &bewManPFKoecher::c2,
        &bewManPFKoecher::c3,
        &bewManPFKoecher::c4,
        &bewManPFKoecher::h,
        &bewManPFKoecher::Mass1,
        &bewManPFKoecher::Mass2,
        &bewManPFKoecher::Haken,
        &bewManPFKoecher::HakenWinkel,
        &bewManPFKoecher::WandbreiteLinks,
        &bewManPFKoecher::WandbreiteRechts,
        &bewManPFKoecher::WandbreiteVorne,
        &bewManPFKoecher::WandbreiteHinten,
        &bewManPFKoecher::LochX,
        &bewManPFKoecher::LochY,
        &bewManPFKoecher::Koecherhoehe,
        &bewManPFKoecher::Einbindetiefe,
        &bewManPFKoecher::la,
        &bewManPFKoecher::lb,
        &bewManPFKoecher::lc,
        &bewManPFKoecher::ld,
        &bewManPFKoecher::ds,
        &bewManPFKoecher::Betondeckung,
    };
    for (std::size_t i = 0; i < std::size(reale); ++i)
        EXPECT_EQ(m.*reale[i], 0.0) << "Feld " << i;
}

TEST(bewManPFKoecher, FormOperationsReportThatThePocketFormIsNotAvailable)
{
    bewManPFKoecher m;
    XMLParser doc;
    const std::string meldung = "Das Bewehrungsformular der Köcherfundamente ist nicht verfügbar.";
    try {
        m.FormAusDokument(doc, "BüV");
        ADD_FAILURE() << "FormAusDokument did not throw";
    } catch (const NichtVerfuegbar& e) {
        EXPECT_EQ(e.what(), meldung);
    }
    try {
        m.DokumentAusForm(doc, "BüV", "lVerb");
        ADD_FAILURE() << "DokumentAusForm did not throw";
    } catch (const NichtVerfuegbar& e) {
        EXPECT_EQ(e.what(), meldung);
    }
}

// The shared foundation base is never created on its own, and managers are not copied.
static_assert(std::is_abstract_v<bewManFund>);
static_assert(!std::is_copy_constructible_v<bewManPFKoecher>);
