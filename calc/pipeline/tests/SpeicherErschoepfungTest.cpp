// An example job run with each of its kernel-heap allocations failing in turn: every run answers with a Fehler or the
// full result and leaves no block behind.
#include "calc/pipeline/BerJob.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "calc/pipeline/tests/Dateitext.h"
#include "kernel/console.h"
#include "kernel/heap.h"
#include "platform/MessageQueue.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Job : BerJob {
    std::string daten;
    bool hatFehler = false;
    std::string& Daten() override { return daten; }
    void SendAnswer(bool fehler) override { hatFehler = fehler; }
    bool ExecuteJSArg(const char*, const char*) override { return true; }
    std::thread::id Fenster() const override { return std::this_thread::get_id(); }
};

// The answer without its run log, which holds timings and heap figures.
std::string OhneLog(const std::string& antwort)
{
    XMLParser doc;
    doc.SetDocument(antwort.c_str());
    if (doc.FindElement("/mavrost/Log"))
        doc.RemoveElement();
    return doc.GetDocument();
}

bool HatFehler(const std::string& antwort)
{
    XMLParser doc;
    doc.SetDocument(antwort.c_str());
    return doc.FindElement("//Fehler");
}

// The answer; its Fehler flag must say what the document says.
std::string Rechne(const std::string& text)
{
    Job job;
    job.daten = text;
    BerechnungsThread(&job);
    platform::Message m;
    while (platform::PeekMessage(m)) { }
    EXPECT_EQ(job.hatFehler, HatFehler(job.daten));
    return job.daten;
}

}  // namespace

TEST(SpeicherErschoepfung, EveryFailedAllocationEndsInAFehlerOrTheResult)
{
    const std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("mavrost-erschoepfung-test-" + std::to_string(getpid()));
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    platform::ThreadQueue();
    const std::string auftrag =
        Dateitext(std::filesystem::path(MAVROST_BEISPIELE) / "traeger-ausnutzung-stillstand.xml");
    const std::string ergebnis = OhneLog(Rechne(auftrag));
    ASSERT_TRUE(HatFehler(ergebnis));  // the search stops for standstill

    // One allocation after another fails, until a run needs no more.
    constexpr long long kGrenze = 1'000'000;
    long long n = 1;
    for (; n < kGrenze; ++n) {
        // A run leaves clog on the log file when it can open it: compare without it.
        clog.Close();
        const long long belegt = Heap.Count(StcHeap::Pool);
        Heap.FailAllocation(n);
        const std::string antwort = Rechne(auftrag);
        const bool getroffen = !Heap.FailurePending();
        Heap.FailAllocation(0);
        clog.Close();
        EXPECT_EQ(Heap.Count(StcHeap::Pool), belegt) << "allocation " << n;
        if (!getroffen) {
            EXPECT_EQ(OhneLog(antwort), ergebnis);
            break;
        }
        if (OhneLog(antwort) != ergebnis) {
            ASSERT_TRUE(HatFehler(antwort)) << "allocation " << n << ":\n" << antwort;
        }
    }
    EXPECT_LT(n, kGrenze);
    RecordProperty("allocations", static_cast<int>(n - 1));
    std::filesystem::remove_all(state);
}
