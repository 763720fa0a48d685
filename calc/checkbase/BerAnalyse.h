// The analysis of a search: decides after a pass whether the search ends.
#pragma once

class XMLParser;

class BerAnalyse {
public:
    virtual ~BerAnalyse() = default;
    virtual void Analyse(XMLParser& input, XMLParser& pass);
    // Called when no utilisation exceeds 1; true lets the search end.
    virtual bool SetWahlkriterien(XMLParser& input, XMLParser& pass);

    void AnalyseAusfuehren(XMLParser& input, XMLParser& pass);
};
