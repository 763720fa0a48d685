// The walks of the check stage over nodes, members and foundations.
#pragma once

class XMLParser;

void KnotenNachweise(XMLParser& input, XMLParser& pass);
// Catches the kernel exceptions of the checks and writes their Fehler to cout.
void StabNachweise(XMLParser& input, XMLParser& pass);
void NachweiseGrundbau(XMLParser& input, XMLParser& pass);
