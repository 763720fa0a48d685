// Load-case lists from the short form of the load cases ("Lastfall"): one LF
// per combination of the first state.
#pragma once

#include <string>
#include <vector>

class ArbeitsXML;
class XMLParser;

struct LastfallFaktor {
    std::string Name;
    std::string WirkungsArt;
    double Gamma = 0;
    double Psi2 = 0;
    bool erledigt = false;
};

class ergLastfall {
public:
    virtual ~ergLastfall() = default;
    virtual void Read(XMLParser& doc);
    virtual void Write(XMLParser& doc);
    void Ergaenze(XMLParser& doc);

private:
    std::vector<LastfallFaktor> lasten_;
    bool lastwechsel_ = false;
};

// Runs ergLastfall on the working document when the run's document asks for it.
void ErgaenzeLastfall(ArbeitsXML& arbeit, XMLParser& ablauf);
