// The program's side of a page's query: "http_post" goes to the owner window as a CSyncObj, the few other
// kinds are carried out here and then declined, as the page expects of them.
#pragma once

#include <functional>
#include <string>

class c_cefBrowser;

class Handler {
public:
    explicit Handler(c_cefBrowser& client) : client_(client) { }

    // The request in ISO-8859-1. True when it is handled: the answer arrives later through antwort, on any
    // thread. False when it is declined (after its action): the page then sees the query fail.
    bool OnQuery(const std::string& anfrage, std::function<void(const std::string&)> antwort);

private:
    void SaveFile(const std::string& text, const std::string& pfad, const std::string& endung);

    c_cefBrowser& client_;
};

// The addresses of the "OpenWWWMavr_" requests, by the word after the prefix; nullptr for another word.
const char* Webseite(const std::string& wort);
