// The input reference of a component document and its run control (docs/eingabe.md), written from the tables the
// input check takes its rules from, so that the two cannot disagree.
#pragma once

#include <string>

// The reference as Markdown, in the documents' ISO-8859-1.
std::string Eingabereferenz();
