#include "app/shell/Einzelrechnung.h"

#include "app/html/CSyncObj.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "platform/MessageQueue.h"
#include "xml/XMLParser.h"

#include <thread>

std::string Einzelrechnung(const std::string& jobText, c_cefBrowser& browser)
{
    browser.Fenster = std::this_thread::get_id();
    std::string antwort;
    CSyncObj auftrag(&browser, jobText, [&](const std::string& a) { antwort = a; });
    std::thread([&auftrag] {
        platform::ThreadQueue();
        BerechnungsThread(&auftrag);
    }).join();
    // The end message is meant for a component window; none waits here.
    platform::ThreadQueue().Discard(kBerechnungFertig, reinterpret_cast<std::uintptr_t>(&auftrag));
    return antwort;
}

bool HatFehler(const std::string& ergebnis)
{
    XMLParser doc;
    return !doc.SetDocument(ergebnis.c_str()) || doc.FindElement("//Fehler");
}
