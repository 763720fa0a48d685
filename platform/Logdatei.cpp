#include "platform/Logdatei.h"

#include "platform/Ordner.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

    constexpr std::string_view kWurzelAuf = "<mavrost>";
    constexpr std::string_view kWurzelZu = "</mavrost>";

    bool AllesSchreiben(int fd, std::string_view text, off_t at)
    {
        while (!text.empty()) {
            const ssize_t n = ::pwrite(fd, text.data(), text.size(), at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            text.remove_prefix(static_cast<size_t>(n));
            at += n;
        }
        return true;
    }

    struct Datei {
        int fd;
        ~Datei()
        {
            if (fd >= 0)
                ::close(fd);  // also releases the lock
        }
    };

}  // namespace

bool LogSatzAnhaengen(const std::filesystem::path& datei, std::string_view satz)
{
    const Datei d {::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    if (d.fd < 0)
        return false;
    while (::flock(d.fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    struct stat info { };
    if (::fstat(d.fd, &info) != 0)
        return false;
    // The record goes in front of the closing root tag; a file without one
    // (new, or left open by an older program) is closed after the record.
    off_t at = info.st_size;
    std::string text;
    if (at == 0) {
        text = kWurzelAuf;
    } else if (at >= static_cast<off_t>(kWurzelZu.size())) {
        std::string ende(kWurzelZu.size(), '\0');
        const off_t von = at - static_cast<off_t>(kWurzelZu.size());
        if (::pread(d.fd, ende.data(), ende.size(), von) == static_cast<ssize_t>(ende.size()) && ende == kWurzelZu)
            at = von;
    }
    text.append(satz);
    text.append(kWurzelZu);
    return AllesSchreiben(d.fd, text, at);
}

namespace {

    std::mutex sammlerSperre;
    std::string* sammlerZiel = nullptr;

}  // namespace

void RunLogSammeln(std::string* sammler)
{
    std::lock_guard<std::mutex> sperre(sammlerSperre);
    sammlerZiel = sammler;
}

void RunLogAnhaengen(std::string_view satz)
{
    {
        std::lock_guard<std::mutex> sperre(sammlerSperre);
        if (sammlerZiel) {
            sammlerZiel->append(satz);
            return;
        }
    }
    const std::filesystem::path ordner = ZustandsOrdner();
    if (!ordner.empty() && LogSatzAnhaengen(ordner / "Logfile.xml", satz))
        return;
    static std::atomic<bool> gesagt {false};
    if (!gesagt.exchange(true))
        std::fputs("mavrost: the state folder cannot be written; no log is kept\n", stderr);
}

}  // namespace platform
