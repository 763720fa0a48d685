// The desktop program's command line, argument list by argument list.
#include "app/shell/desktop/Befehlszeile.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    std::vector<std::string> argumente;
    int automatisch;
    int servicePack;
    std::string testliste;
    std::string postfix;
};

TEST(Befehlszeile, WordsTestListAndPostfix)
{
    const std::vector<Fall> faelle = {
        {{}, 0, 0, "TestlaufDefault.xml", ""},
        {{"-AUTO"}, 1, 0, "TestlaufDefault.xml", ""},
        // The shell split "-autoxml-Meine Liste.xml" at the blank.
        {{"-autoxml-Meine", "Liste.xml"}, 1, 0, "meine liste.xml", ""},
        {{"-auto_xml-a", "b", "c.xml"}, 1, 0, "a b c.xml", ""},
        // A further switch ends the name; a plain argument after it is not appended.
        {{"-autoxml-Meine", "-servicepack", "Liste.xml"}, 1, 1, "meine", ""},
        {{"-RegPostfix:Test"}, 0, 0, "TestlaufDefault.xml", "test"},
        {{"-regpostfix"}, 0, 0, "TestlaufDefault.xml", "regpostfix"},
        {{"-regpostfix:a-regpostfix:b"}, 0, 0, "TestlaufDefault.xml", "a-b"},
        // The three words exclude each other in this order.
        {{"autoservicepack"}, 1, 0, "TestlaufDefault.xml", ""},
        {{"-servicepackregpostfix:x"}, 0, 1, "TestlaufDefault.xml", ""},
        // A plain argument with "auto" in it switches too, unless it continues a test-list name.
        {{"Autobahn.xml"}, 1, 0, "TestlaufDefault.xml", ""},
        {{"-autoxml-a", "auto.xml"}, 1, 0, "a auto.xml", ""},
        // "/" begins a path on Linux, not a switch: the word still counts as in any plain argument.
        {{"/AUTO"}, 1, 0, "TestlaufDefault.xml", ""},
        {{"-x", "datei.xml"}, 0, 0, "TestlaufDefault.xml", ""},
    };
    for (const Fall& f : faelle) {
        CMavrCommandLineInfo info;
        info.ParseCommandLine(f.argumente);
        std::string zeile;
        for (const std::string& a : f.argumente)
            zeile += a + " ";
        SCOPED_TRACE(zeile);
        EXPECT_EQ(info.m_bAuto, f.automatisch);
        EXPECT_EQ(info.m_bServicePack, f.servicePack);
        EXPECT_EQ(info.m_strTestliste, f.testliste);
        EXPECT_EQ(info.m_strRegPostfix, f.postfix);
    }
}

}  // namespace
