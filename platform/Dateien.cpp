#include "platform/Dateien.h"

#include "platform/Kennung.h"
#include "platform/Ordner.h"

#include <algorithm>
#include <fnmatch.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace platform {

namespace {

    bool HatMuster(const std::string& name)
    {
        return name.find_first_of("*?[") != std::string::npos;
    }

    // The entries the path or pattern names, without following a link.
    std::vector<std::filesystem::path> Treffer(const std::filesystem::path& muster)
    {
        std::vector<std::filesystem::path> treffer;
        std::error_code ec;
        const std::string name = muster.filename().string();
        if (!HatMuster(name)) {
            if (std::filesystem::symlink_status(muster, ec).type() != std::filesystem::file_type::not_found && !ec)
                treffer.push_back(muster);
            return treffer;
        }
        const std::filesystem::path ordner = muster.has_parent_path() ? muster.parent_path() : ".";
        for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
            if (::fnmatch(name.c_str(), it->path().filename().c_str(), FNM_PERIOD) == 0)
                treffer.push_back(it->path());
        return treffer;
    }

    bool IstOrdner(const std::filesystem::path& p)
    {
        std::error_code ec;
        return std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::directory;
    }

}  // namespace

std::string ReadTextFile(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {};
    std::string s = text.str();
    s.resize(s.find('\0') == std::string::npos ? s.size() : s.find('\0'));
    return s;
}

Pfadart GetPathKind(const std::filesystem::path& muster)
{
    Pfadart art = Pfadart::Nichts;
    for (const std::filesystem::path& p : Treffer(muster)) {
        if (!IstOrdner(p))
            return Pfadart::Datei;
        art = Pfadart::NurOrdner;
    }
    return art;
}

bool DeleteFiles(const std::filesystem::path& muster)
{
    bool alle = true;
    bool datei = false;
    for (const std::filesystem::path& p : Treffer(muster)) {
        if (IstOrdner(p))
            continue;
        datei = true;
        std::error_code ec;
        alle = std::filesystem::remove(p, ec) && alle;
    }
    return datei && alle;
}

bool DeleteFolder(const std::filesystem::path& muster)
{
    bool alle = true;
    for (const std::filesystem::path& p : Treffer(muster)) {
        std::error_code ec;
        std::filesystem::remove_all(p, ec);
        alle = alle && !ec;
    }
    return alle;
}

bool CopyFiles(const std::filesystem::path& muster, const std::filesystem::path& ziel)
{
    const std::vector<std::filesystem::path> treffer = Treffer(muster);
    std::error_code ec;
    std::filesystem::create_directories(ziel, ec);
    if (treffer.empty() || !std::filesystem::is_directory(ziel, ec))
        return false;
    bool alle = true;
    for (const std::filesystem::path& p : treffer) {
        std::filesystem::copy(p, ziel / p.filename(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ec);
        alle = alle && !ec;
    }
    return alle;
}

std::string GetUniqueTempName()
{
    const std::string temp = ProzessTempOrdner();
    if (temp.empty())
        return {};
    const std::string ordner = temp + NewGuidString();
    return ::mkdir(ordner.c_str(), 0700) == 0 ? ordner : std::string();
}

bool LiegtIn(const std::filesystem::path& pfad, const std::filesystem::path& ordner)
{
    if (ordner.empty() || pfad.empty())
        return false;
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(pfad, ec);
    if (ec)
        return false;
    std::filesystem::path o = std::filesystem::weakly_canonical(ordner, ec);
    if (ec)
        return false;
    if (o.filename().empty())
        o = o.parent_path();
    const auto [ende, rest] = std::mismatch(o.begin(), o.end(), p.begin(), p.end());
    return ende == o.end() && rest != p.end();
}

}  // namespace platform
