// The reinforcement manager base: active element, earlier forms, required areas.
#include "calc/reinforcement/managers/BewMan.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

struct ProbeManager final : BewMan {
    Ttext FormAusDokument(XMLParser&, const Ttext& name) override { return name; }
    void DokumentAusForm(XMLParser&, const Ttext&, const Ttext& element) override { AktivElement = element; }
};

}  // namespace

TEST(BewMan, NewManagerHasNoActiveItemAndReadsTheFormFromItsRoot)
{
    ProbeManager m;
    EXPECT_EQ(m.AktivIndex, -1);
    EXPECT_EQ(m.AktivElement, "");
    EXPECT_TRUE(m.AltBewMan.GetDocument().empty());
    EXPECT_EQ(m.AltGemerkt, 0);
    EXPECT_TRUE(m.AserfListe.empty());
    EXPECT_EQ(m.FormPfad, "/mavrost/BewMan");

    XMLParser doc;
    EXPECT_EQ(m.FormAusDokument(doc, "As1"), "As1");
    m.DokumentAusForm(doc, "As1", "lAbstand");
    EXPECT_EQ(m.AktivElement, "lAbstand");
}

// Managers are held through the base: deleting one there releases the concrete class too.
static_assert(std::has_virtual_destructor_v<BewMan>);
