// The timing and memory probe of one stage of work: it writes
// "<name MemAnfang="…" MemEnde="…" DiffTime="…"/>" into a text.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// The process's private resident memory in bytes (resident less shared pages); 0 when it cannot be read.
long long PrivaterSpeicher();

// The attributes and the end of a probe's element; the seconds with six decimals.
std::string ZeitAttribute(long long memAnfang, long long memEnde, long long mikrosekunden);

class LogTimer {
public:
    // Appends "<name" to the target, which must outlive the probe.
    void Start(std::string& ziel, const std::string& name);
    // Appends the memory at start and end and the elapsed time, and closes the element.
    void Stop();

private:
    using Uhr = std::chrono::steady_clock;

    std::string* ziel_ = nullptr;
    Uhr::time_point start_;
    long long memAnfang_ = 0;
};

// The probe of the automatic test run, which collects its elements in a text of its own.
class Testzeitmessung {
public:
    void Start(const std::string& name) { timer_.Start(text_, name); }
    void Stop() { timer_.Stop(); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    LogTimer timer_;
};

}  // namespace platform
