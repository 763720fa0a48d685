// The main frame's component commands: new, open, store, store as, reload, the global-parameter window, and the
// closing of the one component window before another opens (what waits for it is carried out afterwards).
#include "app/catalogues/Katalogdateien.h"
#include "app/database/C_DBCON.h"
#include "app/database/C_DBPATH.h"
#include "app/html/Bauteilart.h"
#include "app/html/Bezeichnungspruefung.h"
#include "app/html/CSyncObj.h"
#include "app/html/Fehlerantwort.h"
#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/CDlgSaveAs.h"
#include "app/shell/desktop/C_HtmlWndFenster.h"
#include "app/shell/desktop/C_INIT.h"
#include "app/shell/desktop/GU_CL_APPWND.h"
#include "app/shell/desktop/Nachrichten.h"
#include "platform/Ordner.h"
#include "xml/XMLMavr.h"

#include <QMdiArea>

namespace {

constexpr uint32_t kFensterart = 0x1F, kBauteilfenster = 16;
constexpr int32_t kNichtGespeichert = 1;

// The user's parameter document from the catalogue folder; the preset empty document when it cannot be read.
std::string Parameterdokument(const std::string& katalogordner)
{
    XMLMavr doc;
    XMLMavr datei;
    if (datei.Load((katalogordner + "/GlobalParam.xml").c_str()))
        return datei.GetDocument();
    return doc.GetDocument();
}

// Every segment of the path a designation the database may keep.
bool PfadZulaessig(const std::string& pfad)
{
    size_t anfang = 0;
    for (size_t ende; (ende = pfad.find('\\', anfang)) != std::string::npos; anfang = ende + 1)
        if (!CheckText(pfad.substr(anfang, ende - anfang)))
            return false;
    return !pfad.empty() && CheckText(pfad.substr(anfang));
}

// The path with the names as the database stores them (it finds them without case).
void WieGespeichert(C_DBPATH& pfad)
{
    if (pfad.PROnr() > 1 && pfad.BTLnr() > 0)
        pfad.setNr(pfad.PROnr(), pfad.ABSnr(), pfad.BTLnr());
}

}  // namespace

C_HtmlWndFenster* GU_CL_APPWND::NeuesFenster(const std::string& titel, bool sichtbar)
{
    auto* f = new C_HtmlWndFenster(*this, app_.auftraege, app_.einstellungen.fontSize);
    f->setWindowTitle(QString::fromLatin1(titel.c_str()));
    mdi_->addSubWindow(f);
    if (sichtbar)
        f->showMaximized();
    return f;
}

Bauteilfenster* GU_CL_APPWND::ErstesBauteilfenster()
{
    return FindHtmlWnd();
}

int GU_CL_APPWND::OnSaveAndClose()
{
    if ((C_INIT::Get().statFlag & kFensterart) != kBauteilfenster)
        return 1;
    if (C_HtmlWndFenster* f = FindHtmlWnd())
        f->OnClose();
    return FindHtmlWnd() ? 0 : 1;
}

void GU_CL_APPWND::BauteilfensterSchliessen()
{
    if (C_HtmlWndFenster* f = FindHtmlWnd())
        f->OnCommand(befehl::kDateiSchliessen);
}

void GU_CL_APPWND::AufgeschobenerBefehl()
{
    if (app_.closePending == 1)
        Posten(nachricht::kClose);
    else if (!app_.pendingOpen.empty())
        OnBtlOpen(std::string(app_.pendingOpen));
    else if (!app_.pendingNew.empty())
        OnBtlNew(std::string(app_.pendingNew));
}

