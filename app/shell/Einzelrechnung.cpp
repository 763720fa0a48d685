#include "app/shell/Einzelrechnung.h"

#include "app/html/C_HtmlWnd.h"
#include "xml/XMLParser.h"

#include <chrono>
#include <memory>
#include <thread>

std::string Einzelrechnung(const std::string& jobText, c_cefBrowser& browser)
{
    browser.Fenster = std::this_thread::get_id();
    Berechnungsauftraege auftraege;
    C_HtmlWnd fenster(auftraege);
    std::string antwort;
    fenster.Berechnung(std::make_unique<CSyncObj>(&browser, jobText, [&](const std::string& a) { antwort = a; }));
    platform::Message m;
    while (!auftraege.Auftraege.empty())
        if (platform::ThreadQueue().Wait(m, std::chrono::seconds(1)))
            fenster.Nachricht(m);
    return antwort;
}

bool HatFehler(const std::string& ergebnis)
{
    XMLParser doc;
    return !doc.SetDocument(ergebnis.c_str()) || doc.FindElement("//Fehler");
}
