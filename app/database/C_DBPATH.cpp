#include "app/database/C_DBPATH.h"

#include "app/database/CSQLDirect.h"
#include "app/database/C_DBCON.h"

#include <cctype>
#include <unistd.h>
#include <vector>

std::string Suchname(const std::string& name)
{
    std::string out = name;
    for (char& c : out) {
        auto b = static_cast<unsigned char>(c);
        // ISO-8859-1 upper case: A-Z and 0xC0-0xDE without the multiplication sign 0xD7.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            c = static_cast<char>(b + 0x20);
    }
    return out;
}

namespace {

odbc::Wert Name(const std::string& kurz)
{
    return odbc::Wert::Text(Suchname(kurz));
}
odbc::Wert Nr(int32_t nr)
{
    return odbc::Wert::Ganz(nr);
}

}  // namespace

C_DBPATH::C_DBPATH() : con_(&GetGlobalDBCON()) { }

C_DBPATH::C_DBPATH(const std::string& path) : C_DBPATH()
{
    setPath(path);
}

C_DBPATH::C_DBPATH(C_DBCON& con, const std::string& path) : con_(&con)
{
    if (!path.empty())
        setPath(path);
}

bool C_DBPATH::Abfrage(const std::string& sql, const std::vector<odbc::Wert>& parameter, std::string& wert) const
{
    C_MavrDB* db = con_->GetDatabase();
    if (!db || !db->IsOpen())
        return false;
    CSQLDirect q(*db);
    q.SetOberflaeche(con_->GetOberflaeche());
    if (q.ExecuteSQL(sql, parameter) != 0 || q.Fetch() != 0)
        return false;
    wert = q.GetCol(1);
    return true;
}

int C_DBPATH::setPath(const std::string& text)
{
    std::string rest = text;
    if (text.find(':') != std::string::npos || text.find("\\\\") != std::string::npos || text.rfind('/', 0) == 0) {
        char arbeitsordner[4096] = {};
        std::string basis = getcwd(arbeitsordner, sizeof arbeitsordner) ? arbeitsordner : "";
        if (basis.empty() || (basis.back() != '\\' && basis.back() != '/'))
            basis += '/';
        size_t gleich = 0;
        while (gleich < rest.size() && gleich < basis.size()) {
            char a = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[gleich])));
            char b = static_cast<char>(std::tolower(static_cast<unsigned char>(basis[gleich])));
            // A file path on disk has "/" where the stored path has "\".
            if (a != b && !((a == '\\' || a == '/') && (b == '\\' || b == '/')))
                break;
            ++gleich;
        }
        rest.erase(0, gleich);
        for (char& c : rest)
            if (c == '/')
                c = '\\';
    }
    path_ = rest;
    return getNrFromPath();
}

int C_DBPATH::getNrFromPath()
{
    pro_ = 1;
    abs_ = 1;
    btl_ = 0;
    std::string segment[3];
    size_t pos = 0;
    for (int i = 0; i < 3 && pos <= path_.size(); ++i) {
        size_t ende = path_.find('\\', pos);
        segment[i] = path_.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        if (ende == std::string::npos)
            break;
        pos = ende + 1;
    }
    std::string wert;
    if (Abfrage("SELECT PROnr FROM PRO WHERE PROsuch = ? ORDER BY PROnr", {Name(segment[0])}, wert))
        pro_ = static_cast<int32_t>(odbc::Wert::Text(wert).AlsZahl());
    if (Abfrage("SELECT ABSnr FROM ABS WHERE ABSsuch = ? AND PROnr = ? ORDER BY ABSnr", {Name(segment[1]), Nr(pro_)},
                wert))
        abs_ = static_cast<int32_t>(odbc::Wert::Text(wert).AlsZahl());
    std::string bauteil = segment[2];
    if (pro_ == 1 && abs_ == 1 && path_.find('\\', 1) == std::string::npos)
        bauteil = path_;
    if (bauteil.empty() ||
        !Abfrage("SELECT BTLnr FROM BTL WHERE BTLsuch = ? AND ABSnr = ? ORDER BY BTLnr", {Name(bauteil), Nr(abs_)},
                 wert))
        return 0;
    btl_ = static_cast<int32_t>(odbc::Wert::Text(wert).AlsZahl());
    return 1;
}

int C_DBPATH::setNr(int32_t pro, int32_t abs, int32_t btl)
{
    path_ = getPathFromNr(pro, abs, btl);
    return 1;
}

void C_DBPATH::setFile(const std::string& name)
{
    path_ += "\\" + name;
}

std::string C_DBPATH::getProjekt(int32_t pro) const
{
    std::string wert;
    Abfrage("SELECT PROkurz FROM PRO WHERE PROnr = ?", {Nr(pro == 0 ? pro_ : pro)}, wert);
    return wert;
}

std::string C_DBPATH::getAbschnitt(int32_t abs) const
{
    std::string wert;
    Abfrage("SELECT ABSkurz FROM ABS WHERE ABSnr = ?", {Nr(abs == 0 ? abs_ : abs)}, wert);
    return wert;
}

std::string C_DBPATH::getPathFromNr(int32_t pro, int32_t abs, int32_t btl) const
{
    std::string path;
    if (pro > 0) {
        path += getProjekt(pro) + "\\";
        if (abs > 0)
            path += getAbschnitt(abs) + "\\";
    }
    std::string kurz;
    if (btl > 0 && Abfrage("SELECT BTLkurz FROM BTL WHERE BTLnr = ?", {Nr(btl)}, kurz))
        path += kurz;
    return path;
}

std::string C_DBPATH::getDir() const
{
    size_t letzter = path_.rfind('\\');
    return letzter == std::string::npos ? std::string() : path_.substr(0, letzter);
}

std::string C_DBPATH::getFile(const std::string& path)
{
    size_t letzter = path.rfind('\\');
    return letzter == std::string::npos ? path : path.substr(letzter + 1);
}
