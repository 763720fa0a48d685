// The walks of the check stage over nodes, members and foundations.
#pragma once

class Detailstufenstruktur;
class XMLParser;
class StatikZahlen;

// With zahlen, the walks take the statics results of the Zustand elements from there where they were kept. The
// walks of one stage share their detail levels in stufen.
void KnotenNachweise(XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen, StatikZahlen* zahlen = nullptr);
// Catches the kernel exceptions of the checks and writes their Fehler to cout.
void StabNachweise(XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen, StatikZahlen* zahlen = nullptr);
void NachweiseGrundbau(XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen);
