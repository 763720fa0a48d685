#include "app/shell/desktop/Statusdialoge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kIdOk = 1, kIdCancel = 2;

}  // namespace

void Zeichnen()
{
    // Only layout and paint: a page request waiting on the thread's queue stays there until the work is done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

int CHListBox::AddString(const std::string& text)
{
    addItem(Latin1(text));
    // The text in the list's font and three border widths, as the list needs to show it whole.
    const int breite = fontMetrics().horizontalAdvance(Latin1(text)) + 3 * frameWidth();
    breiteste_ = std::max(breiteste_, breite);
    return count() - 1;
}

CDlgMavrStatus::CDlgMavrStatus(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Statusdialog");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Status:", this));
    status_ = new QLabel(this);
    layout->addWidget(status_);
    layout->addWidget(new QLabel("Meldungen:", this));
    liste_ = new CHListBox(this);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(liste_);
    ok_ = new QPushButton("OK", this);
    ok_->setEnabled(false);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, [this] { DestroyDia(); });
}

void CDlgMavrStatus::MainWindowEnabled(bool an)
{
    if (hauptfenster_)
        hauptfenster_->setEnabled(an);
}

int CDlgMavrStatus::CreateDia(QWidget* parent)
{
    hauptfenster_ = parent;
    MainWindowEnabled(false);
    liste_->clear();
    status_->clear();
    ok_->setEnabled(false);
    show();
    offen_ = 1;
    Zeichnen();
    return offen_;
}

int CDlgMavrStatus::DestroyDia()
{
    MainWindowEnabled(true);
    offen_ = 0;
    hide();
    return 1;
}

int CDlgMavrStatus::EndDia()
{
    if (liste_->count() > 0) {
        ok_->setEnabled(true);
        return 0;
    }
    DestroyDia();
    return 1;
}

int CDlgMavrStatus::AddTextStatus(const std::string& text)
{
    status_->setText(Latin1(text));
    Zeichnen();
    return 0;
}

int CDlgMavrStatus::AddTextError(const std::string& text)
{
    for (size_t anfang = 0; anfang <= text.size();) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        if (ende > anfang)
            liste_->AddString(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    if (liste_->count() > 0) {
        liste_->setCurrentRow(liste_->count() - 1);
        liste_->scrollToItem(liste_->currentItem());
    }
    Zeichnen();
    return 0;
}

QString CDlgMavrStatus::StatusText() const
{
    return status_->text();
}

void CDlgMavrStatus::closeEvent(QCloseEvent* event)
{
    MainWindowEnabled(true);
    event->ignore();
}

void CDlgMavrStatus::reject()
{
    MainWindowEnabled(true);
}

CDlgConvertDB::CDlgConvertDB(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Konvertieren der Datenbank");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    layout->addWidget(text_);
    fortschritt_ = new QProgressBar(this);
    layout->addWidget(fortschritt_);
}

int CDlgConvertDB::CreateDia(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags());
    // The range travels as a 16-bit value.
    fortschritt_->setRange(0, m_StepCount & 0xFFFF);
    fortschritt_->setValue(0);
    erstellt_ = true;
    show();
    Zeichnen();
    return 1;
}

int CDlgConvertDB::DestroyDia()
{
    erstellt_ = false;
    hide();
    return 1;
}

int CDlgConvertDB::SetText(const std::string& text)
{
    if (!erstellt_)
        return 0;
    text_->setText(Latin1(text));
    Zeichnen();
    return 1;
}

void CDlgConvertDB::StepIt()
{
    if (erstellt_)
        fortschritt_->setValue(std::min(fortschritt_->value() + 1, fortschritt_->maximum()));
}

QString CDlgConvertDB::Text() const
{
    return text_->text();
}

CDlgConvertInfo::CDlgConvertInfo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Konvertierung");
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setAlignment(Qt::AlignCenter);
    layout->addWidget(text_);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton("OK", QDialogButtonBox::AcceptRole);
    knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { done(kIdOk); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, [this] { done(kIdCancel); });
}

int CDlgConvertInfo::DoModalEx(const std::string& text)
{
    text_->setText(Latin1(text));
    const int ergebnis = exec();
    return ergebnis == kIdOk ? kIdOk : kIdCancel;
}
