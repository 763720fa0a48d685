#include "app/shell/Einzelrechnung.h"

#include "app/html/CSyncObj.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "platform/MessageQueue.h"
#include "xml/XMLParser.h"

#include <chrono>
#include <thread>

std::string Einzelrechnung(const std::string& jobText, c_cefBrowser& browser)
{
    platform::ThreadQueue();
    browser.Fenster = std::this_thread::get_id();
    std::string antwort;
    CSyncObj job(&browser, jobText, [&](const std::string& a) { antwort = a; });
    std::thread worker(BerechnungsThread, &job);
    platform::Message m;
    while (!(platform::ThreadQueue().Wait(m, std::chrono::seconds(1)) && m.message == kBerechnungFertig &&
             m.wParam == reinterpret_cast<std::uintptr_t>(&job))) {
    }
    worker.join();
    return antwort;
}

bool HatFehler(const std::string& ergebnis)
{
    XMLParser doc;
    return !doc.SetDocument(ergebnis.c_str()) || doc.FindElement("//Fehler");
}
