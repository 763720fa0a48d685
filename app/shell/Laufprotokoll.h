// The one record of a mavrost-run in the run log: start, job, duration, exit status, verdict and passes,
// with the records of the run (start-up, stage durations) inside it. Appended whole under the log's lock,
// so runs at the same time neither mix nor lose records.
#pragma once

#include <chrono>
#include <string>

class Laufprotokoll {
public:
    // From here on the run's own log records are collected for this one.
    explicit Laufprotokoll(std::string auftrag);
    ~Laufprotokoll();
    Laufprotokoll(const Laufprotokoll&) = delete;
    Laufprotokoll& operator=(const Laufprotokoll&) = delete;

    // Appends the record; urteil in ISO-8859-1.
    void Abschliessen(int exitStatus, const std::string& urteil, int durchgaenge);

private:
    std::string auftrag_;
    std::string start_;
    std::chrono::steady_clock::time_point beginn_;
    std::string gesammelt_;
};
