#include "app/shell/desktop/CDlgSaveAs.h"

#include "app/database/BuildDbTreeXML.h"
#include "app/database/C_DBPATH.h"
#include "app/html/Anfrageparameter.h"
#include "app/html/Bezeichnungspruefung.h"
#include "app/html/Rueckfragen.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPfadRolle = Qt::UserRole;
constexpr int kBauteilRolle = Qt::UserRole + 1;

QString L(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

// Characters beyond ISO-8859-1 become "?", which no designation may hold.
std::string Latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

}  // namespace

CDlgSaveAs::CDlgSaveAs(int modus, int checkboxen, int auswahlmodus, QWidget* parent, C_DBCON& con)
    : QDialog(parent), con_(con), modus_(modus), checkboxen_(checkboxen), auswahlmodus_(auswahlmodus)
{
    setWindowTitle(modus_ == 1 ? QStringLiteral("Speichern unter") : L("Öffnen"));
    resize(500, 560);
    auto* anordnung = new QVBoxLayout(this);
    baum_ = new QTreeWidget(this);
    baum_->setHeaderHidden(true);
    anordnung->addWidget(baum_);
    if (auswahlmodus_ != 3) {
        anordnung->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this));
        bezeichnung_ = new QLineEdit(this);
        anordnung->addWidget(bezeichnung_);
        // A component chosen in the tree proposes its name.
        QObject::connect(baum_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (item && item->data(0, kBauteilRolle).toBool())
                bezeichnung_->setText(item->text(0));
        });
    }
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* ok =
        knoepfe->addButton(modus_ == 1 ? QStringLiteral("Speichern") : L("Öffnen"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { OkGeklickt(); });
    anordnung->addWidget(knoepfe);
}

int CDlgSaveAs::DoModal()
{
    const std::string name = C_DBPATH::getFile(m_strPfad);
    // In a test run the script answers as the user would press OK, each answer judged as the user's.
    Rueckfragen& r = AktuelleRueckfragen();
    const std::string titel = Latin1(windowTitle());
    if (std::optional<std::string> antwort = r.Bauteilwahl(titel, name)) {
        for (; antwort && !antwort->empty(); antwort = r.Bauteilwahl(titel, name))
            if (Bestaetigen(GetUrlParam(*antwort, "Pfade"), GetUrlParam(*antwort, "Pfad"),
                            GetUrlParam(*antwort, "Bezeichnung")))
                return 1;
        return 2;
    }
    baum_->clear();
    Fuellen(nullptr, "PRO", "", "");
    if (bezeichnung_)
        bezeichnung_->setText(L(name));
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CDlgSaveAs::Fuellen(QTreeWidgetItem* oben, const std::string& ebene, const std::string& parent,
                         const std::string& grandparent)
{
    XMLMavr doc;
    BuildDbTreeXML(doc, {}, ebene, parent, grandparent, m_strPfad, con_);
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Datenbank"))
        return;
    const auto eintrag = [&](const char* kurz) {
        auto* item = oben ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(baum_);
        const bool bauteil = doc.GetTagName() == "Bauteil";
        item->setText(0, L(doc.GetAttribute(kurz)));
        item->setData(0, kPfadRolle, L(doc.GetAttribute("Pfad")));
        item->setData(0, kBauteilRolle, bauteil);
        if (bauteil && checkboxen_)
            item->setCheckState(0, Qt::Unchecked);
        if (doc.GetAttribute("Aktiv") == "Ein") {
            baum_->setCurrentItem(item);
            for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
                p->setExpanded(true);
        }
        return item;
    };
    doc.IntoElement();
    while (doc.FindElement()) {
        const std::string art = doc.GetTagName();
        if (art == "Projekte") {
            doc.IntoElement();
            while (doc.FindElement("Projekt")) {
                const std::string kurz = doc.GetAttribute("PROkurz");
                Fuellen(eintrag("PROkurz"), "ABS", kurz, "");
            }
            doc.OutOfElement();
        } else if (art == "Abschnitt") {
            Fuellen(eintrag("ABSkurz"), "BTL", doc.GetAttribute("ABSkurz"), parent);
        } else if (art == "Bauteil") {
            eintrag("BTLkurz");
        }
    }
}

void CDlgSaveAs::OkGeklickt()
{
    std::string pfade;
    for (QTreeWidgetItemIterator it(baum_, QTreeWidgetItemIterator::Checked); *it; ++it) {
        if (!pfade.empty())
            pfade += '+';
        pfade += Latin1((*it)->data(0, kPfadRolle).toString());
    }
    const QTreeWidgetItem* gewaehlt = baum_->currentItem();
    const std::string pfad = gewaehlt ? Latin1(gewaehlt->data(0, kPfadRolle).toString()) : std::string();
    if (Bestaetigen(pfade, pfad, bezeichnung_ ? Latin1(bezeichnung_->text()) : std::string()))
        accept();
}

bool CDlgSaveAs::Bestaetigen(const std::string& pfade, const std::string& pfad, const std::string& bezeichnung)
{
    m_strPfad = bezeichnung;
    if (!pfade.empty()) {
        m_strPfade = pfade;
        return true;
    }
    C_DBPATH ort(con_, pfad);
    Rueckfragen& r = AktuelleRueckfragen();
    if (m_strPfad.empty()) {
        r.Meldung("Bitte Kurzbezeichnung angeben!");
        return false;
    }
    m_strPfad.erase(0, std::min(m_strPfad.find_first_not_of(' '), m_strPfad.size()));
    // Blanks only would store a component without a name.
    if (m_strPfad.empty()) {
        r.Meldung("Bitte Kurzbezeichnung angeben!");
        return false;
    }
    if (!CheckText(m_strPfad)) {
        r.Meldung(kBezeichnungUnzulaessig);
        return false;
    }
    m_strBezeichnung = m_strPfad;
    // The section of the chosen node; components outside projects have none.
    ort.setNr(ort.PROnr(), ort.ABSnr(), 0);
    m_strPfad = ort.PROnr() == 1 ? m_strBezeichnung : ort.getPath() + m_strBezeichnung;
    return true;
}
