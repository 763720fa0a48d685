#include "app/database/C_DBCON.h"

#include "app/database/Anlegen.h"
#include "app/database/C_DBPATH.h"
#include "app/database/Langbinaer.h"
#include "platform/Daten.h"
#include "platform/Ordner.h"
#include "xml/XMLMavr.h"

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

std::string Format(const char* format, int zahl)
{
    char puffer[256];
    std::snprintf(puffer, sizeof puffer, format, zahl);
    return puffer;
}

}  // namespace

C_DBCON::C_DBCON() : database_(std::make_unique<C_MavrDB>()), ui_(&StandardOberflaeche()) { }

C_DBCON::~C_DBCON() = default;

std::filesystem::path C_DBCON::DatenOrdner() const
{
    return datenOrdner_.empty() ? platform::DatenOrdner() : datenOrdner_;
}

int C_DBCON::ConnectDatabase(std::string path)
{
    if (!path.empty() && path == currentPath_) {
        // A server may have gone away since; a file stays.
        if (!Dialekt::IstServer(path) || database_->Antwortet())
            return 1;
    }
    database_->Close();
    currentPath_.clear();
    try {
        database_->OpenEx(path);
    } catch (const CDBException& e) {
        Meldung(e.m_strError + "\r\rDatenbank: " + path);
        return 0;
    }
    CreateRecordsets(database_.get());
    flags_ = database_->CanUpdate() ? flags_ & ~1u : flags_ | 1u;
    if (!database_->CanUpdate()) {
        Meldung("Es kann kein Update auf die Datenbank durchgeführt werden!");
        return 0;
    }
    const int version = GetVersion();
    if (version == 0) {
        Meldung("Mit dieser Datenbank kann mavrost nicht rechnen !!!\r\r");
        return 0;
    }
    if (version > kDatenbankVersion) {
        Meldung("Diese Datenbank hat ein höhere Version als mavrost !!!\r\r");
        return 0;
    }
    if (version < kDatenbankVersion) {
        // The conversion of older databases is not built yet.
        Meldung(Format("Die Datenbank hat die Version %d; ältere Datenbanken kann mavrost noch nicht konvertieren !!!",
                       version));
        return 0;
    }
    currentPath_ = path;
    return 1;
}

void C_DBCON::DeleteRecordsets()
{
    pro_.reset();
    abs_.reset();
    btl_.reset();
    zng_.reset();
    ans_.reset();
    pln_.reset();
    usr_.reset();
    stl_.reset();
}

int C_DBCON::CreateRecordsets(C_MavrDB* database)
{
    DeleteRecordsets();
    pro_ = std::make_unique<CdbPRO>(*database);
    abs_ = std::make_unique<CdbABSnoEditor>(*database);
    btl_ = std::make_unique<CdbBTL>(*database);
    ans_ = std::make_unique<CdbANS>(*database);
    zng_ = std::make_unique<CdbZNG>(*database);
    pln_ = std::make_unique<CdbPLN>(*database);
    usr_ = std::make_unique<CdbUSR>(*database);
    stl_ = std::make_unique<CdbSTL>(*database);
    return 1;
}

int C_DBCON::DisconnectDatabase()
{
    DeleteRecordsets();
    database_->Close();
    currentPath_.clear();
    return 1;
}

int C_DBCON::ConfigDatabase(std::string& path)
{
    switch (ui_->DatenbankWahl()) {
    case 3007:
    case 1:
        return DlgDBnew(path);
    case 3008:
        return DlgDBopen(path);
    case 2:
        return 2;
    default:
        return 1;
    }
}

int C_DBCON::DlgDBnew(std::string& path)
{
    auto gewaehlt = ui_->DateiWahl(true);
    if (!gewaehlt)
        return 0;
    // The old file is replaced only once the new one is complete.
    int result = CreateDatabase(*gewaehlt);
    if (result == 1)
        path = *gewaehlt;
    return result;
}

int C_DBCON::DlgDBopen(std::string& path)
{
    auto gewaehlt = ui_->DateiWahl(false);
    if (!gewaehlt)
        return 0;
    std::error_code ec;
    // A server database is used as it is; a file that is not there is made.
    int result =
        Dialekt::IstServer(*gewaehlt) || std::filesystem::exists(*gewaehlt, ec) ? 1 : CreateDatabase(*gewaehlt);
    if (result == 1)
        path = *gewaehlt;
    return result;
}