int GU_CL_APPWND::OnBtlNew(const std::string& vorlage)
{
    app_.pendingNew = vorlage;
    if (CheckOpenWindows() != 1)
        return 0;
    XMLParser doc;
    doc.SetDocument(vorlage.c_str());
    Bauteilnamen namen;
    GetBauteilNamen(doc, namen);
    std::string brandfall = "Aus";
    C_INIT& init = C_INIT::Get();
    SetzeAktivenPfad(con_, app_.einstellungen.aktivPfad, init);
    C_HtmlWndFenster* f = NeuesFenster(init.GetActivePathText() + "B: NEU");
    if (doc.FindElement("/mavrost/Bauteilvorlage"))
        brandfall = doc.GetAttribute("Brandfall");
    f->CreateBrowser("Init", vorlage, Parameterdokument(app_.einstellungen.verwaltung), "", namen.statik,
                     namen.nachweis, namen.bauteil, namen.subBauteil, brandfall, false);
    init.statFlag = (init.statFlag & ~kFensterart) | kBauteilfenster;
    init.bauteil.info[1] |= kNichtGespeichert;
    app_.pendingNew.clear();
    return 0;
}

int GU_CL_APPWND::OnBtlOpen(const std::string& pfad, std::unique_ptr<CSyncObj> exportAnfrage)
{
    const bool exportModus = exportAnfrage != nullptr;
    app_.pendingOpen = exportModus ? std::string() : pfad;
    if (!exportModus && CheckOpenWindows() != 1)
        return 0;
    // Nothing waits for a document that is not opened: the user is told, an export run's page gets the Fehler
    // as its answer, since it would wait for ever.
    const auto ablehnen = [&](const std::string& text) {
        app_.pendingOpen.clear();
        if (exportModus) {
            exportAnfrage->Daten() = Fehlerantwort(text);
            exportAnfrage->SendAnswer(true);
        } else {
            AktuelleRueckfragen().Meldung(text);
        }
        return 0;
    };
    const std::string name = exportModus ? std::string("des Exports") : pfad;
    XMLMavr doc;
    C_DBPATH bauteil(con_, "");
    if (exportModus) {
        if (!doc.SetDocument(pfad.c_str()))
            return ablehnen("Das Bauteil des Exports ist kein lesbares Dokument und kann nicht geöffnet werden.");
    } else {
        std::string eingabe, ergebnis;
        if (bauteil.setPath(pfad) == 0 || bauteil.BTLnr() == 0 || !con_.GetBauteilXML(bauteil, eingabe, ergebnis))
            return ablehnen("Bauteil konnte nicht gefunden werden!");
        if (!doc.SetDocument(eingabe.c_str()))
            return ablehnen("Das gespeicherte Bauteil " + pfad +
                            " ist kein lesbares Dokument und kann nicht geöffnet werden.");
    }
    // A document of the old program: it cannot be opened here.
    if (!doc.GetValue("Bauteil.Typ").empty() && !doc.GetValue("Bauteil.Material").empty())
        return ablehnen("Das Bauteil " + name +
                        " stammt aus einer älteren Programmversion und kann nicht geöffnet werden.");
    Bauteilnamen namen;
    GetBauteilNamen(doc, namen);
    const std::string brandfall = doc.FindElementWhere("/mavrost/Zustände/Zustand", "Typ", "Brand") ? "Ein" : "Aus";
    doc.ResetPosition();
    C_INIT& init = C_INIT::Get();
    C_HtmlWndFenster* f = nullptr;
    if (exportModus) {
        f = NeuesFenster("", false);
        f->Exportanfrage = std::move(exportAnfrage);
        OnShowStatusDlg();
        init.AddStatusText("Berechnung läuft!\nEinen Moment bitte. Die Daten werden erzeugt.");
    } else {
        WieGespeichert(bauteil);
        app_.einstellungen.aktivPfad = bauteil.getPath();
        SetzeAktivenPfad(con_, bauteil.getPath(), init);
        f = NeuesFenster(init.GetActivePathText() + "B: " + C_DBPATH::getFile(bauteil.getPath()));
    }
    if (doc.FindElement("/mavrost/Zusatztext")) {
        std::string text = doc.GetElementData();
        for (size_t p; (p = text.find("\r\n")) != std::string::npos;)
            text.replace(p, 2, "&#13;");
        for (size_t p; (p = text.find('\n')) != std::string::npos;)
            text.replace(p, 1, "&#13;");
        doc.ResetPosition();
        doc.FindSetData("/mavrost/Zusatztext", text.c_str(), 8);
    }
    f->CreateBrowser("Oeffnen", doc.GetDocument(), Parameterdokument(app_.einstellungen.verwaltung),
                     exportModus ? std::string() : pfad, namen.statik, namen.nachweis, namen.bauteil, namen.subBauteil,
                     brandfall, exportModus);
    init.statFlag = (init.statFlag & ~kFensterart) | kBauteilfenster;
    app_.pendingOpen.clear();
    if (!exportModus)
        On_DBTree_SetAktiv(bauteil.getPath());
    return 0;
}

