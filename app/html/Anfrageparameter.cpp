// The parameters of a page request.
#include "app/html/Anfrageparameter.h"

#include <utility>

namespace {

int Hexziffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" is the byte XX, "+" a blank; a "%" without two hex digits stands as itself.
std::string UrlDecodiert(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Hexziffer(text[i + 1]) >= 0 &&
                   Hexziffer(text[i + 2]) >= 0) {
            out += static_cast<char>(Hexziffer(text[i + 1]) * 16 + Hexziffer(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The pairs of the request in order, keys decoded, values as written; a piece without "=" is a key with an
// empty value.
std::vector<std::pair<std::string, std::string>> Paare(const std::string& anfrage)
{
    std::vector<std::pair<std::string, std::string>> paare;
    std::size_t anfang = 0;
    while (anfang <= anfrage.size()) {
        std::size_t ende = anfrage.find('&', anfang);
        if (ende == std::string::npos)
            ende = anfrage.size();
        const std::string stueck = anfrage.substr(anfang, ende - anfang);
        if (!stueck.empty()) {
            const std::size_t gleich = stueck.find('=');
            paare.emplace_back(UrlDecodiert(stueck.substr(0, gleich)),
                               gleich == std::string::npos ? std::string() : stueck.substr(gleich + 1));
        }
        anfang = ende + 1;
    }
    return paare;
}

}  // namespace

namespace {

std::string Roh(const std::string& anfrage, const std::string& schluessel)
{
    for (auto& [k, v] : Paare(anfrage))
        if (k == schluessel)
            return std::move(v);
    return {};
}

}  // namespace

std::string GetUrlParam(const std::string& anfrage, const std::string& schluessel)
{
    return UrlDecodiert(Roh(anfrage, schluessel));
}

std::vector<std::string> GetUrlParamList(const std::string& anfrage, const std::string& schluessel, char trenner)
{
    std::vector<std::string> teile;
    SplitAtSeparator(Roh(anfrage, schluessel), trenner, teile);
    for (std::string& teil : teile)
        teil = UrlDecodiert(teil);
    return teile;
}

std::vector<std::string> UrlParamNamen(const std::string& anfrage)
{
    std::vector<std::string> namen;
    for (auto& [k, v] : Paare(anfrage))
        namen.push_back(std::move(k));
    return namen;
}

void SplitAtSeparator(const std::string& text, char trenner, std::vector<std::string>& teile)
{
    if (text.find(trenner) == std::string::npos) {
        teile.push_back(text);
        return;
    }
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find(trenner, anfang);
        if (ende == std::string::npos)
            ende = text.size();
        if (ende > anfang)
            teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}
