/*
 * Reads tabulated minimum widths and axis distances for fire design from an XML file and looks
 * values up in them. Nested readers move the document's one cursor from exposure to duration to
 * load level to row, and each leaves its element again before its caller looks for the next
 * sibling. The table has to be filled through Lesen or LesenAus before Waehle can pick a duration.
 * LastNiveau then reduces that duration to the rows of one load level, in which the remaining
 * functions interpolate or count. Failed reads and selections come back as error texts, not as
 * exceptions thrown here.
 */
#include "calc/ec2/Brandtabelle.h"

#include "calc/ec2/EC2Toleranz.h"
#include "platform/Daten.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <cstring>

namespace {

constexpr const char* tabellenDatei = "DatenBank\\Tabelle Brandfall EC2.xml";

double Zahl(const XMLParser& doc, const char* name)
{
    return TextToDouble(doc.GetAttribute(name));
}

std::vector<BrandWert> LeseWerte(XMLParser& doc)
{
    std::vector<BrandWert> werte;
    doc.IntoElement();
    while (doc.FindElement("Wert"))
        werte.push_back({Zahl(doc, "bmin"), Zahl(doc, "amin"), TextToInt(doc.GetAttribute("Anz"))});
    doc.OutOfElement();
    return werte;
}

std::vector<BrandLastNiveau> LeseLastNiveaus(XMLParser& doc)
{
    std::vector<BrandLastNiveau> niveaus;
    doc.IntoElement();
    while (doc.FindElement("MindestMass")) {
        // Read before LeseWerte moves the cursor into the children of this element.
        const double my = Zahl(doc, "My");
        niveaus.push_back({LeseWerte(doc), my});
    }
    doc.OutOfElement();
    return niveaus;
}

std::vector<BrandDauer> LeseDauern(XMLParser& doc)
{
    std::vector<BrandDauer> dauern;
    doc.IntoElement();
    while (doc.FindElement("BrandWerte")) {
        BrandDauer dauer;
        dauer.Zeit = Zahl(doc, "Zeit");
        dauer.LastNiveaus = LeseLastNiveaus(doc);
        dauern.push_back(std::move(dauer));
    }
    doc.OutOfElement();
    return dauern;
}

// Appends the exposures of one table; false when the file has none of the name.
bool LeseTabelle(XMLParser& doc, const char* typ, std::vector<BrandBeanspruchung>& ziel)
{
    // Beams read two tables from one document, so each search starts again from the top.
    doc.ResetPosition();
    if (!doc.FindElementWhere("/mavrost/Tabelle", "Typ", typ))
        return false;
    doc.IntoElement();
    while (doc.FindElement("BrandBeanspruchung")) {
        BrandBeanspruchung beanspruchung;
        beanspruchung.Seite = doc.GetAttribute("Seite").c_str();
        beanspruchung.Dauern = LeseDauern(doc);
        ziel.push_back(std::move(beanspruchung));
    }
    doc.OutOfElement();
    return true;
}

// t is not clamped; the callers bracket their value between two neighbours first, which keeps it
// between 0 and 1.
double Interpoliert(double von, double bis, double t)
{
    return von + (bis - von) * t;
}

}  // namespace

Ttext BrandTabellenTyp(const char* bauteil)
{
    const std::string art = bauteil;
    if (art == "Schnittkraft-Stütze")
        return "Stütze";
    if (art == "Träger" || art == "Schnittkraft" || art == "Konsole")
        return "Balken";
    if (art == "Torvaxe" || art == "Schnittkraft-Platte")
        return "Platte";
    return bauteil;
}

std::string BrandTabelle::Lesen(const char* bauteil, const std::filesystem::path& datenOrdner)
{
    // Cleared before the file is looked for, so a failed read leaves no rows of an earlier member
    // kind.
    Beanspruchungen.clear();
    const platform::DatenDatei datei = datenOrdner.empty() ? platform::DatenDateiFinden(tabellenDatei)
                                                           : platform::DatenDateiIn(datenOrdner, tabellenDatei);
    if (!datei.fehler.empty())
        return datei.fehler;
    XMLParser doc;
    if (!doc.Load(datei.pfad.c_str()))
        return "Die Brandtabelle '" + datei.pfad.string() + "' ist nicht lesbar: " + doc.GetError();
    return LesenAus(doc, bauteil);
}

