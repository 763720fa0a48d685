#include "app/html/CSyncObj.h"

#include "platform/Kennung.h"

#include <utility>

CSyncObj::CSyncObj(c_cefBrowser* browser, std::string daten, std::function<void(const std::string&)> antwort)
    : m_browser(browser), m_daten(std::move(daten)), m_id(platform::NewGuidString()), m_antwort(std::move(antwort))
{
}

void CSyncObj::SendAnswer()
{
    if (m_antwort)
        m_antwort(m_daten);
}

bool CSyncObj::ExecuteJSArg(const char* funktion, const char* text)
{
    return m_browser && m_browser->ExecuteJSArg(funktion, text);
}

std::thread::id CSyncObj::Fenster() const
{
    return m_browser ? m_browser->Fenster : std::thread::id();
}
