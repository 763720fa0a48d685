// The parameters of a page request: URL-encoded key=value pairs joined by "&", and lists inside a value.
#pragma once

#include <string>
#include <vector>

// The URL-decoded value of the key ("" when absent); keys compare decoded.
std::string GetUrlParam(const std::string& anfrage, const std::string& schluessel);
// That value split at the separator as SplitAtSeparator does, each piece decoded afterwards: "+" can separate
// (it decodes to a blank), and an encoded separator stays inside its piece.
std::vector<std::string> GetUrlParamList(const std::string& anfrage, const std::string& schluessel, char trenner);
// Every key of the request, decoded, in order.
std::vector<std::string> UrlParamNamen(const std::string& anfrage);
// Splits at every separator; empty pieces between separators are dropped, and
// a text without the separator is one piece, even when it is empty.
void SplitAtSeparator(const std::string& text, char trenner, std::vector<std::string>& teile);