std::string BrandTabelle::LesenAus(XMLParser& doc, const char* bauteil)
{
    Beanspruchungen.clear();
    const Ttext typ = BrandTabellenTyp(bauteil);
    bool gefunden = LeseTabelle(doc, typ, Beanspruchungen);
    // Beams also take the slab rows, for their flanges.
    if (typ == "Balken")
        gefunden = LeseTabelle(doc, "Platte", Beanspruchungen) || gefunden;
    // For beams one of the two tables is enough. The slab table is read first in the expression
    // above, so its rows are appended even when beam rows were found.
    if (!gefunden)
        return std::string("Die Brandtabelle enthält keine Werte für das Bauteil '") + bauteil + "'.";
    return {};
}

BrandAuswahl BrandTabelle::Waehle(const char* seite, double zeit) const
{
    bool seiteGefunden = false;
    // A beam may hold the same exposure twice, its own rows ahead of the slab rows; if the first
    // has no duration long enough, the search goes on to the second. Within an exposure the first
    // match in stored order wins: 75 minutes among 60, 90, 120 selects 90.
    for (const BrandBeanspruchung& beanspruchung : Beanspruchungen) {
        if (beanspruchung.Seite != seite)
            continue;
        seiteGefunden = true;
        for (const BrandDauer& dauer : beanspruchung.Dauern)
            if (dauer.Zeit >= zeit)
                return {dauer, {}};
    }
    if (!seiteGefunden)
        return {{}, std::string("Die Brandtabelle enthält keine Werte für die Brandbeanspruchung '") + seite + "'."};
    return {{},
            "Die Feuerwiderstandsdauer von " + std::to_string(static_cast<int>(std::lround(zeit))) +
                " Minuten liegt über den Werten der Brandtabelle für '" + seite + "'."};
}

BrandLastNiveau BrandTabelle::LastNiveau(const std::vector<BrandLastNiveau>& niveaus, double my)
{
    size_t i = 0;
    while (i < niveaus.size() && my > niveaus[i].My)
        ++i;
    if (i == niveaus.size())
        return {};
    const BrandLastNiveau& oben = niveaus[i];
    // At or below the first level that level applies unchanged; there is no extrapolation.
    if (i == 0 || std::abs(oben.My - my) < EC2Tol::brandLastNiveau)
        return oben;
    std::vector<BrandWert> unten = niveaus[i - 1].Werte;
    // A lower level with fewer rows repeats its first row once.
    if (!unten.empty() && unten.size() < oben.Werte.size())
        unten.push_back(unten.front());
    // my lies above the lower level and not above the upper one, so the divisor is positive.
    // Levels 0.2 and 0.5 with my = 0.35 give t = 0.5.
    const double t = (my - niveaus[i - 1].My) / (oben.My - niveaus[i - 1].My);
    BrandLastNiveau ergebnis;
    for (size_t j = 0; j < unten.size() && j < oben.Werte.size(); ++j)
        ergebnis.Werte.push_back({Interpoliert(unten[j].bmin, oben.Werte[j].bmin, t),
                                  Interpoliert(unten[j].amin, oben.Werte[j].amin, t), oben.Werte[j].Anz});
    return ergebnis;
}

// Expects rows with rising bmin and holds the edge values outside them. Between the rows 150/40
// and 200/30 a width of 175 gives 35.
double BrandTabelle::AminZuB(const std::vector<BrandWert>& werte, double b)
{
    if (werte.empty())
        return 0;
    size_t i = 0;
    while (i < werte.size() && b > werte[i].bmin)
        ++i;
    if (i == 0)
        return werte.front().amin;
    if (i == werte.size())
        return werte.back().amin;
    const BrandWert& u = werte[i - 1];
    const BrandWert& o = werte[i];
    return Interpoliert(u.amin, o.amin, (b - u.bmin) / (o.bmin - u.bmin));
}

// The mirror of AminZuB: the loop passes rows whose amin is still above a. With rows 150/40 and
// 200/30, a = 35 gives 175.
double BrandTabelle::BminZuA(const std::vector<BrandWert>& werte, double a)
{
    if (werte.empty())
        return 0;
    size_t i = 0;
    while (i < werte.size() && a < werte[i].amin)
        ++i;
    if (i == 0)
        return werte.front().bmin;
    if (i == werte.size())
        return werte.back().bmin;
    const BrandWert& u = werte[i - 1];
    const BrandWert& o = werte[i];
    return Interpoliert(u.bmin, o.bmin, (a - u.amin) / (o.amin - u.amin));
}

int BrandTabelle::Anzahl(const std::vector<BrandWert>& werte, double b, double a)
{
    if (werte.empty())
        return 0;
    for (const BrandWert& wert : werte)
        if (b >= wert.bmin && a >= wert.amin)
            return wert.Anz;
    // No row is satisfied: the count of the last row stands in.
    return werte.back().Anz;
}
