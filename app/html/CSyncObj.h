// A pending page request: its data text, its browser client and the
// channel through which it is answered.
#pragma once

#include "app/html/c_cefBrowser.h"
#include "calc/pipeline/BerJob.h"

#include <functional>
#include <string>

class CSyncObj : public BerJob {
public:
    CSyncObj(c_cefBrowser* browser, std::string daten, std::function<void(const std::string&)> antwort = {});

    std::string& Daten() override { return m_daten; }
    // Answers with the data text; nothing without an answer channel.
    void SendAnswer() override;
    bool ExecuteJSArg(const char* funktion, const char* text) override;
    std::thread::id Fenster() const override;
    // A new GUID text for every request.
    const std::string& Id() const { return m_id; }

private:
    c_cefBrowser* m_browser;
    std::string m_daten;
    std::string m_id;
    std::function<void(const std::string&)> m_antwort;
};
