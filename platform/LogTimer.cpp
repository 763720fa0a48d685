#include "platform/LogTimer.h"

#include <unistd.h>

#include <charconv>
#include <fstream>

namespace platform {

long long PrivaterSpeicher()
{
    // Fields: size, resident, shared (file-backed resident), text, lib, data, dirty; in pages.
    std::ifstream statm("/proc/self/statm");
    long long groesse = 0, resident = 0, geteilt = 0;
    if (!(statm >> groesse >> resident >> geteilt) || resident < geteilt)
        return 0;
    return (resident - geteilt) * sysconf(_SC_PAGESIZE);
}

std::string ZeitAttribute(long long memAnfang, long long memEnde, long long mikrosekunden)
{
    char sekunden[32];
    const auto ende = std::to_chars(sekunden, sekunden + sizeof sekunden, static_cast<double>(mikrosekunden) / 1e6,
                                    std::chars_format::fixed, 6);
    return " MemAnfang=\"" + std::to_string(memAnfang) + "\" MemEnde=\"" + std::to_string(memEnde) + "\" DiffTime=\"" +
        std::string(sekunden, ende.ptr) + "\"/>";
}

void LogTimer::Start(std::string& ziel, const std::string& name)
{
    ziel_ = &ziel;
    memAnfang_ = PrivaterSpeicher();
    start_ = Uhr::now();
    ziel += "<" + name;
}

void LogTimer::Stop()
{
    if (ziel_ == nullptr)
        return;
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(Uhr::now() - start_).count();
    *ziel_ += ZeitAttribute(memAnfang_, PrivaterSpeicher(), dauer);
    ziel_ = nullptr;
}

}  // namespace platform
