// Edits of the reinforcement arrangement the reinforcement pages ask for: copying an item as a
// further layer, deleting an item, removing the selection parameters.
#pragma once

class ArbeitsXML;
class XMLParser;

// anfrage stands on the Ergänzung element whose Name child names the item.
void copyBew(ArbeitsXML& pass, XMLParser anfrage);
// The deleted item's required area goes to the item its Bezug names, else to the item one
// layer lower in its group.
void delBew(ArbeitsXML& pass, XMLParser anfrage);
// Removes the first WahlParam of every Bewehrung of the arrangement; always false.
bool WahlParamLoeschen(ArbeitsXML& pass);
