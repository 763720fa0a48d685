/*
 * Does nothing by default; a derived step overrides Calc with its work.
 */
#include "calc/checkbase/BerNachbearbeitung.h"

BerNachbearbeitung::~BerNachbearbeitung() = default;
void BerNachbearbeitung::Calc(XMLParser&, XMLParser&) { }
