// The duration of each step of the program's start, for the run log: <Start><Schritt Name="…" Dauer="…"/>…</Start>
// with the durations in seconds.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class Startschritte {
public:
    struct Schritt {
        std::string name;
        double sekunden = 0;
    };

    // Ends the step running (if any) and begins the named one.
    void Beginnen(const std::string& name);
    // Ends the step running.
    void Beenden();

    const std::vector<Schritt>& Schritte() const { return schritte_; }
    // The record of all steps ended so far.
    std::string Satz() const;

private:
    using Uhr = std::chrono::steady_clock;
    std::vector<Schritt> schritte_;
    std::string laufend_;
    Uhr::time_point beginn_;
};
