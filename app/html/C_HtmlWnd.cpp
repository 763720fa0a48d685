#include "app/html/C_HtmlWnd.h"

#include "calc/pipeline/Berechnungsablauf.h"

#include <future>
#include <system_error>

C_HtmlWnd::C_HtmlWnd(Berechnungsauftraege& auftraege) : m_auftraege(auftraege), m_queue(platform::ThreadQueue()) { }

C_HtmlWnd::~C_HtmlWnd()
{
    const CSyncObj* laufend = m_auftraege.LaufenderAuftrag;
    const bool eigenerLaeuft = laufend && m_eigene.count(laufend->Id());
    if (eigenerLaeuft) {
        BerechnungAbbrechen();
        LaufBeenden();
        // Its end message names a job that is about to go.
        m_queue.Discard(kBerechnungFertig, reinterpret_cast<std::uintptr_t>(laufend));
        m_queue.SetTimer(kStartTimer, kStartVerzug);
    }
    for (const std::string& id : m_eigene)
        m_auftraege.Auftraege.erase(id);
}

void C_HtmlWnd::Berechnung(std::unique_ptr<CSyncObj> auftrag)
{
    const std::string id = auftrag->Id();
    m_eigene.insert(id);
    m_auftraege.Auftraege[id] = std::move(auftrag);
    m_queue.SetTimer(kStartTimer, kStartVerzug);
}

void C_HtmlWnd::BerechnungAbbrechen()
{
    if (m_auftraege.LaufenderAuftrag)
        platform::PostThreadMessage(m_auftraege.Laufend.get_id(), kStopAnfrage, 0, 0);
}

bool C_HtmlWnd::Nachricht(const platform::Message& m)
{
    if (m.message == platform::WM_TIMER) {
        OnTimer(static_cast<unsigned>(m.wParam));
        return true;
    }
    if (m.message == kBerechnungFertig) {
        OnJobDone(reinterpret_cast<const CSyncObj*>(m.wParam));
        return true;
    }
    return false;
}

void C_HtmlWnd::OnTimer(unsigned id)
{
    m_queue.KillTimer(id);
    if (id != kStartTimer || m_auftraege.LaufenderAuftrag || m_auftraege.Auftraege.empty())
        return;
    // The lowest key, not the oldest job; it stays in the map while it runs.
    Starten(*m_auftraege.Auftraege.begin()->second);
}

void C_HtmlWnd::Starten(CSyncObj& auftrag)
{
    std::promise<void> bereit;
    std::future<void> gestartet = bereit.get_future();
    try {
        m_auftraege.Laufend = std::thread([&bereit, job = &auftrag] {
            // The queue exists before anyone can post a stop request to it.
            platform::ThreadQueue();
            bereit.set_value();
            BerechnungsThread(job);
        });
    } catch (const std::system_error&) {
        return;  // the job waits; the next Berechnung or 1064 tries again
    }
    gestartet.wait();
    m_auftraege.LaufenderAuftrag = &auftrag;
}

void C_HtmlWnd::OnJobDone(const CSyncObj* auftrag)
{
    // A late message of a job that is no longer running changes nothing.
    if (auftrag != m_auftraege.LaufenderAuftrag)
        return;
    LaufBeenden();
    const std::string id = auftrag->Id();
    m_eigene.erase(id);
    m_auftraege.Auftraege.erase(id);
    m_queue.SetTimer(kStartTimer, kStartVerzug);
}

void C_HtmlWnd::LaufBeenden()
{
    if (m_auftraege.Laufend.joinable())
        m_auftraege.Laufend.join();
    m_auftraege.LaufenderAuftrag = nullptr;
}
