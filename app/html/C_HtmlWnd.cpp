#include "app/html/C_HtmlWnd.h"

#include "calc/pipeline/Berechnungsablauf.h"

#include <future>
#include <system_error>

C_HtmlWnd::C_HtmlWnd(Berechnungsauftraege& auftraege) : auftraege_(auftraege), queue_(platform::ThreadQueue()) { }

C_HtmlWnd::~C_HtmlWnd()
{
    const CSyncObj* laufend = auftraege_.LaufenderAuftrag;
    const bool eigenerLaeuft = laufend && eigene_.count(laufend->Id());
    if (eigenerLaeuft) {
        BerechnungAbbrechen();
        LaufBeenden();
        // Its end message names a job that is about to go.
        queue_.Discard(kBerechnungFertig, reinterpret_cast<std::uintptr_t>(laufend));
        queue_.SetTimer(kStartTimer, kStartVerzug);
    }
    for (const std::string& id : eigene_)
        auftraege_.Auftraege.erase(id);
}

void C_HtmlWnd::Berechnung(std::unique_ptr<CSyncObj> auftrag)
{
    const std::string id = auftrag->Id();
    eigene_.insert(id);
    auftraege_.Auftraege[id] = std::move(auftrag);
    queue_.SetTimer(kStartTimer, kStartVerzug);
}

void C_HtmlWnd::BerechnungAbbrechen()
{
    if (auftraege_.LaufenderAuftrag)
        platform::PostThreadMessage(auftraege_.Laufend.get_id(), kStopAnfrage, 0, 0);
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
    queue_.KillTimer(id);
    if (id != kStartTimer || auftraege_.LaufenderAuftrag || auftraege_.Auftraege.empty())
        return;
    // The lowest key, not the oldest job; it stays in the map while it runs.
    Starten(*auftraege_.Auftraege.begin()->second);
}

void C_HtmlWnd::Starten(CSyncObj& auftrag)
{
    std::promise<void> bereit;
    std::future<void> gestartet = bereit.get_future();
    try {
        auftraege_.Laufend = std::thread([&bereit, job = &auftrag] {
            // The queue exists before anyone can post a stop request to it.
            platform::ThreadQueue();
            bereit.set_value();
            BerechnungsThread(job);
        });
    } catch (const std::system_error&) {
        return;  // the job waits; the next Berechnung or 1064 tries again
    }
    gestartet.wait();
    auftraege_.LaufenderAuftrag = &auftrag;
}

void C_HtmlWnd::OnJobDone(const CSyncObj* auftrag)
{
    // A late message of a job that is no longer running changes nothing.
    if (auftrag != auftraege_.LaufenderAuftrag)
        return;
    LaufBeenden();
    const std::string id = auftrag->Id();
    eigene_.erase(id);
    auftraege_.Auftraege.erase(id);
    queue_.SetTimer(kStartTimer, kStartVerzug);
}

void C_HtmlWnd::LaufBeenden()
{
    if (auftraege_.Laufend.joinable())
        auftraege_.Laufend.join();
    auftraege_.LaufenderAuftrag = nullptr;
}
