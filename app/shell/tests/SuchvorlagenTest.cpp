// The strut lists of the EC2 search run-control templates, as the selection reads them.
#include "calc/ec2/BerWahlEC2.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// The parameters' strut angle is in degrees (the checks print theta = 40.0 °) and the analysis asks for
// theta times the strut utilisation; the list must hold angles ascending, from cot 2.5 (21.8°) to 45°.
TEST(Suchvorlagen, StrutListsRaiseARequiredAngleToTheNextOne)
{
    const struct {
        const char* verlangt;
        double gesetzt;
    } faelle[] = {{"20", 21.8}, {"42", 45}, {"45", 45}};
    int vorlagen = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(MAVROST_DATEN) / "Vorlagen" / "Ablauf")) {
        const std::string name = e.path().filename().string();
        if (name.find("EC2 Suche") == std::string::npos)
            continue;
        ++vorlagen;
        for (const auto& f : faelle) {
            XMLParser arbeit, pass, basis;
            ASSERT_TRUE(arbeit.Load(e.path().c_str())) << name;
            arbeit.RewindToStart();
            ASSERT_TRUE(arbeit.FindElement("/mavrost/Analyse/Bewehrungen")) << name;
            arbeit.IntoElement();
            arbeit.AddSubDocument(
                ("<Druckstrebe Name='Standard'><Theta>" + std::string(f.verlangt) + "</Theta></Druckstrebe>").c_str());
            const char* parameter =
                "<mavrost><Parameter><Parameter Name='Standard'><Druckstrebe><Theta>40</Theta></Druckstrebe>"
                "</Parameter></Parameter></mavrost>";
            ASSERT_TRUE(pass.SetDocumentString(parameter));
            ASSERT_TRUE(basis.SetDocumentString(parameter));
            EXPECT_STREQ(BerWahlEC2::LadeDruckstrebenListe(arbeit, pass, basis), "") << name << " " << f.verlangt;
            pass.RewindToStart();
            ASSERT_TRUE(pass.FindElement("/mavrost/Parameter/Parameter/Druckstrebe/Theta"));
            EXPECT_NEAR(TextToDouble(pass.GetElementData()), f.gesetzt, 1e-9) << name << " " << f.verlangt;
        }
    }
    EXPECT_EQ(vorlagen, 3);
}
