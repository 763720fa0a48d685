#include "app/html/CSyncObj.h"

#include "platform/Kennung.h"

#include <utility>

CSyncObj::CSyncObj(c_cefBrowser* browser, std::string daten, std::function<void(const std::string&)> antwort)
    : browser_(browser), daten_(std::move(daten)), id_(platform::NewGuidString()), antwort_(std::move(antwort))
{
}

void CSyncObj::SendAnswer(bool hatFehler)
{
    hatFehler_ = hatFehler;
    if (antwort_)
        antwort_(daten_);
}

bool CSyncObj::ExecuteJSArg(const char* funktion, const char* text)
{
    return browser_ && browser_->ExecuteJSArg(funktion, text);
}

std::thread::id CSyncObj::Fenster() const
{
    return browser_ ? browser_->Fenster : std::thread::id();
}
