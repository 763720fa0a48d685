#include "app/print/FopHelfer.h"

#include "platform/Daten.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Debian's FOP and the libraries its launcher puts on the class path.
constexpr const char* kJavaOrdner = "/usr/share/java/";
constexpr const char* kFopBibliotheken[] =
    {"fop.jar",      "batik-all.jar",   "commons-io.jar", "commons-logging.jar", "xmlgraphics-commons.jar",
     "fontbox2.jar", "xml-apis-ext.jar"};
// A document of a few hundred pages takes seconds; a helper silent for this long is taken as hung.
constexpr int kAntwortZeitMs = 300000;

std::string JavaProgramm()
{
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        const std::string java = std::string(home) + "/bin/java";
        if (access(java.c_str(), X_OK) == 0)
            return java;
    }
    const char* pfad = std::getenv("PATH");
    std::string rest = pfad ? pfad : "/usr/bin:/bin";
    for (std::size_t von = 0; von <= rest.size();) {
        const std::size_t bis = std::min(rest.find(':', von), rest.size());
        const std::string java = rest.substr(von, bis - von) + "/java";
        if (bis > von && access(java.c_str(), X_OK) == 0)
            return java;
        von = bis + 1;
    }
    return {};
}

}  // namespace

std::string FopKlassenpfad()
{
    std::string pfad = (platform::DatenOrdner().parent_path() / "mavrost-fop").string();
    for (const char* jar : kFopBibliotheken)
        pfad += std::string(":") + kJavaOrdner + jar;
    return pfad;
}

FopHelfer::~FopHelfer()
{
    Unload();
}

std::string FopHelfer::Starten()
{
    const std::string java = JavaProgramm();
    if (java.empty())
        return "Java ist nicht installiert (Debian-Paket default-jre-headless)";
    if (access((std::string(kJavaOrdner) + "fop.jar").c_str(), R_OK) != 0)
        return "Apache FOP ist nicht installiert (Debian-Paket fop)";
    const std::filesystem::path klasse = platform::DatenOrdner().parent_path() / "mavrost-fop" / "FopStarter.class";
    if (!std::filesystem::exists(klasse))
        return "der FOP-Hilfsprozess fehlt: " + klasse.string();

    int paar[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
        return std::string("kein Kanal zum FOP-Hilfsprozess: ") + std::strerror(errno);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, paar[1], 0);
    posix_spawn_file_actions_adddup2(&aktionen, paar[1], 1);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    const std::string klassenpfad = FopKlassenpfad();
    std::vector<std::string> argumente = {java,
                                          "-Xmx256M",
                                          "-XX:+UseSerialGC",
                                          "-XX:TieredStopAtLevel=1",
                                          "-Djava.awt.headless=true",
                                          "-Dorg.apache.commons.logging.Log=org.apache.commons.logging.impl.NoOpLog",
                                          "-cp",
                                          klassenpfad,
                                          "FopStarter"};
    std::vector<char*> argv;
    for (std::string& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int fehler = posix_spawn(&pid_, java.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(paar[1]);
    if (fehler != 0) {
        close(paar[0]);
        pid_ = -1;
        return "Java kann nicht gestartet werden: " + std::string(std::strerror(fehler));
    }
    fd_ = paar[0];
    return {};
}

std::string FopHelfer::Befehl(const std::string& zeile)
{
    if (!Laeuft())
        if (std::string fehler = Starten(); !fehler.empty())
            return fehler;
    const std::string text = zeile + "\n";
    for (std::size_t geschrieben = 0; geschrieben < text.size();) {
        const ssize_t n = send(fd_, text.data() + geschrieben, text.size() - geschrieben, MSG_NOSIGNAL);
        if (n <= 0) {
            Unload();
            return "der FOP-Hilfsprozess nimmt keine Befehle an";
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    std::string antwort;
    for (;;) {
        pollfd p {fd_, POLLIN, 0};
        if (poll(&p, 1, kAntwortZeitMs) <= 0) {
            Unload();
            return "der FOP-Hilfsprozess antwortet nicht";
        }
        char puffer[4096];
        const ssize_t n = recv(fd_, puffer, sizeof puffer, 0);
        if (n <= 0) {
            Unload();
            return "der FOP-Hilfsprozess hat sich beendet";
        }
        antwort.append(puffer, static_cast<std::size_t>(n));
        if (const std::size_t ende = antwort.find('\n'); ende != std::string::npos) {
            antwort.resize(ende);
            return antwort == "ok" ? std::string() : antwort;
        }
    }
}

namespace {

// A path travels in a tab-separated line: it may hold neither.
bool Tragbar(const std::string& pfad)
{
    return pfad.find_first_of("\t\n\r") == std::string::npos;
}

}  // namespace

std::string FopHelfer::LoadXsl(const std::string& xsl, const std::string& cfg, const std::string& arbeitsordner)
{
    if (!Tragbar(xsl) || !Tragbar(cfg) || !Tragbar(arbeitsordner))
        return "ein Pfad mit Tabulator oder Zeilenumbruch";
    return Befehl("loadXSL\t" + xsl + "\t" + cfg + "\t" + arbeitsordner);
}

std::string FopHelfer::Start(const std::string& xml, const std::string& out, const std::string& err)
{
    if (!Tragbar(xml) || !Tragbar(out) || !Tragbar(err))
        return "ein Pfad mit Tabulator oder Zeilenumbruch";
    return Befehl("start\t" + xml + "\t" + out + "\t" + err);
}

void FopHelfer::Unload()
{
    if (fd_ >= 0) {
        send(fd_, "exit\n", 5, MSG_NOSIGNAL);
        close(fd_);
        fd_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        // The helper ends on exit or on the closed channel; a hung one is stopped.
        for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            usleep(20000);
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
}
