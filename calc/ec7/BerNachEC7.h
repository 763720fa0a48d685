// The foundation and retaining-wall check. It owns its input record and the
// foundation model the partial checks compute on; a clone owns deep copies
// of both.
#pragma once

#include "calc/checkbase/BerNachweis.h"
#include "calc/ec7/GrundbauDaten.h"
#include "calc/ec7/GrundbauModell.h"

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

    // The input of the statics model of a retaining wall at pass's position, with the
    // supplement loads of the completion "Erddruck" from eingabe.
    void FromXMLSTM(XMLParser& eingabe, XMLParser& pass);
    // The permanent and total rows of the combination Daten.Kombination for the result type typ.
    void FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ) override;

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
};
