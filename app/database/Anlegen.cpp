#include "app/database/Anlegen.h"

#include "app/database/Dialekt.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <strings.h>
#include <unistd.h>

std::filesystem::path OrdnerOhneFall(const std::filesystem::path& basis, const std::string& pfad)
{
    std::filesystem::path ort = basis;
    size_t pos = 0;
    while (pos <= pfad.size()) {
        size_t ende = pfad.find_first_of("\\/", pos);
        if (ende == std::string::npos)
            ende = pfad.size();
        std::string schritt = pfad.substr(pos, ende - pos);
        pos = ende + 1;
        if (schritt.empty() || schritt == ".")
            continue;
        if (schritt == "..")
            return {};
        std::error_code ec;
        std::filesystem::path gefunden;
        for (std::filesystem::directory_iterator it(ort, ec), e; !ec && it != e; it.increment(ec))
            if (strcasecmp(it->path().filename().c_str(), schritt.c_str()) == 0) {
                gefunden = it->path();
                break;
            }
        if (gefunden.empty())
            return {};
        ort = gefunden;
    }
    return ort;
}

std::vector<std::string> SkriptAnweisungen(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    if (!in)
        throw CDBException(SQL_ERROR, "Das Skript " + datei.string() + " kann nicht gelesen werden.", "");
    std::vector<std::string> anweisungen;
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.find_first_not_of(" \t") == std::string::npos || zeile.rfind("--", 0) == 0)
            continue;
        anweisungen.push_back(zeile);
    }
    return anweisungen;
}

namespace {

// The scripts of one folder below "Datenbank\<dialect>", in the order of their names.
std::vector<std::filesystem::path> Skripte(const Dialekt& dialekt, const std::filesystem::path& datenOrdner,
                                           const char* teil)
{
    const std::string name = std::string("DatenBank\\") + dialekt.Skriptordner() + "\\" + teil;
    std::filesystem::path ordner = OrdnerOhneFall(datenOrdner, name);
    if (ordner.empty())
        throw CDBException(SQL_ERROR, "Die Skripte \"" + name + "\" fehlen in " + datenOrdner.string(), "");
    std::vector<std::filesystem::path> skripte;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.path().extension() == ".sql")
            skripte.push_back(e.path());
    std::sort(skripte.begin(), skripte.end());
    if (skripte.empty())
        throw CDBException(SQL_ERROR, "Keine Skripte in " + ordner.string(), "");
    return skripte;
}

// The administration tables first, then the empty material tables.
std::vector<std::filesystem::path> Skripte(const Dialekt& dialekt, const std::filesystem::path& datenOrdner)
{
    std::vector<std::filesystem::path> skripte = Skripte(dialekt, datenOrdner, "Verwaltung");
    for (auto& s : Skripte(dialekt, datenOrdner, "Material"))
        skripte.push_back(std::move(s));
    return skripte;
}

void SkripteAusfuehren(odbc::Verbindung& verbindung, const std::vector<std::filesystem::path>& skripte)
{
    verbindung.TransaktionBeginnen();
    try {
        odbc::Anweisung a(verbindung);
        for (const auto& skript : skripte)
            for (const auto& anweisung : SkriptAnweisungen(skript)) {
                try {
                    a.Ausfuehren(anweisung);
                } catch (const CDBException& e) {
                    throw CDBException(e.m_nRetCode,
                                       e.m_strError + "\r" + skript.filename().string() + ": " + anweisung,
                                       e.m_strStateNativeOrigin);
                }
            }
        verbindung.TransaktionBeenden(true);
    } catch (...) {
        verbindung.TransaktionBeenden(false);
        throw;
    }
}

void DateiEntfernen(const std::string& datei)
{
    for (const char* endung : {"", "-wal", "-shm", "-journal"})
        unlink((datei + endung).c_str());
}

}  // namespace

void DatenbankAnlegen(const std::string& pfad, const std::filesystem::path& datenOrdner)
{
    const Dialekt ziel = Dialekt::Zu(pfad);
    const auto skripte = Skripte(ziel, datenOrdner);
    if (ziel.art() == Dialekt::Art::PostgreSQL) {
        odbc::Verbindung v;
        v.Oeffnen(ziel.Verbindungstext());
        SkripteAusfuehren(v, skripte);
        return;
    }
    std::filesystem::path datei(pfad);
    std::string name = ".";
    name.append(datei.filename().string()).append(".neu-XXXXXX");
    std::string vorlage = (datei.parent_path() / name).string();
    int fd = mkstemp(vorlage.data());
    if (fd < 0)
        throw CDBException(SQL_ERROR, "Im Ordner von " + pfad + " kann keine Datei angelegt werden: " + strerror(errno),
                           "");
    close(fd);
    try {
        const Dialekt neu = Dialekt::Zu(vorlage);
        {
            odbc::Verbindung v;
            v.Oeffnen(neu.Verbindungstext());
            neu.Einrichten(v);
            SkripteAusfuehren(v, skripte);
            // Writes append to a log beside the file: a save costs no rewrite of the file.
            odbc::Anweisung a(v);
            a.Ausfuehren("PRAGMA journal_mode=WAL");
        }
        if (rename(vorlage.c_str(), pfad.c_str()) != 0)
            throw CDBException(SQL_ERROR, "Die neue Datenbank kann nicht " + pfad + " heißen: " + strerror(errno), "");
    } catch (...) {
        DateiEntfernen(vorlage);
        throw;
    }
}
