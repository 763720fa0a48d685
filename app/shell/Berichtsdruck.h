// The printed document of mavrost-run --pdf: the target checked before the run, the PDF written after it.
#pragma once

#include <string>

// False with the reason (UTF-8) when the PDF cannot be written there: a folder, a missing or read-only folder.
bool PdfZielPruefen(const std::string& pdf, std::string& fehler);

// Writes the result document as a PDF with the shipped head and foot. Empty, or the Fehler (UTF-8).
std::string BerichtDrucken(const std::string& ergebnis, const std::string& pdf);
