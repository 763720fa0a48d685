#include "app/shell/desktop/C_HtmlWndFenster.h"

#include "app/html/DispatchAufgabe.h"
#include "app/html/Rueckfragen.h"
#include "app/print/ErzeugePdf.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/GU_CL_APPWND.h"
#include "app/shell/desktop/Nachrichten.h"

#include <QCloseEvent>
#include <QWebEngineView>

#include <cassert>

namespace {

int naechsteKennung = 1;

}  // namespace

C_HtmlWndFenster::C_HtmlWndFenster(GU_CL_APPWND& rahmen, Berechnungsauftraege& auftraege, const int& schriftgroesse)
    : rahmen_(rahmen),
      warteschlange_(auftraege),
      schriftgroesse_(schriftgroesse),
      flaeche_(new QWidget),
      kennung_(naechsteKennung++)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(flaeche_);
}

C_HtmlWndFenster::~C_HtmlWndFenster()
{
    // Nothing of another thread reaches the pages from now on; requests still held go unanswered.
    if (eingabe_)
        eingabe_->Trennen();
    if (worker_)
        worker_->Trennen();
    WartendeWorkeraufrufe.clear();
    Exportanfrage.reset();
}

void C_HtmlWndFenster::CreateBrowser(const std::string& mode, const std::string& dokument, const std::string& parameter,
                                     const std::string& extra, const std::string& statik, const std::string& nachweis,
                                     const std::string& bauteil, const std::string& subBauteil,
                                     const std::string& brandfall, bool exportFenster)
{
    const std::vector<std::string> seitenparameter {statik,     nachweis,  bauteil,
                                                    subBauteil, brandfall, dokument,
                                                    parameter,  extra,     exportFenster ? "true" : "false"};
    eingabe_ = std::make_unique<c_cefHtmlNachrichten>(Seitenbrowser::Art::MitAnsicht, flaeche_, schriftgroesse_);
    eingabe_->startfunktion = mode;
    eingabe_->parameter = seitenparameter;
    eingabe_->bauteilname = bauteil;
    worker_ = std::make_unique<c_cefHtmlNachrichten>(Seitenbrowser::Art::OhneAnsicht, nullptr, schriftgroesse_);
    worker_->startfunktion = "Init";
    worker_->parameter = seitenparameter;
    worker_->bauteilname = bauteil;
    OnGuiReady();
    eingabe_->Laden(SeitenDatei("Eingabe/Start.htm"));
    worker_->Laden(SeitenDatei("Eingabe/Worker.htm"));
    // FOP holds this kind's stylesheet before the user asks for a document, made ready beside the window's
    // start; a fault shows when a document is made.
    if (!exportFenster)
        Anwendungsdruck().BauteilartVorbereiten(statik, nachweis, bauteil);
}

void C_HtmlWndFenster::ReloadWorker(const std::string& startfunktion, const std::array<std::string, 5>& parameter,
                                    std::unique_ptr<CSyncObj> anfrage)
{
    if (!worker_)
        return;  // dropped: no worker page to answer it
    worker_->startfunktion = startfunktion;
    worker_->parameter.insert(worker_->parameter.end(), parameter.begin(), parameter.end());
    worker_->SetGuiReady(false);
    worker_->wartend = std::move(anfrage);
    worker_->Laden(SeitenDatei("Eingabe/Worker.htm"));
}

void C_HtmlWndFenster::SchliessenPosten()
{
    GU_CL_APPWND::Posten(nachricht::kCommand, befehl::kDateiSchliessen, kennung_);
}

void C_HtmlWndFenster::OnClose()
{
    switch (AktuelleRueckfragen().Auswahl("Änderungen Speichern?", Rueckfragen::Knoepfe::JaNeinAbbrechen)) {
    case Rueckfragen::kJa:
        if (eingabe_)
            eingabe_->ExecuteJS("Speichern");
        break;
    case Rueckfragen::kNein:
        if (eingabe_)
            eingabe_->ExecuteJS("Schliessen");
        break;
    default:
        rahmen_.App().pendingOpen.clear();
        rahmen_.App().pendingNew.clear();
        GU_CL_APPWND::Posten(nachricht::kCancelClose);
    }
}

bool C_HtmlWndFenster::OnCommand(int befehl)
{
    switch (befehl) {
    case befehl::kDateiSchliessen:
        if (!geschlossen_) {
            geschlossen_ = true;
            close();
        }
        return true;
    case befehl::kDateiSpeichern:
        if (eingabe_)
            eingabe_->ExecuteJSArgs("Speichern", {"true", "false"});
        return true;
    case befehl::kDateiSpeichernUnter:
        if (eingabe_)
            eingabe_->ExecuteJS("SpeichernUnter");
        return true;
    default:
        return false;
    }
}

void C_HtmlWndFenster::OnQuery(std::unique_ptr<CSyncObj> anfrage)
{
    DispatchAufgabe(std::move(anfrage), this, &rahmen_);
}

void C_HtmlWndFenster::OnGuiReady()
{
    if (eingabe_)
        eingabe_->SetSize(flaeche_->width(), flaeche_->height());
}

bool C_HtmlWndFenster::Gehoert(const c_cefBrowser* client) const
{
    return client != nullptr && (client == eingabe_.get() || client == worker_.get());
}

void C_HtmlWndFenster::closeEvent(QCloseEvent* event)
{
    // Only the close command closes; the close box asks and lets the page decide.
    if (geschlossen_) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    event->ignore();
    OnClose();
}

void C_HtmlWndFenster::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    OnGuiReady();
}
