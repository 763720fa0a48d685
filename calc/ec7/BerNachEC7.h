// The foundation and retaining-wall check. It owns its input record and the
// foundation model the partial checks compute on; a clone owns deep copies
// of both and shares what is read once per run (the settlement tables, the
// messages written).
#pragma once

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/ec7/GrundbauDaten.h"
#include "calc/ec7/GrundbauModell.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

class XMLParser;

class BerNachEC7 : public BerNachweis {
public:
    BerNachEC7();
    BerNachEC7(const BerNachEC7& other);
    ~BerNachEC7() override;

    BerNachweis* Clone() const override;
    Ttext Name() const override;
    // The model from the input record; run on a fresh or freshly assigned model.
    void Vorbereitung();

    // The input of the walk's level pass stands at; switches on the partial checks the
    // Nachweise of input ask for in the state kind read.
    void FromXML(XMLParser& input, XMLParser& pass) override;
    // The input of the statics model of a retaining wall at pass's position, with the
    // supplement loads of the completion "Erddruck" from eingabe.
    void FromXMLSTM(XMLParser& eingabe, XMLParser& pass);
    // The permanent and total rows of the combination Daten.Kombination for the result type typ.
    void FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ) override;
    // The terrain and wall loads of the slope-failure result typ of the combination.
    void FromXMLGelbr(XMLParser& input, XMLParser& pass, Ttext typ) override;

    // The preparation, the resultants and the switched-on partial checks. Input the check
    // cannot compute with, or a check that fails, gives a Fehler naming the state, the entry and
    // the combination, and 1000 in the tables of the switched-on checks: the walk goes on.
    void Calc() override;
    // The result tables of the switched-on checks of the state kind.
    Tabellentext ToXML() override;
    // The utilisations of those tables as written, every table switched on.
    std::vector<Tabellenausnutzung> Ausnutzungen() const override;
    // ToXML inserted before the element the document stands at.
    void PosAusgabe(XMLParser& ziel) override;
    void SetAlleTeilnachweise(int stufe) override;
    void SetTeilnachweis(int stufe, Ttext& name) override;
    void ClearTeilnachweise();

    // The earth-pressure services of the completion step "Erddruck".
    // quelle holds the Ergänzung input; ziel receives one Lasten per combination type.
    void Ber_LastenErddruck(XMLParser& quelle, XMLParser& ziel);
    // Base-pressure loads of the retaining wall per combination; the answer is the first Fehler.
    Ttext Ber_STM_Bodenpressung(XMLParser& eingabe, XMLParser& statik, XMLParser& arbeit);
    // The base pressure of one result's rows as line loads on the toe "S2" and heel "S3".
    Ttext Ber_STM_Fundamentbelastung(XMLParser& statik, StuetzmauerModell wand, std::vector<GrundbauLast> zeilen,
                                     GrundbauModell modell);
    // Slope-failure loads (ErgGelbr) of each combination into W.
    int tmpGelaendebr(XMLParser& D, XMLParser& W);

    GrundbauDaten Daten;
    GrundbauModell Modell;
    // The partial checks switched on ("Sohldruck", "Gleiten", ...); once on, on for good.
    std::set<std::string> Gruppenschalter;
    // Why this instance has no results; empty when it computed.
    std::string Fehlertext;
    // Where the settlement tables are read from.
    std::filesystem::path Datenordner;
    // The run searches the foundation's dimensions (the run control has EC7 selection data).
    bool Suche = false;

private:
    // The text and rows of ToXML; without the statics' base pressures (mitStatik false) the rows alone.
    Tabellentext Ergebnisse(bool mitStatik = true) const;
    // Writes the Fehler once per run; one for the analysis does not end a search.
    void Melden(const std::string& text, bool fuerAnalyse = false) const;
    std::shared_ptr<std::set<std::string>> gemeldet_ = std::make_shared<std::set<std::string>>();
};
