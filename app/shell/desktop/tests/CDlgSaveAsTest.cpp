// The component dialog: its OK judges the designation and joins it to the chosen node's section, its tree shows
// the database with the current component chosen, check boxes collect several components, and a test's script
// answers it as the user would, each answer judged alike.
#include "app/shell/desktop/CDlgSaveAs.h"
#include "app/database/tests/Testdatenbank.h"
#include "app/html/Bezeichnungspruefung.h"
#include "app/shell/desktop/tests/Hauptfensterhilfen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The user answers the dialog: no script.
struct Benutzer : Testfragen {
    std::optional<std::string> Bauteilwahl(const std::string&, const std::string&) override { return std::nullopt; }
};

struct Bauteildialog : ::testing::Test {
    Testdatenbank db;
    Benutzer fragen;

    Bauteildialog()
    {
        db.Verbinden();
        db.Projekt(5, "P1");
        db.Abschnitt(7, 5, "A1");
        db.Abschnitt(8, 5, "A2");
        db.Bauteil(9, 7, "B");
        db.Bauteil(10, 7, "C");
        db.Bauteil(11, 1, "Frei");
        RueckfragenSetzen(&fragen);
    }
    ~Bauteildialog() override { RueckfragenSetzen(nullptr); }

    // Runs the dialog while the action works in it as the user would.
    int Modal(CDlgSaveAs& d, const std::function<void(CDlgSaveAs&)>& handlung)
    {
        QTimer::singleShot(0, &d, [&] { handlung(d); });
        return d.DoModal();
    }
    static QTreeWidgetItem* Knoten(CDlgSaveAs& d, const QString& pfad)
    {
        for (QTreeWidgetItemIterator it(d.Baum()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == pfad)
                return *it;
        return nullptr;
    }
    static void Ok(CDlgSaveAs& d)
    {
        for (QPushButton* k : d.findChildren<QPushButton*>())
            if (k->isDefault())
                k->click();
    }
};

}  // namespace

TEST_F(Bauteildialog, TheOkJudgesTheDesignationAndJoinsItToTheChosenNodesSection)
{
    const struct {
        const char* pfade;
        const char* pfad;
        const char* bezeichnung;
        bool endet;
        const char* ergebnis;  // the path text afterwards
        const char* meldung;
    } faelle[] = {
        {"", "P1\\A1", "  Träger 1", true, "P1\\A1\\Träger 1", nullptr},
        {"", "P1\\A1\\B", "B", true, "P1\\A1\\B", nullptr},  // a component's node: its section
        {"", "p1\\a2", "T", true, "P1\\A2\\T", nullptr},  // found without case, named as stored
        {"", "", "Frei", true, "Frei", nullptr},  // outside projects: the designation alone
        {"", "P1\\A1", "", false, "", "Bitte Kurzbezeichnung angeben!"},
        // Blanks only would store a component without a name.
        {"", "P1\\A1", "   ", false, "", "Bitte Kurzbezeichnung angeben!"},
        {"", "P1\\A1", "T:1", false, "T:1", kBezeichnungUnzulaessig},
        {"", "P1\\A1", "T1.", false, "T1.", kBezeichnungUnzulaessig},
        // Checked components end it unchecked.
        {"P1\\A1\\B+P1\\A1\\C", "", "x:y", true, "x:y", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.pfad) + " [" + f.bezeichnung + "]");
        fragen.meldungen.clear();
        CDlgSaveAs d(1, 0, 2, nullptr, db.con);
        EXPECT_EQ(d.Bestaetigen(f.pfade, f.pfad, f.bezeichnung), f.endet);
        EXPECT_EQ(d.m_strPfad, f.ergebnis);
        EXPECT_EQ(d.m_strPfade, f.pfade);
        EXPECT_EQ(fragen.meldungen, f.meldung ? std::vector<std::string> {f.meldung} : std::vector<std::string> {});
    }
    CDlgSaveAs speichern(1, 0, 2, nullptr, db.con);
    speichern.Bestaetigen("", "P1\\A1", "  T 2");
    EXPECT_EQ(speichern.m_strBezeichnung, "T 2");
    EXPECT_EQ(speichern.windowTitle(), "Speichern unter");
    EXPECT_EQ(CDlgSaveAs(0, 0, 2, nullptr, db.con).windowTitle(), QString::fromLatin1("Öffnen"));
}

