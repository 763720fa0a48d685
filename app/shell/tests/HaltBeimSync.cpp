// Preloaded into the front end by the signal and sync tests. With MAVROST_SYNC_PROTOKOLL each synced path is
// appended to that file; with MAVROST_SYNC_HALT the sync of the temporary result file stops the process, so
// that the test can signal it between writing that file and renaming it over the result.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    char name[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (::readlink(link.c_str(), name, sizeof name - 1) > 0) {
        if (const char* protokoll = std::getenv("MAVROST_SYNC_PROTOKOLL"))
            if (std::FILE* f = std::fopen(protokoll, "a")) {
                std::fprintf(f, "%s\n", name);
                std::fclose(f);
            }
        if (std::getenv("MAVROST_SYNC_HALT") && std::strstr(name, ".mavrost-tmp-"))
            ::raise(SIGSTOP);
    }
    using Echt = int (*)(int);
    static const Echt echt = reinterpret_cast<Echt>(::dlsym(RTLD_NEXT, "fsync"));
    return echt(fd);
}
