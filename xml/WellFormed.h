// Whether a text is well-formed XML: one strict pass, stricter than the
// document engine, which parses much that XML does not allow.
#pragma once

#include <string>
#include <string_view>

namespace mavrost::xml {

// The first fault as "Zeile L, Spalte C: …" in German, naming the elements
// involved: a malformed start or end tag (an attribute without "=" or
// quotes, an attribute twice, a raw "<" in a value, a tag not closed), end
// tags that do not match, an element left open, an undefined entity
// reference, a control character, "--" in a comment, "]]>" in text, text or
// a second element outside the root. Empty when the text is well-formed; the
// engine then parses it without an error.
std::string WellFormednessFault(std::string_view text);

}  // namespace mavrost::xml