int C_DBCON::CreateDatabase(const std::string& path)
{
    try {
        DatenbankAnlegen(path, DatenOrdner());
    } catch (const CDBException& e) {
        Meldung("Die Datenbank kann nicht angelegt werden:\r" + e.m_strError + "\r\rDatenbank: " + path);
        return 0;
    }
    return 1;
}

int C_DBCON::ExecuteSQL(const std::string& sql, int showErrors, const std::vector<odbc::Wert>& parameter)
{
    try {
        odbc::Anweisung a(database_->Verbindung());
        a.Ausfuehren(sql, parameter);
        return 1;
    } catch (const CDBException& e) {
        if (showErrors)
            ErrorBox(e);
        return 0;
    }
}

void C_DBCON::ErrorBox(const CDBException& e)
{
    char kopf[64];
    std::snprintf(kopf, sizeof kopf, "Fehler Nr %d beim Kontaktieren der Datenbank !!!", e.m_nRetCode);
    Meldung(std::string(kopf) + "\r\rFehlermeldung:\r" + e.m_strError + "\r\rState, Native, Origin:\r" +
            e.m_strStateNativeOrigin);
}

std::string C_DBCON::GetConnectString(const std::string& path)
{
    return Dialekt::Zu(path).Verbindungstext();
}

std::string C_DBCON::GetConnectString(const std::string& host, const std::string& port, const std::string& dbname,
                                      const std::string& user)
{
    std::string path = "postgresql:host=" + host + " port=" + port + " dbname=" + dbname + " user=" + user;
    Dialekt::Zu(path);  // refuses values the driver would read as options
    return path;
}

void C_DBCON::GetCopy_CDatabase(C_MavrDB& other) const
{
    other.OpenEx(database_->Pfad());
}

int C_DBCON::GetVersion()
{
    try {
        odbc::Anweisung a(database_->Verbindung());
        a.Ausfuehren("SELECT Version FROM PRO ORDER BY PROnr");
        if (!a.Naechste())
            return 0;
        return static_cast<int>(a.Lesen(1, odbc::Wert::Art::Zahl).AlsZahl());
    } catch (const CDBException&) {
        return 0;
    }
}

bool C_DBCON::OpenBTL(int32_t btlNr, int options)
{
    if (!btl_)
        return false;
    btl_->SetFilter("BTLnr", odbc::Wert::Ganz(btlNr));
    btl_->SetSort("");
    return btl_->OpenWithRetry(CRecordCon::kDefault, options, this);
}

int C_DBCON::GetBauteilXML(const C_DBPATH& path, std::string& input, std::string& result)
{
    return GetBauteilXML(path.BTLnr(), input, result);
}

int C_DBCON::GetBauteilXML(int32_t btlNr, std::string& input, std::string& result)
{
    if (btlNr == 0 || !OpenBTL(btlNr, CRecordCon::kReadOnly))
        return 0;
    input.clear();
    result.clear();
    int ok = 1;
    if (!btl_->IsEOF()) {
        for (auto [feld, text] : {std::pair<const char*, std::string*> {"XMLEin", &input}, {"XMLErg", &result}}) {
            auto gelesen = langbinaer::Entpackt(btl_->Wert(feld).daten);
            if (gelesen.zustand == langbinaer::Gelesen::Zustand::Beschaedigt) {
                Meldung(std::string("Das Dokument ") + feld + " des Bauteils " + btl_->Wert("BTLkurz").daten + " (Nr " +
                        std::to_string(btlNr) + ") ist beschädigt und kann nicht gelesen werden.");
                ok = 0;
            }
            *text = langbinaer::TextAus(gelesen.daten);
        }
    }
    btl_->Close();
    if (!ok) {
        input.clear();
        result.clear();
    }
    return ok;
}

int C_DBCON::SetBauteilXML(const C_DBPATH& path, const std::string& input, const std::string& result)
{
    return SetBauteilXML(path.BTLnr(), input, result);
}

void C_DBCON::TypfelderSetzen(CRecordCon& btl, const std::string& type, const std::string& check)
{
    btl["BTLtyp"] = odbc::Wert::Text(type);
    btl["BTLmat"] = odbc::Wert::Text(check);
    btl["Datum"] = odbc::Wert::Ganz(static_cast<int64_t>(std::time(nullptr)));
}

