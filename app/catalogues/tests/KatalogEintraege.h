// The entries of a shipped catalogue as the tests read them: every Mat with the
// chain of groups above it, its values and its two bookkeeping attributes.
#pragma once

#include "app/catalogues/Katalogdokumente.h"
#include "xml/XMLParser.h"

#include <map>
#include <string>
#include <vector>

struct KatalogEintrag {
    // "Bereich EC2", "Sektion Beton", "Liste homogen", "Profil IPE", ... from the top down.
    std::vector<std::string> pfad;
    // Values by child name; an Arbeitslinie's values as "Arbeitslinie.fk_D".
    std::map<std::string, std::string> werte;
    std::string quelle;
    std::string geprueft;

    double Zahl(const std::string& name) const;
    const std::string& Name() const;
    bool Unter(const std::string& stufe) const;
};

// The shipped catalogues, loaded once from the source tree's data folder.
Katalogdokumente& Geliefert();

std::vector<KatalogEintrag> KatalogEintraege(XMLParser& dokument);

// The first entry of that name; a test failure and null when there is none.
const KatalogEintrag* Finden(const std::vector<KatalogEintrag>& eintraege, const std::string& name);

// The names of the aluminium branch's Legierungen, Formen or Zustände (liste, eintrag) by their Nr.
std::map<std::string, std::string> Nummern(const char* liste, const char* eintrag);

// The entries below every group named by the stufen, in catalogue order.
std::vector<KatalogEintrag> EintraegeUnter(const std::vector<KatalogEintrag>& alle,
                                           const std::vector<std::string>& stufen);

// The data of the cursor's element's children by their names.
std::map<std::string, std::string> KindWerte(XMLParser& doc);

// The Eisen entries of the Liste of that Name inside the cursor's Listen element, by their child names.
std::vector<std::map<std::string, std::string>> EisenDerListe(XMLParser& listen, const std::string& liste);