TEST_F(Bauteildialog, TheTreeShowsTheDatabaseWithTheCurrentComponentChosenAndOkTakesTheNode)
{
    CDlgSaveAs d(1, 0, 2, nullptr, db.con);
    d.m_strPfad = "P1\\A1\\B";
    const int ergebnis = Modal(d, [](CDlgSaveAs& d) {
        QStringList oben;
        for (int i = 0; i < d.Baum()->topLevelItemCount(); ++i)
            oben << d.Baum()->topLevelItem(i)->text(0);
        EXPECT_EQ(oben, (QStringList {"P1", "Frei"}));
        ASSERT_NE(d.Baum()->currentItem(), nullptr);
        EXPECT_EQ(d.Baum()->currentItem()->data(0, Qt::UserRole).toString(), "P1\\A1\\B");
        EXPECT_EQ(d.Bezeichnungszeile()->text(), "B");
        EXPECT_EQ(Knoten(d, "P1\\A2")->childCount(), 0);
        // Another section, a new name: stored there.
        d.Baum()->setCurrentItem(Knoten(d, "P1\\A2"));
        d.Bezeichnungszeile()->setText("T2");
        Ok(d);
    });
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(d.m_strPfad, "P1\\A2\\T2");

    // Cancelled, and an OK that is refused keeps the dialog open.
    CDlgSaveAs abgebrochen(1, 0, 2, nullptr, db.con);
    EXPECT_EQ(Modal(abgebrochen,
                    [](CDlgSaveAs& d) {
                        d.Bezeichnungszeile()->setText("a/b");
                        Ok(d);
                        EXPECT_TRUE(d.isVisible());
                        d.reject();
                    }),
              2);
    EXPECT_EQ(fragen.meldungen, std::vector<std::string> {kBezeichnungUnzulaessig});
}

TEST_F(Bauteildialog, CheckBoxesCollectSeveralComponentsWithoutADesignation)
{
    CDlgSaveAs d(0, 1, 3, nullptr, db.con);
    EXPECT_EQ(d.Bezeichnungszeile(), nullptr);
    const int ergebnis = Modal(d, [](CDlgSaveAs& d) {
        Knoten(d, "P1\\A1\\B")->setCheckState(0, Qt::Checked);
        Knoten(d, "Frei")->setCheckState(0, Qt::Checked);
        EXPECT_EQ(Knoten(d, "P1\\A1")->data(0, Qt::CheckStateRole), QVariant());  // sections carry no box
        Ok(d);
    });
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(d.m_strPfade, "P1\\A1\\B+Frei");
}

TEST_F(Bauteildialog, AScriptAnswersItAsTheUserWouldUntilItsAnswersAreUsedUp)
{
    Testfragen skript;
    RueckfragenSetzen(&skript);
    skript.bauteilwahl = {"Pfad=P1%5CA1&Bezeichnung=", "Pfad=P1%5CA1&Bezeichnung=%20T3"};
    CDlgSaveAs d(1, 0, 2, nullptr, db.con);
    d.m_strPfad = "P1\\A1\\B";
    EXPECT_EQ(d.DoModal(), 1);
    EXPECT_EQ(d.m_strPfad, "P1\\A1\\T3");
    EXPECT_EQ(skript.meldungen, std::vector<std::string> {"Bitte Kurzbezeichnung angeben!"});
    EXPECT_EQ(skript.fragen, (std::vector<std::string> {"Speichern unter [B]", "Speichern unter [B]"}));
    EXPECT_EQ(CDlgSaveAs(1, 0, 2, nullptr, db.con).DoModal(), 2);
}
