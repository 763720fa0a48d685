// The punching data of a column or load area.
#pragma once

class XMLParser;

class DstDaten {
public:
    // Selects and lays out the punching reinforcement.
    void BewVerlegung(XMLParser& pass, XMLParser& ablauf);
};
