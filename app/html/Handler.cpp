#include "app/html/Handler.h"

#include "app/html/Anfrageparameter.h"
#include "app/html/CSyncObj.h"
#include "app/html/Rueckfragen.h"
#include "platform/Dateien.h"
#include "platform/MessageQueue.h"
#include "platform/Prozesse.h"
#include "platform/Zeichensatz.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

bool Entwicklerbau()
{
#ifdef MAVROST_ENTWICKLER
    return true;
#else
    return false;
#endif
}

namespace {

std::mutex webseitenLock;
std::map<std::string, std::string> webseiten;

}  // namespace

bool IstWebseite(const std::string& wort)
{
    return std::find(std::begin(kWebseiten), std::end(kWebseiten), wort) != std::end(kWebseiten);
}

void WebseitenSetzen(std::map<std::string, std::string> adressen)
{
    std::lock_guard lock(webseitenLock);
    webseiten = std::move(adressen);
}

std::string Webseite(const std::string& wort)
{
    if (!IstWebseite(wort))
        return {};
    std::lock_guard lock(webseitenLock);
    const auto it = webseiten.find(wort);
    if (it == webseiten.end())
        return {};
    const std::string& adresse = it->second;
    const bool web = adresse.rfind("https://", 0) == 0 || adresse.rfind("http://", 0) == 0;
    return web && adresse.find_first_of(" \t\r\n") == std::string::npos ? adresse : std::string();
}

bool Handler::OnQuery(const std::string& anfrage, std::function<void(const std::string&)> antwort)
{
    const std::vector<std::string> f = AnfrageFelder(anfrage);
    const std::string& art = f[0];
    if (art == "http_post") {
        if (f.size() < 2)
            return false;
        auto objekt = std::make_unique<CSyncObj>(&client_, f.size() > 2 ? f[2] : std::string(), std::move(antwort));
        objekt->Params() = f[1];
        if (platform::PostThreadMessage(client_.Fenster, kSeitenanfrage, reinterpret_cast<std::uintptr_t>(objekt.get()),
                                        0))
            objekt.release();  // the window owns it now
        return true;
    }
    if (art == "DevBar") {
        // "Extern" and "Worker" come with the remote-debugging server's page list; without a debugging port
        // the tools open inside the program all the same.
        const bool mitListe = f.size() > 1 && (f[1] == "Extern" || f[1] == "Worker");
        if (entwickler_ && f.size() > (mitListe ? 2 : 1))
            client_.ShowDevTools();
    } else if (art.rfind("OpenWWWMavr_", 0) == 0) {
        const std::string wort = art.substr(std::strlen("OpenWWWMavr_"));
        if (const std::string adresse = Webseite(wort); !adresse.empty())
            platform::ShellOpen(adresse);
        else if (IstWebseite(wort))
            AktuelleRueckfragen().Meldung("Für die Seite \"" + wort +
                                          "\" ist keine Internetadresse eingestellt (Einstellung Web/" + wort + ").");
    } else if (art == "SaveFile") {
        SaveFile(f.size() > 1 ? f[1] : "", f.size() > 2 ? f[2] : "", f.size() > 3 ? f[3] : "");
    } else if (art == "GuiIsReady") {
        client_.SetGuiReady(true);
        client_.OnGuiIsReady();
        platform::PostThreadMessage(client_.Fenster, kGuiIsReady, 0, 0);
    }
    return false;
}

// A page names the file it writes only in a test run, inside the test folder; otherwise the user chooses it.
void Handler::SaveFile(const std::string& text, const std::string& pfad, const std::string& endung)
{
    std::filesystem::path ziel = Latin1NachUtf8(pfad);
    if (!platform::LiegtIn(ziel, Testordner()))
        ziel = AktuelleRueckfragen().Speichern(endung);
    if (!ziel.empty())
        InDateiSchreiben(ziel, text);
}
