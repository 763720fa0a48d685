// Entity encoding and decoding of element data and attribute values, and
// the locale-free number readers for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mavrost::xml {

void AppendUtf8(std::string& out, uint32_t codePoint);

// UTF-8 text as ISO-8859-1 bytes into out. The answer is empty, or names
// the first character outside ISO-8859-1 or the first broken sequence with
// its line and column, in German; out is then incomplete.
std::string Utf8ToLatin1(std::string_view text, std::string& out);
// Where a text that is valid UTF-8 has its first character beyond ASCII;
// npos when it has none or is not UTF-8.
size_t FirstUtf8Sequence(std::string_view text);
// Whether the text opens with an XML declaration naming UTF-8.
bool DeclaresUtf8(std::string_view text);

// Numeric references become one ISO-8859-1 byte up to 0xFF (utf8: UTF-8 up
// to U+10FFFF); a reference beyond that stays as written.
std::string DecodeEntities(std::string_view text, bool utf8);
// flags: CMarkupSTL::EncodeKeepReferences, CMarkupSTL::EncodeQuotes.
std::string EncodeEntities(std::string_view text, int flags);
// EncodeEntities of text appended to out.
void AppendEncoded(std::string& out, std::string_view text, int flags);

}  // namespace mavrost::xml

// The one escape of a text written into a document: & < > ' " become
// references, so the text stands unchanged in either quote or as data.
std::string Kodiert(std::string_view text);
// The same for a C text; null reads as empty.
std::string Kodiert(const char* text);
// Kodiert of text appended to ziel.
void KodiertAnhaengen(std::string& ziel, std::string_view text);
// Whether Kodiert changes the text.
bool Maskiert(std::string_view text);

// The plain number conversion: leading white space skipped, the longest valid
// prefix taken, 0 without one; a decimal comma ends the number ("2,5" is 2).
double TextToNumber(std::string_view text);
// The leading integer of the text the same way; 0 without one or out of range.
int TextToInt(std::string_view text);
// The one reader of a number that a document states: white space around
// it, a sign, digits with one decimal point or comma ("1,5" is 1.5), an
// exponent. Nothing when the text is anything else: empty, "nan", "inf",
// "0x10", a number followed by other text.
std::optional<double> DocumentNumber(std::string_view text);
// The first "," reads as ".", so "2,5" is 2.5; a text without a number is 0.
double TextToDouble(const std::string& text);
// Whether the leading integer of the text is not 0.
bool TextToBool(const std::string& text);
