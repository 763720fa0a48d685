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

std::filesystem::path ProzessTempOrdner()
{
    static std::once_flag once;
    static std::filesystem::path ordner;
    std::call_once(once, [] {
        std::error_code ec;
        const std::filesystem::path basis = std::filesystem::temp_directory_path(ec);
        std::random_device zufall;
        for (int versuch = 0; versuch < 16 && ordner.empty(); ++versuch) {
            const std::filesystem::path p =
                basis / ("mavrost-" + std::to_string(::getpid()) + "-" + std::to_string(zufall()));
            if (std::filesystem::create_directory(p, ec))
                ordner = p;
        }
    });
    return ordner;
}

}  // namespace platform