std::optional<std::string> GU_CL_APPWND::Bauteildialog(int modus, bool mehrere, const std::string& pfad)
{
    CDlgSaveAs dialog(modus, mehrere ? 1 : 0, mehrere ? 3 : 2, this, con_);
    // A component to store without a proposal is proposed as "Unbenannt".
    dialog.m_strPfad = modus == 1 && pfad.empty() ? "Unbenannt" : pfad;
    if (dialog.DoModal() != 1)
        return std::nullopt;
    return mehrere ? dialog.m_strPfade : dialog.m_strPfad;
}

int GU_CL_APPWND::OnBtlSave(const std::string& dokument, BtlSaveRequest& anfrage)
{
    std::string pfad = anfrage.Pfad;
    Rueckfragen& frage = AktuelleRueckfragen();
    if (pfad.empty() && anfrage.Dialog) {
        std::optional<std::string> gewaehlt = Bauteildialog(1, false, anfrage.Default);
        if (!gewaehlt)
            return 0;
        pfad = *gewaehlt;
        C_DBPATH gewaehlterPfad(con_, pfad);
        if (pfad.find('\\') == std::string::npos && gewaehlterPfad.getProjekt(gewaehlterPfad.PROnr()) == pfad) {
            frage.Meldung("Ein Projekt mit dieser Bezeichnung ist schon vorhanden. ");
            return 0;
        }
        if (gewaehlterPfad.BTLnr() != 0 &&
            frage.Auswahl("Ein Bauteil mit dieser Bezeichnung ist schon vorhanden. Soll er überschrieben werden?",
                          Rueckfragen::Knoepfe::JaNein) != Rueckfragen::kJa)
            return 0;
    }
    if (!anfrage.Dialog)
        pfad = "TestPro\\TestABS\\" + pfad;
    C_DBPATH ziel(con_, pfad);
    const std::string kurz = C_DBPATH::getFile(ziel.getPath());
    XMLParser doc;
    doc.SetDocument(dokument.c_str());
    const int art = GetBauteilTypNr(doc);
    const bool neu = ziel.BTLnr() == 0;
    int32_t nummer = ziel.BTLnr();
    // A path whose project or section the database does not hold would land in the hidden system project.
    const bool ortFehlt = ziel.getPath().find('\\') != std::string::npos && ziel.ABSnr() == 1;
    if (neu && !ortFehlt && PfadZulaessig(ziel.getPath()) &&
        con_.ExecuteSQL("INSERT INTO BTL (ABSnr, PLNnr, BTLkurz, BTLsuch) VALUES (?, 0, ?, ?)", 1,
                        {odbc::Wert::Ganz(ziel.ABSnr()), odbc::Wert::Text(kurz), odbc::Wert::Text(Suchname(kurz))}) ==
            1)
        nummer = C_DBPATH(con_, ziel.getPath()).BTLnr();
    if (nummer == 0 || !con_.SetBauteilXML(nummer, dokument, "")) {
        frage.Meldung("Bauteil konnte nicht gespeichert werden (" + ziel.getPath() + ").");
        return 0;
    }
    ziel.setPath(ziel.getPath());
    WieGespeichert(ziel);
    if (anfrage.Dialog)
        anfrage.Pfad = ziel.getPath();
    C_INIT& init = C_INIT::Get();
    init.bauteil.info[1] &= ~kNichtGespeichert;
    init.bauteil.info[0] = art;
    init.bauteil.BTLkurz = C_INIT::Kuerzen(kurz, C_INIT::kKurz);
    init.bauteil.BTLnr = nummer;
    Bauteilnamen namen;
    GetBauteilNamen(doc, namen);
    con_.SetBauteilInfo(nummer, namen.bauteil, namen.nachweis);
    app_.einstellungen.aktivPfad = ziel.getPath();
    SetzeAktivenPfad(con_, ziel.getPath(), init);
    On_DBTree_SetAktiv(ziel.getPath());
    if (neu)
        On_DBTree_Add(ziel.getDir());
    else
        On_DBTree_UpdateIcon(ziel.getPath());
    C_HtmlWndFenster* f = FindHtmlWnd();
    if (anfrage.Dialog && f)
        f->setWindowTitle(QString::fromLatin1((init.GetActivePathText() + "B: " + kurz).c_str()));
    if (anfrage.Close) {
        BauteilfensterSchliessen();
        AufgeschobenerBefehl();
    }
    return 1;
}

