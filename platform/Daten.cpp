#include "platform/Daten.h"
#include "platform/Zeichensatz.h"

#include <system_error>

namespace platform {

namespace {

    bool IstOrdner(const std::filesystem::path& p)
    {
        std::error_code ec;
        return std::filesystem::is_directory(p, ec);
    }

    bool IstDatei(const std::filesystem::path& p)
    {
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec);
    }

    const std::filesystem::path unterOrdner = std::filesystem::path("share") / "mavrost";

}  // namespace

std::filesystem::path DatenOrdnerZu(const std::filesystem::path& programm)
{
    const std::filesystem::path bin = programm.parent_path();
    if (bin.empty())
        return {};
    const std::filesystem::path installiert = bin.parent_path() / unterOrdner;
    if (IstOrdner(installiert))
        return installiert;
    // In the build tree the binaries lie in folders below the build root.
    for (std::filesystem::path a = bin;; a = a.parent_path()) {
        std::error_code ec;
        if (std::filesystem::exists(a / "CMakeCache.txt", ec))
            return IstOrdner(a / unterOrdner) ? a / unterOrdner : std::filesystem::path();
        if (a == a.parent_path())
            return {};
    }
}

const std::filesystem::path& DatenOrdner()
{
    static const std::filesystem::path ordner = [] {
        std::error_code ec;
        const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : DatenOrdnerZu(programm);
    }();
    return ordner;
}

DatenDatei DatenDateiIn(const std::filesystem::path& ordner, const std::string& name)
{
    std::string relativ = Latin1NachUtf8(name);
    for (char& c : relativ)
        if (c == '\\')
            c = '/';
    const std::filesystem::path teil = std::filesystem::path(relativ).lexically_normal();
    if (relativ.empty() || teil.is_absolute() || *teil.begin() == "..")
        return {{}, "Datendatei außerhalb des Datenordners: " + name};
    if (ordner.empty())
        return {{}, "Datenordner nicht gefunden für " + name};
    const std::filesystem::path pfad = ordner / teil;
    if (!IstDatei(pfad))
        return {{}, "Datendatei fehlt: " + name + " im Datenordner " + ordner.string()};
    return {pfad, {}};
}

DatenDatei DatenDateiFinden(const std::string& name)
{
    return DatenDateiIn(DatenOrdner(), name);
}

}  // namespace platform
