// The factories of the calculation objects: each tests its keys of the
// run-control document in a fixed order, and the first key found wins.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/BerNachbearbeitung.h"
#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/BerWahl.h"
#include "calc/statics/BerStatik.h"

#include <memory>
#include <string_view>

class XMLParser;

// Keeps a statics system already in the slot; false when no key names one.
bool BerStatikCreate(std::unique_ptr<BerStatik>& slot, XMLParser& doc);
std::unique_ptr<BerNachweis> BerNachweisCreate(XMLParser& doc);
// The check of a standard by its name ("EC7"); null for a name the factory does not know.
std::unique_ptr<BerNachweis> BerNachweisNamens(std::string_view name);
// One further check under its Nachweise name, tried after the standards'
// keys: how a check that is not yet one of the standards is run (the tests'
// own). A null erzeuge removes it.
void NachweisHinzufuegen(const char* name, BerNachweis* (*erzeuge)());
std::unique_ptr<BerNachbearbeitung> BerNachbearbeitungCreate(XMLParser& doc);
std::unique_ptr<BerWahl> BerWahlCreate(XMLParser& doc);
// Never null: without a known standard the plain analysis.
std::unique_ptr<BerAnalyse> BerAnalyseCreate(XMLParser& doc);
// The check for the position the document stands at: a socket check for
// "Köcher" positions of a plain EC2 check, else the check's own Clone.
std::unique_ptr<BerNachweis> CloneFuerPosition(XMLParser& doc, const BerNachweis& nachweis);
// The same where the element's Nachweise attribute is read already (a result set's, with its others).
std::unique_ptr<BerNachweis> CloneFuerPosition(std::string_view nachweise, const BerNachweis& nachweis);
// The same for the last use of nachweis: the instance itself, where no other class is asked for.
std::unique_ptr<BerNachweis> NimmFuerPosition(std::string_view nachweise, std::unique_ptr<BerNachweis> nachweis);
