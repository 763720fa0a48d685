#include "app/shell/desktop/Browserdialog.h"

#include "app/browser/Seitenbrowser.h"
#include "app/html/Anfrageparameter.h"
#include "app/html/CSyncObj.h"
#include "platform/MessageQueue.h"
#include "xml/XMLParser.h"

#include <QWebEnginePage>

#include <algorithm>
#include <vector>

namespace {

// The open dialogs, newest last (user-interface thread only).
std::vector<Browserdialog*>& Offene()
{
    static std::vector<Browserdialog*> offene;
    return offene;
}

}  // namespace

Browserdialog::Browserdialog(QWidget* parent, const QString& titel, std::string seite, const XMLParser* start)
    : QDialog(parent), seite_(std::move(seite)), start_(start)
{
    setWindowTitle(titel);
    setSizeGripEnabled(true);
    client_ = std::make_unique<Seitenbrowser>(Seitenbrowser::Art::MitAnsicht, this);
    client_->Fenster = std::this_thread::get_id();
    if (start_)
        QObject::connect(client_->Page(), &QWebEnginePage::loadFinished, this,
                         [this](bool) { client_->ExecuteJSArgs("Init", {start_->GetDocument()}); });
}

Browserdialog::~Browserdialog()
{
    auto& offene = Offene();
    offene.erase(std::remove(offene.begin(), offene.end(), this), offene.end());
}

int Browserdialog::DoModal()
{
    Offene().push_back(this);
    ResizeBrowser();
    client_->Laden(SeitenDatei(seite_));
    const int ergebnis = exec();
    auto& offene = Offene();
    offene.erase(std::remove(offene.begin(), offene.end(), this), offene.end());
    return ergebnis == QDialog::Rejected ? 2 : ergebnis;
}

void Browserdialog::ResizeBrowser()
{
    client_->SetSize(width(), height());
}

void Browserdialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeBrowser();
}

void Browserdialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ResizeBrowser();
}

bool Browserdialog::Verteilen(const platform::Message& m)
{
    if (m.message == kGuiIsReady) {
        for (Browserdialog* d : Offene())
            d->ResizeBrowser();
        return !Offene().empty();
    }
    if (m.message != kSeitenanfrage)
        return false;
    auto* anfrage = reinterpret_cast<CSyncObj*>(m.wParam);
    for (Browserdialog* d : Offene())
        if (anfrage->Browser() == d->client_.get()) {
            d->OnQuery(std::unique_ptr<CSyncObj>(anfrage));
            return true;
        }
    return false;
}

CDlgDatenbank::CDlgDatenbank(QWidget* parent) : Browserdialog(parent, "Datenbank", "Eingabe/noDB.htm")
{
    // 487 x 353 dialog units of the classic dialog font, about 730 x 575 pixels.
    resize(730, 575);
}

void CDlgDatenbank::OnQuery(std::unique_ptr<CSyncObj> anfrage)
{
    const std::string aufgabe = GetUrlParam(anfrage->Params(), "Aufg");
    if (aufgabe == "DB_Neu")
        done(3007);
    else if (aufgabe == "DB_Alt")
        done(3008);
}
