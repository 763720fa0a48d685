// The page commands on the request's key "Aufg": each answers the page with its operation's text in place of
// the request's data text.
#pragma once

#include <memory>
#include <string>

class CSyncObj;

// "addDetailstufen", "Material", "GetAlleMatWerte", "UpdateTempFop" (answered with the data text) and
// "ErzeugeAusgabe" (with its "Pfad"; the answer is empty or the Fehler); false, with the request unanswered, for any
// other command and for a "Material" kind none of the table's.
bool DispatchAufgabe(std::unique_ptr<CSyncObj> anfrage, const std::string& parameter);
