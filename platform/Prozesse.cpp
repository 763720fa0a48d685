#include "platform/Prozesse.h"

#include "platform/Ordner.h"
#include "platform/Zeichensatz.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

    struct Aktionen {
        posix_spawn_file_actions_t a;
        Aktionen() { posix_spawn_file_actions_init(&a); }
        ~Aktionen() { posix_spawn_file_actions_destroy(&a); }
    };

    // argv for posix_spawn; the texts outlive the call.
    std::vector<char*> Argv(const std::vector<std::string>& befehl)
    {
        std::vector<char*> argv;
        for (const std::string& s : befehl)
            argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        return argv;
    }

    pid_t Starten(const std::vector<std::string>& befehl, Aktionen& aktionen)
    {
        if (befehl.empty() || befehl.front().empty())
            return -1;
        std::vector<char*> argv = Argv(befehl);
        pid_t pid = -1;
        return posix_spawnp(&pid, argv[0], &aktionen.a, nullptr, argv.data(), environ) == 0 ? pid : -1;
    }

    void Abwarten(pid_t pid)
    {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }

    std::mutex sperrdateien;

    // The open lock file of the program in the state folder, under sperrdateien. Each stays open for the whole
    // run: closing any descriptor of a file drops every lock this process holds on it.
    int Sperrdatei(const std::string& programm)
    {
        static std::map<std::string, int> offen;
        auto it = offen.find(programm);
        if (it != offen.end())
            return it->second;
        const std::filesystem::path ordner = ZustandsOrdner();
        if (ordner.empty())
            return -1;
        const int fd = ::open((ordner / (programm + ".laeuft")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            offen.emplace(programm, fd);
        return fd;
    }

    // A read lock on the first byte; the system releases it with the process. Locks of one process never
    // conflict with each other, so F_GETLK sees only those of other processes.
    struct flock Byte0(short art)
    {
        struct flock f { };
        f.l_type = art;
        f.l_whence = SEEK_SET;
        f.l_start = 0;
        f.l_len = 1;
        return f;
    }

}  // namespace

bool RunWithPipe(const std::vector<std::string>& befehl)
{
    Aktionen aktionen;
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&aktionen.a, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    const pid_t pid = Starten(befehl, aktionen);
    if (pid < 0)
        return false;
    std::thread(Abwarten, pid).detach();
    return true;
}

std::string RunCapture(const std::string& programm, const std::vector<std::string>& argumente,
                       const std::filesystem::path& arbeitsordner)
{
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0)
        return {};
    Aktionen aktionen;
    posix_spawn_file_actions_addopen(&aktionen.a, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen.a, rohr[1], 1);
    posix_spawn_file_actions_adddup2(&aktionen.a, rohr[1], 2);
    if (!arbeitsordner.empty())
        posix_spawn_file_actions_addchdir_np(&aktionen.a, arbeitsordner.c_str());
    std::vector<std::string> befehl {programm};
    befehl.insert(befehl.end(), argumente.begin(), argumente.end());
    const pid_t pid = Starten(befehl, aktionen);
    ::close(rohr[1]);
    std::string ausgabe;
    if (pid >= 0) {
        char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
            if (n > 0)
                ausgabe.append(puffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
        Abwarten(pid);
    }
    ::close(rohr[0]);
    return ausgabe;
}

bool ShellOpen(const std::string& ziel)
{
    if (ziel.empty() || ziel.front() == '-')
        return false;
    return RunWithPipe({"xdg-open", Latin1NachUtf8(ziel)});
}

bool ProgrammAnmelden(const std::string& programm)
{
    std::lock_guard sperre(sperrdateien);
    const int fd = Sperrdatei(programm);
    struct flock f = Byte0(F_RDLCK);
    return fd >= 0 && ::fcntl(fd, F_SETLK, &f) == 0;
}

bool IsProgramRunning(const std::string& programm)
{
    std::lock_guard sperre(sperrdateien);
    const int fd = Sperrdatei(programm);
    struct flock f = Byte0(F_WRLCK);
    return fd >= 0 && ::fcntl(fd, F_GETLK, &f) == 0 && f.l_type != F_UNLCK;
}

}  // namespace platform
