// The check entries written into the component document before the checks
// run: one per check definition at every member, position side, node and
// foundation state of the definition's norm; member entries are numbered by NW_ID.
#pragma once

#include <string>

class XMLParser;

// Returns the number of places that received entries (a state without
// checks still gets its empty wrapper and counts).
int AddStructNachweise(XMLParser& dokument);

// alle holds every entry of the state, ohneEndverankerung all but the end anchorages.
int AddStructNachweisStaebe(XMLParser& dokument, const std::string& zustand, const std::string& ohneEndverankerung,
                            const std::string& alle, const std::string& norm);
int AddStructNachweisKnoten(XMLParser& dokument, const std::string& zustand, const std::string& nachweis,
                            const std::string& norm);
int AddStructNachweisGrundbau(XMLParser& dokument, const std::string& zustand, const std::string& nachweis,
                              const std::string& norm);

// The entry text of one check in a member or position state.
std::string NachweisEintrag(const std::string& nachweis);
// Every NW_ID='00000000' of the document numbered from 0, right-aligned in 8 places, in place: the
// document keeps its length and is not parsed again.
void NachweiseNummerieren(XMLParser& dokument);
