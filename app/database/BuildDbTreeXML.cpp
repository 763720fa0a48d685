#include "app/database/BuildDbTreeXML.h"

#include "app/database/CSQLDirect.h"
#include "app/database/C_DBPATH.h"

#include <optional>
#include <vector>

namespace {

using Zeile = std::vector<std::string>;

class Baum {
public:
    Baum(XMLMavr& doc, C_DBCON& con, const std::string& aktiverPfad) : doc_(doc), con_(con)
    {
        C_DBPATH aktiv(con, aktiverPfad);
        aktivProjekt_ = aktiv.getProjekt(0);
        aktivAbschnitt_ = aktiv.getAbschnitt(0);
        aktivBauteil_ = aktiv.getFile();
    }

    // The rows of a statement, every column as text; nothing after a failed statement.
    std::vector<Zeile> Zeilen(const std::string& sql, const std::vector<odbc::Wert>& parameter, int spalten)
    {
        std::vector<Zeile> zeilen;
        C_MavrDB* db = con_.GetDatabase();
        if (!db || !db->IsOpen())
            return zeilen;
        CSQLDirect q(*db);
        q.SetOberflaeche(con_.GetOberflaeche());
        if (q.ExecuteSQL(sql, parameter) != 0)
            return zeilen;
        while (q.Fetch() == 0) {
            Zeile z;
            for (int i = 1; i <= spalten; ++i)
                z.push_back(q.GetCol(i));
            zeilen.push_back(std::move(z));
        }
        return zeilen;
    }

    std::optional<int64_t> Nummer(const std::string& sql, const std::vector<odbc::Wert>& parameter)
    {
        const std::vector<Zeile> zeilen = Zeilen(sql, parameter, 1);
        if (zeilen.empty())
            return std::nullopt;
        return odbc::Wert::Text(zeilen.front()[0]).AlsZahl();
    }

    // An empty name is no name: it never finds the system project or its section.
    std::optional<int64_t> Projekt(const std::string& kurz)
    {
        if (kurz.empty())
            return std::nullopt;
        return Nummer("SELECT PROnr FROM PRO WHERE PROsuch = ? ORDER BY PROnr", {odbc::Wert::Text(Suchname(kurz))});
    }

    std::optional<int64_t> Abschnitt(int64_t projekt, const std::string& kurz)
    {
        if (kurz.empty())
            return std::nullopt;
        return Nummer("SELECT ABSnr FROM ABS WHERE ABSsuch = ? AND PROnr = ? ORDER BY ABSnr",
                      {odbc::Wert::Text(Suchname(kurz)), odbc::Wert::Ganz(projekt)});
    }

    void Projekte()
    {
        doc_.AddElement("Projekte");
        doc_.IntoElement();
        for (const Zeile& z : Zeilen("SELECT PROnr, PROkurz FROM PRO ORDER BY PROsuch, PROkurz", {}, 2)) {
            if (z[0] == "1")
                continue;
            Element("Projekt", {{"Pfad", z[1]}, {"PROkurz", z[1]}, {"PROnr", z[0]}}, z[1] == aktivProjekt_);
        }
        doc_.OutOfElement();
    }

    void Abschnitte(const std::string& projekt)
    {
        const std::optional<int64_t> pro = Projekt(projekt);
        if (!pro)
            return;
        for (const Zeile& z : Zeilen("SELECT ABSnr, ABSkurz FROM ABS WHERE PROnr = ? ORDER BY ABSsuch, ABSkurz",
                                     {odbc::Wert::Ganz(*pro)}, 2))
            Element("Abschnitt", {{"Pfad", projekt + "\\" + z[1]}, {"ABSkurz", z[1]}, {"ABSnr", z[0]}},
                    z[1] == aktivAbschnitt_ && projekt == aktivProjekt_);
    }

    void Bauteile(const Baumfilter& filter, const std::string& abschnitt, const std::string& projekt)
    {
        int64_t pro = 1, abs = 1;
        if (!projekt.empty()) {
            const std::optional<int64_t> p = Projekt(projekt);
            const std::optional<int64_t> a = p ? Abschnitt(*p, abschnitt) : std::nullopt;
            if (!a)
                return;
            pro = *p;
            abs = *a;
        }
        std::string sql = "SELECT BTLnr, BTLkurz, BTLmat, BTLtyp FROM BTL WHERE ABSnr = ?";
        std::vector<odbc::Wert> parameter {odbc::Wert::Ganz(abs)};
        if (!filter.material.empty()) {
            sql += " AND BTLmat = ?";
            parameter.push_back(odbc::Wert::Text(filter.material));
        } else if (filter.modus == "ImportLast") {
            // A component without a kind is no load component.
            sql += " AND COALESCE(BTLmat, '') NOT IN ('EC1', 'EC1-1')";
        }
        if (filter.modus == "ohne Stahlliste")
            sql += " AND COALESCE(BTLtyp, '') <> 'Stahlliste'";
        if (!filter.typ.empty()) {
            sql += " AND BTLtyp = ?";
            parameter.push_back(odbc::Wert::Text(filter.typ));
        }
        sql += " ORDER BY BTLsuch, BTLkurz";
        for (const Zeile& z : Zeilen(sql, parameter, 4)) {
            if (odbc::Wert::Text(z[0]).AlsZahl() <= 1)
                continue;
            const std::string pfad = pro == 1 ? z[1] : projekt + "\\" + abschnitt + "\\" + z[1];
            Element("Bauteil",
                    {{"Pfad", pfad}, {"BTLkurz", z[1]}, {"BTLNachweis", z[2]}, {"BTLTyp", z[3]}, {"BTLnr", z[0]}},
                    abschnitt == aktivAbschnitt_ && projekt == aktivProjekt_ && z[1] == aktivBauteil_);
        }
    }

private:
    void Element(const char* name, std::initializer_list<std::pair<const char*, std::string>> attribute, bool aktiv)
    {
        doc_.AddElement(name);
        for (const auto& [schluessel, wert] : attribute)
            doc_.SetAttribute(schluessel, wert);
        if (aktiv)
            doc_.SetAttribute("Aktiv", "Ein");
    }

    XMLMavr& doc_;
    C_DBCON& con_;
    std::string aktivProjekt_;
    std::string aktivAbschnitt_;
    std::string aktivBauteil_;
};

}  // namespace

void BuildDbTreeXML(XMLMavr& doc, const Baumfilter& filter, const std::string& ebene, const std::string& parent,
                    const std::string& grandparent, const std::string& aktiverPfad, C_DBCON& con)
{
    doc = XMLMavr();
    doc.FindElement("/mavrost");
    doc.IntoElement();
    doc.AddElement("Datenbank");
    doc.SetAttribute("Pfad", con.GetOberflaeche().DatenbankPfad());
    doc.IntoElement();
    Baum baum(doc, con, aktiverPfad);
    if (ebene == "PRO") {
        baum.Projekte();
        baum.Bauteile(filter, parent, grandparent);
    } else if (ebene == "ABS") {
        baum.Abschnitte(parent);
    } else if (ebene == "BTL") {
        baum.Bauteile(filter, parent, grandparent);
    }
}
