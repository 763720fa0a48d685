#include "app/shell/Einzelrechnung.h"

#include "app/html/CSyncObj.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "platform/MessageQueue.h"

#include <thread>

Rechenantwort Einzelrechnung(const std::string& jobText, c_cefBrowser& browser)
{
    browser.Fenster = std::this_thread::get_id();
    Rechenantwort antwort;
    CSyncObj auftrag(&browser, jobText, [&](const std::string& a) { antwort.Dokument = a; });
    std::thread([&auftrag] {
        platform::ThreadQueue();
        BerechnungsThread(&auftrag);
    }).join();
    // The end message is meant for a component window; none waits here.
    platform::ThreadQueue().Discard(kBerechnungFertig, reinterpret_cast<std::uintptr_t>(&auftrag));
    antwort.HatFehler = auftrag.HatFehler();
    return antwort;
}
