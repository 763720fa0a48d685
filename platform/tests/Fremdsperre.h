// Another process at a catalogue file: one that locks its first two bytes or only reads it until released, and
// a probe that asks the kernel with F_OFD_GETLK who locks them.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fremd {

inline struct flock ErsteZweiBytes()
{
    struct flock bereich { };
    bereich.l_type = F_WRLCK;
    bereich.l_whence = SEEK_SET;
    bereich.l_len = 2;
    return bereich;
}

// True when, seen from another process, someone locks the file's first two bytes.
inline bool GesehenGesperrt(const std::filesystem::path& datei)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::open(datei.c_str(), O_RDONLY);
        struct flock bereich = ErsteZweiBytes();
        if (fd < 0 || ::fcntl(fd, F_OFD_GETLK, &bereich) != 0)
            ::_exit(2);
        ::_exit(bereich.l_type == F_UNLCK ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2);
    return WEXITSTATUS(status) == 1;
}

// A second process that holds the file open (locked, or only for reading) until it goes out of scope.
class Prozess {
public:
    Prozess(const std::filesystem::path& datei, bool sperren)
    {
        int bereit[2], ende[2];
        EXPECT_EQ(::pipe(bereit), 0);
        EXPECT_EQ(::pipe(ende), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(bereit[0]);
            ::close(ende[1]);
            const int fd = ::open(datei.c_str(), sperren ? O_RDWR : O_RDONLY);
            struct flock bereich = ErsteZweiBytes();
            const char ok = fd >= 0 && (!sperren || ::fcntl(fd, F_OFD_SETLK, &bereich) == 0) ? 'j' : 'n';
            (void)!::write(bereit[1], &ok, 1);
            char c;
            (void)!::read(ende[0], &c, 1);
            ::_exit(0);
        }
        ::close(bereit[1]);
        ::close(ende[0]);
        ende_ = ende[1];
        char ok = 0;
        EXPECT_EQ(::read(bereit[0], &ok, 1), 1);
        EXPECT_EQ(ok, 'j') << datei;
        ::close(bereit[0]);
    }
    ~Prozess()
    {
        ::close(ende_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Prozess(const Prozess&) = delete;
    Prozess& operator=(const Prozess&) = delete;

private:
    pid_t pid_ = -1;
    int ende_ = -1;
};

}  // namespace fremd
