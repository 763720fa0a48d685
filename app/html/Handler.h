// The program's side of a page's query: "http_post" goes to the owner window as a CSyncObj, the few other
// kinds are carried out here and then declined, as the page expects of them.
#pragma once

#include <functional>
#include <map>
#include <string>

class c_cefBrowser;

// Whether this is a developer build, the only one in which a page's "DevBar" opens the developer tools.
bool Entwicklerbau();

class Handler {
public:
    // entwickler: whether "DevBar" opens the developer tools; the build decides, tests of both paths choose.
    explicit Handler(c_cefBrowser& client, bool entwickler = Entwicklerbau()) : client_(client), entwickler_(entwickler)
    {
    }

    // The request in ISO-8859-1. True when it is handled: the answer arrives later through antwort, on any
    // thread. False when it is declined (after its action): the page then sees the query fail.
    bool OnQuery(const std::string& anfrage, std::function<void(const std::string&)> antwort);

private:
    void SaveFile(const std::string& text, const std::string& pfad, const std::string& endung);

    c_cefBrowser& client_;
    bool entwickler_;
};

// The maker's pages that the "OpenWWWMavr_" requests open, by the word after the prefix ("Anleitung",
// "Download", "Schulung", "Home"). Their addresses are settings: none is built in.
inline constexpr const char* kWebseiten[] = {"Anleitung", "Download", "Schulung", "Home"};
bool IstWebseite(const std::string& wort);
void WebseitenSetzen(std::map<std::string, std::string> adressen);
// The address set for the word; empty when the word is none of the four, is not set, or is not an http or
// https address (nothing else is handed to the desktop's opener).
std::string Webseite(const std::string& wort);
