// The reinforced-concrete check. Every copy holds the complete input of one
// check at one place of a component and, after its calculation, the results
// of that place; a copy shares nothing with its source but the run's
// indexes of the document and the cross-section, which is never changed once read,
// and the design record, the punching rows, the concrete and the bars, until one of
// the two changes them.
#pragma once

#include "calc/checkbase/BerNachweis.h"
#include "calc/common/Gemeinsam.h"
#include "calc/common/NachBedarf.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/Durchstanzzeilen.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Stabdaten.h"
#include "calc/ec2/EC2Stabuebertrag.h"
#include "calc/ec2/EC2Teilnachweise.h"
#include "calc/ec2/Schwergewichtsmauerdaten.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstEC2.h"

#include <memory>
#include <vector>

struct EC2Verzeichnis;

class BerNachEC2 : public BerNachweis {
public:
    BerNachEC2() = default;
    BerNachEC2(const BerNachEC2& other) = default;
    BerNachEC2& operator=(const BerNachEC2& other) = default;
    ~BerNachEC2() override;

    BerNachweis* Clone() const override;
    Ttext Name() const override;

    // Result names, switch words and the result text: the tables of its result groups with their
    // utilisations.
    Tabellentext ToXML() override;
    virtual Tabellentext Ergebnistabellen();
    void PosAusgabe(XMLParser& ziel) override;
    // The utilisations of every table as the writers give them with every switch on: no document is
    // built and no text read for them.
    std::vector<Tabellenausnutzung> Ausnutzungen() const override;
    // A copy of the same result set of the same entry (WieBerechnet) has its model's rows and names, and so has
    // another copy of it, while the member steps leave it alike.
    bool ZeilenWie(const BerNachweis& vorige) const override;
    void SetAlleTeilnachweise(int stufe) override;
    void SetTeilnachweis(int stufe, Ttext& name) override;
    void ClearTeilnachweise();
    // Every switch word of the check with its table name.
    virtual void Schalterworte(const Wortbesuch& besuch);
    // The main record's switch words as the evaluation reads and sets them. While the record is shared the
    // instance sets words of its own, which go into the record when it writes: switching a table costs the
    // words, not a copy of the record.
    const EC2Bemessung::Schaltertafel& Hauptschalter() const;
    EC2Bemessung::Schaltertafel& HauptschalterAendern();
    std::vector<Ttext> Gruppennamen(Ttext& name) override;
    ErgebnisMap Ergebnisnamen() override;
    bool GleicheErgebnisnamen(const BerNachweis& vorige) const override;
    ErgebnisMap GueltigeErgebnisnamen() override;
    Ttext NamensZusatz(const Ttext& name) override;
    void NamensZusatzAnhaengen(std::string& ziel, const Ttext& name) override;
    // After all checks of a run: the demands of the results into the arrangement, and the detailing
    // rules the arrangement breaks.
    void Auswertung(XMLParser& pass, XMLParser& input) override;
    void Regeln(XMLParser& pass) override;
    // The steps across a member's instances after the calculation, and its flange checks after
    // the evaluation.
    void NachBerechnung(Ergebnisliste& liste) override;
    void NachAuswertung(Ergebnisliste& liste, const std::vector<Detailstufe>& stufen) override;
    // The text of one result group; empty for a group without a writer.
    Tabellentext GruppenToXML(const char* gruppe);
    // What PosAusgabe writes: the older punching group where that ran, else the result groups.
    virtual Tabellentext Ausgabetext();

    // The T-beam flange check between two sections: moments (kNm) and lever arms (cm) at both, the
    // length considered, the change of the longitudinal force and the section range. Plattenbalken
    // fills the flange record; GurtNachweis also computes it and passes the T1 switches on.
    virtual void Plattenbalken(double Mx, double Mx2, double zx, double zx2, double dx, double dFd, double xVon,
                               double xBis);
    void GurtNachweis(double Mx, double Mx2, double zx, double zx2, double dx, double dFd, double xVon, double xBis);

