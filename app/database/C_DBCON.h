// The program-wide connection to the project database: connecting and
// accepting a database, its eight recordsets, statements with the common
// error box, and the component documents.
#pragma once

#include "app/database/C_MavrDB.h"
#include "app/database/Oberflaeche.h"
#include "app/database/Tabellen.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class C_DBPATH;

// The version of the tables this program reads and writes.
constexpr int kDatenbankVersion = 5712;

class C_DBCON {
public:
    C_DBCON();
    virtual ~C_DBCON();
    C_DBCON(const C_DBCON&) = delete;
    C_DBCON& operator=(const C_DBCON&) = delete;

    // The box, dialogs and path setting (the console's until a window sets its own).
    void SetOberflaeche(Oberflaeche& oberflaeche) { ui_ = &oberflaeche; }
    Oberflaeche& GetOberflaeche() const { return *ui_; }
    // The data folder holding "DatenBank" (the program's by default).
    void SetDatenOrdner(std::filesystem::path ordner) { datenOrdner_ = std::move(ordner); }

    int ConnectDatabase(std::string path);
    int DisconnectDatabase();
    int CreateRecordsets(C_MavrDB* database);
    int ConfigDatabase(std::string& path);
    int DlgDBnew(std::string& path);
    int DlgDBopen(std::string& path);
    // A new database from the set-up scripts of its dialect, made whole or not at all.
    int CreateDatabase(const std::string& path);
    // Runs one statement with its parameters bound; 1 done, 0 after a database error.
    int ExecuteSQL(const std::string& sql, int showErrors, const std::vector<odbc::Wert>& parameter = {});
    void ErrorBox(const CDBException& e);
    // The connection string for a path: the driver and the file or server, never a password.
    static std::string GetConnectString(const std::string& path);
    // The path of a database on a PostgreSQL server; the password comes from ~/.pgpass or peer.
    static std::string GetConnectString(const std::string& host, const std::string& port, const std::string& dbname,
                                        const std::string& user);
    // Opens a second database object on the connected database.
    void GetCopy_CDatabase(C_MavrDB& other) const;
    // Version of PRO row 1; 0 when it cannot be read.
    int GetVersion();

    int GetBauteilXML(const C_DBPATH& path, std::string& input, std::string& result);
    int GetBauteilXML(int32_t btlNr, std::string& input, std::string& result);
    int SetBauteilXML(const C_DBPATH& path, const std::string& input, const std::string& result);
    int SetBauteilXML(int32_t btlNr, const std::string& input, const std::string& result);
    int SetBauteilInfo(int32_t btlNr, const std::string& type, const std::string& check);
    void GetBauteilTyp(C_DBPATH path, std::string& check, std::string& type);

    C_MavrDB* GetDatabase() const { return database_.get(); }
    const std::string& GetCurrentPath() const { return currentPath_; }
    bool IsReadOnly() const { return (flags_ & 1) != 0; }
    CdbPRO* PRO() const { return pro_.get(); }
    CdbABSnoEditor* ABS() const { return abs_.get(); }
    CdbBTL* BTL() const { return btl_.get(); }
    CdbANS* ANS() const { return ans_.get(); }
    CdbZNG* ZNG() const { return zng_.get(); }
    CdbPLN* PLN() const { return pln_.get(); }
    CdbUSR* USR() const { return usr_.get(); }
    CdbSTL* STL() const { return stl_.get(); }

protected:
    friend class CHeadFoot;
    int CopyLongBinaryField(CRecordCon& recordset, const char* field, const std::string& data, bool compress);
    uint32_t CopyLongBinaryField(std::string& data, const odbc::Wert& field);

private:
    void DeleteRecordsets();
    void Meldung(const std::string& text) { ui_->Meldung(text); }
    void TypfelderSetzen(CRecordCon& btl, const std::string& type, const std::string& check);
    bool OpenBTL(int32_t btlNr, int options);
    // Edits the component's row with the given fields; a database error shows its box and gives 0.
    int BauteilSchreiben(int32_t btlNr, const std::function<void(CRecordCon&)>& felder);
    std::filesystem::path DatenOrdner() const;

    std::unique_ptr<C_MavrDB> database_;
    std::string currentPath_;
    uint32_t flags_ = 0;
    Oberflaeche* ui_;
    std::filesystem::path datenOrdner_;
    std::unique_ptr<CdbPRO> pro_;
    std::unique_ptr<CdbABSnoEditor> abs_;
    std::unique_ptr<CdbBTL> btl_;
    std::unique_ptr<CdbANS> ans_;
    std::unique_ptr<CdbZNG> zng_;
    std::unique_ptr<CdbPLN> pln_;
    std::unique_ptr<CdbUSR> usr_;
    std::unique_ptr<CdbSTL> stl_;
};

C_DBCON& GetGlobalDBCON();
C_MavrDB* GetGlobalActDB();

// The program's start: the stored database, or on first use
// $XDG_DATA_HOME/mavrost/Projekte.db, made when missing; while that does
// not connect, the choice dialog. 1 connected, 0 the start ends. verbinden
// connects a path in place of ConnectDatabase: 1 connected, -1 the user
// gave up (the start ends), another value lets the user choose again.
int DatenbankBeimStart(C_DBCON& con, const std::function<int(const std::string&)>& verbinden = {});
std::filesystem::path StandardDatenbank();
