#include "app/shell/Auftragsdatei.h"

#include "platform/Zeichensatz.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Offen {
    int fd;
    ~Offen()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

const char* Sonderart(mode_t mode)
{
    if (S_ISDIR(mode))
        return "ein Ordner";
    if (S_ISFIFO(mode))
        return "eine FIFO";
    if (S_ISCHR(mode))
        return "ein zeichenorientiertes Gerät";
    if (S_ISBLK(mode))
        return "ein blockorientiertes Gerät";
    if (S_ISSOCK(mode))
        return "ein Socket";
    return "keine reguläre Datei";
}

}  // namespace

bool AuftragLesen(const std::string& pfad, Auftragsdatei& datei, std::string& fehler, const char* bezeichnung)
{
    const std::string auftrag = Latin1NachUtf8(bezeichnung) + " " + pfad;
    const Offen f {::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (f.fd < 0 || ::fstat(f.fd, &datei.info) != 0) {
        fehler = auftrag + Latin1NachUtf8(" kann nicht gelesen werden: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(datei.info.st_mode)) {
        fehler =
            auftrag + Latin1NachUtf8(std::string(" ist ") + Sonderart(datei.info.st_mode) + ", keine lesbare Datei");
        return false;
    }
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(f.fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fehler = auftrag + Latin1NachUtf8(" kann nicht gelesen werden: ") + std::strerror(errno);
            return false;
        }
        if (n == 0)
            break;
        datei.text.append(puffer, static_cast<std::size_t>(n));
    }
    if (datei.text.empty()) {
        fehler = auftrag + " ist leer";
        return false;
    }
    return true;
}
