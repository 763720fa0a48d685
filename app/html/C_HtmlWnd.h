// The component window, as far as it runs the calculation queue: jobs
// wait in the application's job map and at most one of them runs at a
// time, on a worker thread of its own.
#pragma once

#include "app/html/CSyncObj.h"
#include "platform/MessageQueue.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

// The application's calculation queue, shared by all component windows.
// Touched only on the user-interface thread.
struct Berechnungsauftraege {
    // Keyed by the job's id; the lowest key starts first.
    std::map<std::string, std::unique_ptr<CSyncObj>> Auftraege;
    // The running calculation, kept until its 1064 is handled.
    std::thread Laufend;
    const CSyncObj* LaufenderAuftrag = nullptr;
};

class C_HtmlWnd {
public:
    // The window belongs to the calling thread and receives its messages
    // through that thread's queue.
    explicit C_HtmlWnd(Berechnungsauftraege& auftraege);
    // Waiting jobs of this window are dropped; a running one is asked to
    // stop and waited for, so its end never reaches a closed window.
    ~C_HtmlWnd();
    C_HtmlWnd(const C_HtmlWnd&) = delete;
    C_HtmlWnd& operator=(const C_HtmlWnd&) = delete;

    // The page command "Berechnung": the request waits as a job; it is
    // answered when its run ends.
    void Berechnung(std::unique_ptr<CSyncObj> auftrag);
    // The page command "BerechnungAbbrechen": the running calculation ends
    // after its current pass; waiting jobs stay.
    void BerechnungAbbrechen();

    // Handles a message of the window's thread; false when it is not one
    // of the window's.
    bool Nachricht(const platform::Message& m);
    void OnTimer(unsigned id);
    void OnJobDone(const CSyncObj* auftrag);

    static constexpr unsigned kStartTimer = 0;
    static constexpr std::chrono::milliseconds kStartVerzug {50};

private:
    void Starten(CSyncObj& auftrag);
    void LaufBeenden();

    Berechnungsauftraege& auftraege_;
    platform::MessageQueue& queue_;
    // Ids of the jobs this window put into the map.
    std::set<std::string> eigene_;
};
