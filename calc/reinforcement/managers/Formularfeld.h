// Reading the value fields of a returned form. Every number is read as the documents' numbers
// are ("3,5" is 3.5, " 7" is 7, "+5" is 5), so a decimal comma from the page never cuts a value
// short; a field that holds no finite number is an error naming it, not a silent 0.
#pragma once

#include "kernel/text.h"

#include <optional>
#include <string>

class CMarkupSTL;

// The data of the child of that tag of the current parent, searched from its first child, so the
// order of the fields does not matter; nothing when the form lacks the field.
std::optional<std::string> FeldText(CMarkupSTL& doc, const char* feld);
// A missing field reads as 0; one that holds no number throws BewManFehler naming it.
double FeldZahl(CMarkupSTL& doc, const char* feld);
// The text of the field; "" when it is missing.
Ttext FeldWort(CMarkupSTL& doc, const char* feld);
// Enters the area at the absolute path; false, and the navigator reset, when the form lacks it.
bool BereichBetreten(CMarkupSTL& doc, const std::string& pfad);
