#include "platform/Ordner.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

    // Other users must not read the log or the statics' work files: each missing level is made for the
    // owner alone from the start, never open to others in between.
    bool NurFuerEigentuemer(const std::filesystem::path& p)
    {
        return ::mkdir(p.c_str(), 0700) == 0;
    }

    std::filesystem::path Angelegt(const std::filesystem::path& p)
    {
        std::filesystem::path bisher;
        for (const std::filesystem::path& teil : p) {
            bisher /= teil;
            if (!NurFuerEigentuemer(bisher) && errno != EEXIST)
                return {};
        }
        std::error_code ec;
        return std::filesystem::is_directory(p, ec) ? p : std::filesystem::path();
    }

    constexpr const char* kTempPraefix = "mavrost-";

    // A process that ended by a signal could not remove its folder: the
    // next start removes the folders of processes that no longer run.
    void VerwaisteEntfernen(const std::filesystem::path& basis)
    {
        // A temp folder holds many entries of other programs: each is judged by its name before anything is
        // asked of the system or made of it.
        DIR* ordner = ::opendir(basis.c_str());
        if (!ordner)
            return;
        const std::size_t praefix = std::strlen(kTempPraefix);
        while (const dirent* eintrag = ::readdir(ordner)) {
            if (std::strncmp(eintrag->d_name, kTempPraefix, praefix) != 0)
                continue;
            const long pid = std::strtol(eintrag->d_name + praefix, nullptr, 10);
            const std::filesystem::path pfad = basis / eintrag->d_name;
            struct stat info { };
            if (pid <= 0 || ::lstat(pfad.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
                continue;
            std::error_code ec;
            if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(pfad, ec);
        }
        ::closedir(ordner);
    }

}  // namespace

namespace {

    // The XDG folder of the variable, or the fallback below the home; a relative value is invalid and ignored.
    std::filesystem::path XdgOrdner(const char* variable, const std::filesystem::path& unterHome)
    {
        const char* wert = std::getenv(variable);
        if (wert && *wert == '/')
            return std::filesystem::path(wert) / "mavrost";
        const char* home = std::getenv("HOME");
        if (!home || *home != '/')
            return {};
        return std::filesystem::path(home) / unterHome / "mavrost";
    }

    std::filesystem::path AngelegtOderLeer(const std::filesystem::path& p)
    {
        return p.empty() ? p : Angelegt(p);
    }

}  // namespace

std::filesystem::path ZustandsOrdner()
{
    return AngelegtOderLeer(XdgOrdner("XDG_STATE_HOME", std::filesystem::path(".local") / "state"));
}

std::filesystem::path GetDataFolder()
{
    return XdgOrdner("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path CreateDataFolder()
{
    return AngelegtOderLeer(GetDataFolder());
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
        if (!basis.empty())
            VerwaisteEntfernen(basis);
        std::random_device zufall;
        for (int versuch = 0; versuch < 16 && tempOrdner.empty() && !basis.empty(); ++versuch) {
            const std::filesystem::path p =
                basis / (kTempPraefix + std::to_string(::getpid()) + "-" + std::to_string(zufall()));
            if (NurFuerEigentuemer(p))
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