int GU_CL_APPWND::OnBtlSaveAs(const std::string& dokument, BtlSaveRequest& anfrage)
{
    std::optional<std::string> gewaehlt = Bauteildialog(1, false, anfrage.Default);
    if (!gewaehlt)
        return 0;
    C_DBPATH ziel(con_, *gewaehlt);
    if (ziel.BTLnr() != 0 &&
        AktuelleRueckfragen().Auswahl("Ein Bauteil mit dieser Bezeichnung ist schon vorhanden. Soll er überschrieben "
                                      "werden?",
                                      Rueckfragen::Knoepfe::JaNein) != Rueckfragen::kJa)
        return 0;
    BtlSaveRequest satz = anfrage;
    satz.Pfad = ziel.getPath();
    satz.Dialog = true;
    const int ergebnis = OnBtlSave(dokument, satz);
    if (anfrage.Dialog && ergebnis == 1)
        anfrage.Pfad = satz.Pfad;
    return ergebnis;
}

int GU_CL_APPWND::OnBtlLoad(std::string& ziel, const std::string& pfad)
{
    C_DBPATH bauteil(con_, pfad);
    std::string ergebnis;
    con_.GetBauteilXML(bauteil, ziel, ergebnis);
    return 1;
}

int GU_CL_APPWND::OnBtlGlobalParam(const std::string& text)
{
    std::string teile[3];
    const size_t erster = text.find('|');
    if (erster != std::string::npos) {
        teile[0] = text.substr(0, erster);
        const size_t zweiter = text.find('|', erster + 1);
        if (zweiter != std::string::npos) {
            teile[1] = text.substr(erster + 1, zweiter - erster - 1);
            if (text.find('|', zweiter + 1) == std::string::npos)
                teile[2] = text.substr(zweiter + 1);
        }
    }
    const std::string name = teile[0] + "." + teile[1] + "." + teile[2];
    C_HtmlWndFenster* f = NeuesFenster("Globale Parameter");
    f->CreateBrowser("GlobalParam", "", Katalogdateien::LoadGlobalParamFile(platform::GetDataFolder(), name), name, "",
                     "", "", "", "Aus", false);
    C_INIT::Get().statFlag &= ~kFensterart;
    return 0;
}

int GU_CL_APPWND::OnGlobalParamSave(const std::string& dokument, BtlSaveRequest& anfrage)
{
    std::string name = anfrage.Pfad;
    for (char& c : name)
        if (c == '|')
            c = '.';
    // The page names the file: it stays a plain name in the program's own folder.
    if (!CheckText(name) || name.find_first_not_of('.') == std::string::npos) {
        AktuelleRueckfragen().Meldung("Der Parametersatz \"" + anfrage.Pfad + "\" kann nicht gespeichert werden.");
        return 0;
    }
    XMLParser doc;
    const bool gespeichert =
        doc.SetDocument(dokument.c_str()) && doc.Save((platform::GetDataFolder() / (name + ".xml")).c_str());
    if (!gespeichert)
        AktuelleRueckfragen().Meldung("Der Parametersatz \"" + anfrage.Pfad + "\" kann nicht gespeichert werden.");
    GlobalParamPosten();
    return gespeichert ? 1 : 0;
}

void GU_CL_APPWND::ExportOeffnen(const std::string& dokument, std::unique_ptr<CSyncObj> anfrage)
{
    OnBtlOpen(dokument, std::move(anfrage));
}