    // Reading, dispatch through the table of partial checks, and the partial checks.
    void FromXML(XMLParser& input, XMLParser& pass) override;
    void FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ) override;
    // Every kind reads its forces into Stab alone, from the entry and the set's kind: a set of the same kind, or
    // any set where the kind reads the whole combination, gives vorbild's.
    bool SchnittgroessenWie(const BerNachweis& vorbild) override;
    void Calc() override;
    // A copy of vorbild's calculated state under this instance's entry and result set, where the kind's forces
    // are those of vorbild's: the same result set, or a kind that reads the whole combination whatever the set;
    // vorbild of another entry (one alike at the same place) needs the same combination, direction and extreme.
    bool WieBerechnet(const BerNachweis& vorbild) override;
    void ArbeitFreigeben() override;
    virtual void Vorbereitung();
    virtual void BiegeSchub(int modus);
    virtual void GebtaugKurzzeit(int modus);
    virtual void GebtaugLangzeit(int modus);
    virtual void Geometrie();
    virtual std::vector<DstDaten>& UebernehmeDstDaten();
    // Punching by the older, national method over the punching rows; elongated columns and strip
    // foundations get the line-shear check of a row, and the group its text.
    void Durchstanzen_old();
    void Linienschub(DstDaten& zeile);
    Tabellentext DurchstanzenAltToXML();
    // The gravity wall turned into its frame, then the one stability check.
    virtual void Schwergewichtsmauer(void (Schwergewichtsmauerdaten::*nachweis)());
    virtual void DreheStab();
    virtual void Endverankerung();
    virtual void Auflagerung();
    void Konsole();
    // Punching after EN 1992 and its result group.
    void Durchstanzen();
    Tabellentext DurchstanzenToXML();
    // The outline of the slab opening's sector and of the slab edges at the column.
    Tabellentext GrafikPlattendurchbruch();

    // The run is a selection pass.
    bool Wahlmodus = false;
    B1992::Adapter Stab;
    // The section at this place, with the tables T1 to T4_01. A copy that takes its model's calculation
    // (WieBerechnet) keeps the model's record, and an instance not yet calculated its prototype's.
    Gemeinsam<EC2Bemessung> Bemessung {EC2Bemessung {}};
    // The check's own punching rows, with the tables T30 to T41.
    Durchstanzzeilen DstZeilen;
    // The second direction of the older punching method: T42 to T44; made by that method only.
    NachBedarf<EC2Bemessung> Bemessung2;
    // The records of the kinds most instances never calculate (a gravity wall, an end anchorage, a T-beam's
    // flange, a corbel, punching after EN 1992 with T57_1 to T57_9): made by their calculation only. An
    // instance without one never wrote its tables, so its switch words are not visited.
    NachBedarf<Schwergewichtsmauerdaten> Mauer;
    NachBedarf<Endverankerungsdaten> Verankerung;
    NachBedarf<Gurtdaten> Gurt;
    NachBedarf<Konsolenbemessung> Konsolendaten;
    NachBedarf<DstEC2> DurchstanzEN;
    // Shared by the copies; the member steps give the few instances they change values of their own.
    Gemeinsam<EC2Stabuebertrag> Uebertrag;

protected:
    // The document indexes of the run over pass: made by the first level that reads, shared by its
    // copies.
    EC2Verzeichnis& Verzeichnis(XMLParser& pass);

private:
    // The calculated instance this one is a copy of for ZeilenWie; a copy of this object is none's.
    struct Zeilenvorbild {
        Zeilenvorbild() = default;
        Zeilenvorbild(const Zeilenvorbild&) { }
        Zeilenvorbild& operator=(const Zeilenvorbild&)
        {
            Von = nullptr;
            return *this;
        }
        const BerNachEC2* Von = nullptr;
    };
    Zeilenvorbild zeilenvorbild_;
    // The words of its own into the record, which is this instance's own from here on.
    void SchalterEinsetzen();
    // The instance's own main switch words while its record is shared (none: the record's).
    Gemeinsam<EC2Bemessung::Schaltertafel> eigeneSchalter_;
    std::shared_ptr<EC2Verzeichnis> verzeichnis_;
    const XMLParser* verzeichnisDokument_ = nullptr;
};
