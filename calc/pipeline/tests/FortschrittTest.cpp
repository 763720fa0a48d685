// Progress messages of a run as the job receives them.
#include "calc/pipeline/Fortschritt.h"
#include "calc/pipeline/BerJob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AufzeichnenderJob : BerJob {
    std::string daten;
    std::vector<std::string> nachrichten;
    bool seiteDa = true;
    std::string& Daten() override { return daten; }
    void SendAnswer(bool) override { }
    bool ExecuteJSArg(const char* funktion, const char* text) override
    {
        EXPECT_STREQ(funktion, "XmlHttpFeedback");
        nachrichten.push_back(text);
        return seiteDa;
    }
    std::thread::id Fenster() const override { return {}; }
};

}  // namespace

TEST(Fortschritt, StartAndStopAroundAStageWithItsReports)
{
    AufzeichnenderJob job;
    {
        Fortschritt f("Analyse", &job, true);
        f.Melde("Ausnutzung", "2.50");
    }
    FortschrittInfo("", &job);
    EXPECT_EQ(job.nachrichten,
              (std::vector<std::string> {
                  "{ \"Art\":\"Analyse\", \"Text\":\"Start\" }",
                  "{ \"Art\":\"Ausnutzung\", \"Text\":\"2.50\" }",
                  "{ \"Art\":\"Analyse\", \"Text\":\"Stop\" }",
                  "{\"Art\":\"Info\", \"Text\":\"\"}",
              }));
}

TEST(Fortschritt, NothingWithoutJobOrWhenInactive)
{
    AufzeichnenderJob job;
    {
        Fortschritt ohneJob("Statik", nullptr, true);
        ohneJob.Melde("Ausnutzung", "1.00");
        Fortschritt inaktiv("Statik", &job, false);
        inaktiv.Melde("Ausnutzung", "1.00");
    }
    FortschrittInfo("x", nullptr);
    EXPECT_TRUE(job.nachrichten.empty());
}

TEST(Fortschritt, InformationTextsAreEscapedForThePage)
{
    AufzeichnenderJob job;
    job.seiteDa = false;  // a lost page does not stop the reports
    FortschrittInfo("Stab \"S1\": 2 \\ 3\r\nneu", &job);
    FortschrittInfo("Stäbe", &job);
    ASSERT_EQ(job.nachrichten.size(), 2u);
    EXPECT_EQ(job.nachrichten[0], "{\"Art\":\"Info\", \"Text\":\"Stab \\\"S1\\\": 2 \\\\ 3\\u000d\\u000aneu\"}");
    EXPECT_EQ(job.nachrichten[1], "{\"Art\":\"Info\", \"Text\":\"Stäbe\"}");
}
