// The stage boundary: every kind of failure a stage can raise becomes its Fehler text, the streams are left as the run
// needs them, and the next pass runs.
#include "calc/checkbase/BerBuffer.h"
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/common/NichtVerfuegbar.h"
#include "calc/pipeline/Stufen.h"
#include "kernel/console.h"
#include "kernel/seh.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// A statics system that writes a line to each stream and then fails as told.
class Scheitern : public BerStatik {
public:
    explicit Scheitern(std::function<void()> wurf) : wurf_(std::move(wurf)) { }
    Ttext TypeName() const override { return "Scheitern"; }
    void FromXML(XMLParser&, XMLParser&) override
    {
        cout << "<Teil/>";
        clog << "<Spur/>";
        wurf_();
    }
    void Berechnung(LFErgebnisse&) override { }

private:
    std::function<void()> wurf_;
};

std::string Text(const Ttext& t)
{
    return std::string(static_cast<const char*>(t), t.Length());
}

struct Fall {
    const char* was;
    SehText texte;  // null: through the statics stage
    std::function<void()> wurf;
    const char* fehler;
};

}  // namespace

TEST(StufenGrenze, EveryFailureBecomesItsFehlerAndTheNextPassRuns)
{
    const Fall faelle[] = {
        {"statics, missing section", nullptr, [] { throw SEH_TYPE {3}; }, "Schnittstellenfehler!"},
        {"statics, other code", nullptr, [] { throw SEH_TYPE {7}; }, "Abbruch in der Statik (Code 7)."},
        {"statics, thread end", nullptr, [] { throw SEH_EXIT {3}; }, "Schnittstellenfehler!"},
        {"statics, not available", nullptr, [] { throw NichtVerfuegbar("Das System"); },
         "Das System ist nicht verfügbar."},
        {"check, code 1", NachweisFehler, [] { throw SEH_TYPE {SEH_MISSING}; }, "Abbruch im Nachweis!"},
        {"check, other code", NachweisFehler, [] { throw SEH_TYPE {2}; }, "Syntax Error!"},
        {"check, thread end", NachweisFehler, [] { throw SEH_EXIT {1}; }, "Abbruch im Nachweis!"},
        {"stage, kernel code", StufenFehler, [] { throw SEH_TYPE {5}; }, "Abbruch der Berechnung (Code 5)."},
        {"stage, exception", StufenFehler, [] { throw std::runtime_error("Stab <S1> & 'x'"); }, "Stab <S1> & 'x'"},
        {"stage, memory", StufenFehler, [] { throw std::bad_alloc(); },
         "Der Speicher reicht für die Berechnung nicht aus."},
        {"stage, unknown throw", StufenFehler, [] { throw 42; }, "Unbekannter Fehler in der Berechnung."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The run owns clog for all its passes.
        BerBuffer lauf;
        clog.Attach(lauf);
        XMLParser ablauf;
        XMLParser pass;
        Ttext text;
        if (f.texte)
            text = StufeAusfuehren(f.texte, [&] {
                cout << "<Teil/>";
                clog << "<Spur/>";
                f.wurf();
            });
        else
            text = RunStatik(ablauf, pass, "", std::make_unique<Scheitern>(f.wurf));
        // What the stage wrote before it failed is kept, its Fehler follows.
        EXPECT_EQ(Text(text), "<Teil/>" + FehlerElement(f.fehler));
        // cout is off the stage's buffer, which is gone; clog is still the run's.
        EXPECT_EQ(cout.put("x", 1), 0u);
        EXPECT_EQ(clog.put("<Danach/>", 9), 9u);
        const std::string log = Text(lauf.Text());
        EXPECT_NE(log.find("<Spur/>"), std::string::npos) << log;
        EXPECT_EQ(log.substr(log.size() - 9), "<Danach/>");
        if (!f.texte) {
            EXPECT_NE(log.find("</Statik>"), std::string::npos) << log;
        } else {
            // The failure is a record of its own after the stage's text, its message unescaped.
            const Fehlerliste liste = StufeMitFehlern(f.texte, [&] {
                cout << "<Teil/>";
                f.wurf();
            });
            ASSERT_EQ(liste.Anzahl(), 2u);
            EXPECT_TRUE(liste.Eintraege()[0].IstText());
            EXPECT_FALSE(liste.Eintraege()[1].IstText());
            EXPECT_EQ(liste.Eintraege()[1].Text, f.fehler);
        }
        // The next pass's stage collects its own text and nothing of the failed one.
        const Ttext weiter = StufeAusfuehren(StufenFehler, [] { cout << "<Weiter/>"; });
        EXPECT_EQ(Text(weiter), "<Weiter/>");
        clog.Close();
    }
}
