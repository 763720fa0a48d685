// The bar lengths of a position's blocks restated from the position itself.
#include "calc/completion/EisenLaengen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Eisen(const char* name, const char* dir, const char* vor, const char* nach)
{
    return std::string("<Eisen Dir=\"") + dir + "\" Nr=\"1\" SegNr=\"0\" Name=\"" + name +
        "\" VerlName=\"V1\"><Asv>1.131</Asv><Länge><vor>" + vor + "</vor><nach>" + nach + "</nach></Länge></Eisen>";
}

std::string Block(const std::string& name, const std::string& eisen)
{
    return "<Bewehrungen Name='" + name + "'><Bewehrung>" + eisen + "</Bewehrung></Bewehrungen>";
}

}  // namespace

TEST(LaengenAnDerStelle, BarsTakeTheLengthsFromThePositionOrEndBeforeIt)
{
    // Made 5.5 cm in from the position: A crosses both sections, B ends between them (2.5 cm
    // past the moved one), the link L runs across and keeps its lengths, the flange bar F of
    // the same name is told apart by its block.
    std::string bloecke = Block("Gesamt",
                                Eisen("A", "x", "17.50", "506.50") + Eisen("B", "x", "2.50", "491.50") +
                                    Eisen("L", "z", "40.00", "0.00")) +
        Block("GurtLinks", Eisen("A", "x", "30.00", "20.00"));
    const std::string amOrt = Block("Gesamt", Eisen("A", "x", "12.00", "512.00") + Eisen("L", "z", "41.00", "0.00")) +
        Block("GurtLinks", Eisen("A", "x", "24.50", "25.50"));
    const std::string vorher = bloecke;
    LaengenAnDerStelle(bloecke, amOrt, 5.5, "x");
    EXPECT_EQ(bloecke,
              Block("Gesamt",
                    Eisen("A", "x", "12.00", "512.00") + Eisen("B", "x", "0.00", "491.50") +
                        Eisen("L", "z", "40.00", "0.00")) +
                  Block("GurtLinks", Eisen("A", "x", "24.50", "25.50")));

    // Moved across (a slab's edge along y), only the bars along y are restated.
    std::string quer = vorher;
    LaengenAnDerStelle(quer, amOrt, 5.5, "y");
    EXPECT_EQ(quer, vorher);
    std::string y = Block("Gesamt", Eisen("Y", "y", "394.50", "5.50"));
    LaengenAnDerStelle(y, Block("Gesamt", Eisen("Y", "y", "400.00", "0.00")), 5.5, "y");
    EXPECT_EQ(y, Block("Gesamt", Eisen("Y", "y", "400.00", "0.00")));
}
