#include "platform/Dateisperre.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

    // The first two bytes: what every program of ours locks, whether the file is that long or not.
    struct flock ErsteZweiBytes(short art)
    {
        struct flock bereich { };
        bereich.l_type = art;
        bereich.l_whence = SEEK_SET;
        bereich.l_start = 0;
        bereich.l_len = 2;
        return bereich;
    }

    // Read and write when the user may write the file, for an exclusive lock; else read only, where only a shared
    // lock can be had (it still meets another program's exclusive one).
    int Oeffnen(const std::filesystem::path& datei, short& art)
    {
        int fd = ::open(datei.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        art = F_WRLCK;
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            art = F_RDLCK;
        }
        return fd;
    }

}  // namespace

Dateisperre::Dateisperre(Dateisperre&& other) noexcept : fd_(std::exchange(other.fd_, -1)) { }

Dateisperre& Dateisperre::operator=(Dateisperre&& other) noexcept
{
    if (this != &other) {
        Freigeben();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Dateisperre::Ergebnis Dateisperre::Sperren(const std::filesystem::path& datei)
{
    Freigeben();
    short art = F_WRLCK;
    const int fd = Oeffnen(datei, art);
    if (fd < 0)
        return Ergebnis::Fehlt;
    struct flock bereich = ErsteZweiBytes(art);
    if (::fcntl(fd, F_OFD_SETLK, &bereich) != 0) {
        ::close(fd);
        return Ergebnis::Belegt;
    }
    fd_ = fd;
    return Ergebnis::Gesperrt;
}

void Dateisperre::Freigeben()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

}  // namespace platform
