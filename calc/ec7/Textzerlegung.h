// Splitting texts at a delimiter character, as the foundation input and the
// statics read their lists.
#pragma once

#include "kernel/text.h"

#include <string>
#include <vector>

// Appends the pieces between delimiters as a line-by-line read gives them: an
// empty text gives none, a final delimiter no empty piece; inner empty pieces
// stay, nothing is trimmed.
void SplitString(const std::string& text, char trenner, std::vector<std::string>& teile);
void SplitStringToTexts(const std::string& text, char trenner, std::vector<Ttext>& teile);

// Splits at every delimiter and returns the number of pieces appended. With
// leereBehalten every piece stays, a final empty one too (an empty text gives
// one empty piece); without it empty pieces are dropped.
int TokenizeString(const std::string& text, std::vector<std::string>& teile, char trenner, bool leereBehalten);
