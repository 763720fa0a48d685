#include "calc/pipeline/BerNachbearbeitung.h"

BerNachbearbeitung::~BerNachbearbeitung() = default;
void BerNachbearbeitung::Calc(XMLParser&, XMLParser&) { }