int C_DBCON::BauteilSchreiben(int32_t btlNr, const std::function<void(CRecordCon&)>& felder)
{
    if (!OpenBTL(btlNr, CRecordCon::kSnapshot))
        return 0;
    int ergebnis = 1;
    try {
        btl_->Edit();
        felder(*btl_);
        btl_->Update();
    } catch (const CDBException& e) {
        ErrorBox(e);
        ergebnis = 0;
    }
    btl_->Close();
    return ergebnis;
}

int C_DBCON::SetBauteilXML(int32_t btlNr, const std::string& input, const std::string& result)
{
    std::string type, check;
    if (!input.empty()) {
        XMLMavr doc;
        if (doc.SetDocumentString(input)) {
            if (doc.FindElement("/mavrost/Bauteil"))
                type = doc.GetAttribute("Name");
            doc.ResetPosition();
            if (doc.FindElement("/mavrost/Nachweis"))
                check = doc.GetAttribute("Name");
        }
    }
    // Documents and type fields are one statement: a failure changes neither.
    return BauteilSchreiben(btlNr, [&](CRecordCon& btl) {
        CopyLongBinaryField(btl, "XMLEin", input.empty() ? input : std::string(input.c_str(), input.size() + 1), true);
        CopyLongBinaryField(btl, "XMLErg", result.empty() ? result : std::string(result.c_str(), result.size() + 1),
                            true);
        TypfelderSetzen(btl, type, check);
    });
}

int C_DBCON::SetBauteilInfo(int32_t btlNr, const std::string& type, const std::string& check)
{
    return BauteilSchreiben(btlNr, [&](CRecordCon& btl) { TypfelderSetzen(btl, type, check); });
}

void C_DBCON::GetBauteilTyp(C_DBPATH path, std::string& check, std::string& type)
{
    if (!OpenBTL(path.BTLnr(), CRecordCon::kReadOnly))
        return;
    if (!btl_->IsEOF()) {
        check = btl_->Wert("BTLmat").daten;
        type = btl_->Wert("BTLtyp").daten;
    }
    btl_->Close();
}

int C_DBCON::CopyLongBinaryField(CRecordCon& recordset, const char* field, const std::string& data, bool compress)
{
    if (data.empty()) {
        if (recordset.IsFieldNullable(field))
            recordset.SetFieldNull(field);
        return 1;
    }
    recordset[field] = odbc::Wert::Bytes(compress ? langbinaer::Komprimiert(data) : data);
    return 1;
}

uint32_t C_DBCON::CopyLongBinaryField(std::string& data, const odbc::Wert& field)
{
    auto gelesen = langbinaer::Entpackt(field.daten);
    data = gelesen.zustand == langbinaer::Gelesen::Zustand::Daten ? std::move(gelesen.daten) : std::string();
    return static_cast<uint32_t>(data.size());
}

C_DBCON& GetGlobalDBCON()
{
    static C_DBCON con;
    return con;
}

C_MavrDB* GetGlobalActDB()
{
    return GetGlobalDBCON().GetDatabase();
}

std::filesystem::path StandardDatenbank()
{
    const std::filesystem::path ordner = platform::GetDataFolder();
    return ordner.empty() ? ordner : ordner / "Projekte.db";
}

int DatenbankBeimStart(C_DBCON& con, const std::function<int(const std::string&)>& verbinden)
{
    Oberflaeche& ui = con.GetOberflaeche();
    std::string path = ui.DatenbankPfad();
    if (path.empty()) {
        std::filesystem::path standard = StandardDatenbank();
        std::error_code ec;
        if (!standard.empty() && !std::filesystem::exists(standard, ec)) {
            platform::CreateDataFolder();
            con.CreateDatabase(standard.string());
        }
        path = standard.string();
    }
    const auto verbunden = [&] { return verbinden ? verbinden(path) : con.ConnectDatabase(path); };
    for (int r = verbunden(); r != 1; r = verbunden())
        if (r == -1 || con.ConfigDatabase(path) == 2)
            return 0;
    ui.DatenbankPfadSetzen(path);
    return 1;
}
