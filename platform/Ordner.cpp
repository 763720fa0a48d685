#include "platform/Ordner.h"

#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

    std::filesystem::path Angelegt(const std::filesystem::path& p)
    {
        std::error_code ec;
        std::filesystem::create_directories(p, ec);
        return std::filesystem::is_directory(p, ec) ? p : std::filesystem::path();
    }

}  // namespace

std::filesystem::path ZustandsOrdner()
{
    // XDG: a relative value is invalid and ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return Angelegt(std::filesystem::path(state) / "mavrost");
    const char* home = std::getenv("HOME");
    if (!home || *home != '/')
        return {};
    return Angelegt(std::filesystem::path(home) / ".local" / "state" / "mavrost");
}

namespace {

    std::mutex tempSperre;
    std::filesystem::path tempOrdner;

}  // namespace

std::string ProzessTempOrdner()
{
    std::lock_guard<std::mutex> sperre(tempSperre);
    if (tempOrdner.empty()) {
        std::error_code ec;
        const std::filesystem::path basis = std::filesystem::temp_directory_path(ec);
        std::random_device zufall;
        for (int versuch = 0; versuch < 16 && tempOrdner.empty() && !basis.empty(); ++versuch) {
            const std::filesystem::path p =
                basis / ("mavrost-" + std::to_string(::getpid()) + "-" + std::to_string(zufall()));
            if (std::filesystem::create_directory(p, ec))
                tempOrdner = p;
        }
    }
    return tempOrdner.empty() ? std::string() : tempOrdner.string() + "/";
}

void ProzessTempOrdnerEntfernen()
{
    std::lock_guard<std::mutex> sperre(tempSperre);
    if (tempOrdner.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(tempOrdner, ec);
    tempOrdner.clear();
}

}  // namespace platform
