// Small steps of the EC2 input readers over the component document.
#pragma once

#include <string>

class XMLParser;

namespace ec2doc {

// Steps into the first child of that name from the first child on; false when there is none.
bool Hinein(XMLParser& doc, const char* name);
// The data of the first child of that name from the first child on (C-locale
// conversion); 0 when absent.
double KindZahl(XMLParser& doc, const char* name);
// The same as an integer.
int KindGanzzahl(XMLParser& doc, const char* name);
// The data of the first child of that name; "" when absent.
std::string KindText(XMLParser& doc, const char* name);
// The element of that name from the first child on; the value is unchanged when absent.
void KindZahlFalls(XMLParser& doc, const char* name, double& wert);
// The same with the decimal comma accepted.
void KindWertFalls(XMLParser& doc, const char* name, double& wert);

// The data of "block/name" (of the first block from the first child on), decimal
// comma accepted; unchanged when absent or not a number. WertWo takes the first
// `name` whose attribute has the value.
void WertIn(XMLParser& doc, const char* block, const char* name, double& ziel);
void WertWo(XMLParser& doc, const char* block, const char* name, const char* attribut, const char* wert, double& ziel);

}  // namespace ec2doc
