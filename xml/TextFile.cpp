#include "xml/TextFile.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace mavrost::xml {

namespace {

    std::string SystemMessage(int error)
    {
        return std::strerror(error);
    }

    // The temporary file of the write in progress, for a signal handler to remove; one slot, so a second
    // write at the same time goes unannounced.
    std::atomic<bool> slotTaken {false};
    char pendingName[PATH_MAX + 64];
    volatile sig_atomic_t pendingSet = 0;

    struct Announced {
        bool own = false;
        explicit Announced(const std::string& name)
        {
            bool expected = false;
            if (name.size() >= sizeof pendingName || !slotTaken.compare_exchange_strong(expected, true))
                return;
            own = true;
            std::memcpy(pendingName, name.c_str(), name.size() + 1);
            pendingSet = 1;
        }
        ~Announced()
        {
            if (!own)
                return;
            pendingSet = 0;
            slotTaken.store(false);
        }
    };

    // "<target>.mavrost-tmp-<pid>-<n>": the name says whose it is and which process made it.
    constexpr std::string_view kTemporaryMark = ".mavrost-tmp-";

    // The pid of a temporary file's name, 0 when the name is not one of ours.
    pid_t TemporaryOwner(const std::string& name)
    {
        const std::size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0)
            return 0;
        const char* digits = name.c_str() + mark + kTemporaryMark.size();
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0)
            return 0;
        const char* count = end + 1;
        const long n = std::strtol(count, &end, 10);
        return end == count || *end != '\0' || n < 0 ? 0 : static_cast<pid_t>(pid);
    }

    // A process killed between writing and renaming leaves its temporary file: the next write into the folder
    // removes those of the user's processes that no longer run.
    void RemoveStaleTemporaries(const std::filesystem::path& folder)
    {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const pid_t pid = TemporaryOwner(it->path().filename().string());
            struct stat info { };
            if (pid == 0 || pid == ::getpid() || ::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
                info.st_uid != ::getuid())
                continue;
            if (::kill(pid, 0) != 0 && errno == ESRCH)
                ::unlink(it->path().c_str());
        }
    }

    // Opens a new file next to fileName with the permissions a new file gets.
    int OpenTemporary(const std::string& fileName, std::string& tempName, std::optional<Announced>& announced)
    {
        static std::atomic<unsigned> counter {0};
        for (int attempt = 0; attempt < 100; ++attempt) {
            tempName =
                fileName + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
            announced.reset();
            announced.emplace(tempName);
            const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        return -1;
    }

    // The rename is durable only once the folder's entry is on disk too; a folder that cannot be synced
    // (some file systems refuse) leaves the file written all the same.
    void SyncFolder(const std::string& file)
    {
        const std::string folder = std::filesystem::path(file).parent_path().string();
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::fsync(fd);
        ::close(fd);
    }

}  // namespace

std::string Utf16ToUtf8(const std::vector<uint16_t>& units)
{
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (i + 1 >= units.size() || units[i + 1] == 0)
                break;
            cp = ((cp & 0x3FF) << 10) + (units[++i] & 0x3FF) + 0x10000;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::vector<uint16_t> Utf8ToUtf16(std::string_view text)
{
    std::vector<uint16_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        const unsigned char lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        int follow;
        uint32_t cp;
        if (!(lead & 0x20)) {
            follow = 1;
            cp = lead & 0x1F;
        } else if (lead & 0x10) {
            follow = 3;
            cp = lead & 0x07;
        } else {
            follow = 2;
            cp = lead & 0x0F;
        }
        bool broken = false;
        for (int k = 0; k < follow; ++k) {
            if (i >= text.size() || !(static_cast<unsigned char>(text[i]) & 0x80)) {
                broken = true;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        if (broken || cp > 0x10FFFF) {
            out.push_back('?');
        } else if (cp <= 0xFFFF) {
            out.push_back(static_cast<uint16_t>(cp));
        } else {
            out.push_back(static_cast<uint16_t>(0xD800 + (((cp - 0x10000) >> 10) & 0x3FF)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return out;
}

bool ReadTextFile(const char* fileName, std::string& text, std::string& report, int& flags)
{
    std::FILE* file = fileName ? std::fopen(fileName, "rb") : nullptr;
    if (!file) {
        report = SystemMessage(fileName ? errno : EINVAL);
        return false;
    }
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        report = SystemMessage(error);
        return false;
    }
    flags &= ~(CMarkupSTL::DocUtf16LE | CMarkupSTL::DocUtf8Bom);
    if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) {
        flags |= CMarkupSTL::DocUtf16LE;
        std::vector<uint16_t> units((bytes.size() - 2) / 2);
        for (size_t k = 0; k < units.size(); ++k)
            units[k] = static_cast<uint16_t>(static_cast<unsigned char>(bytes[2 + 2 * k]) |
                                             static_cast<unsigned char>(bytes[3 + 2 * k]) << 8);
        text = Utf16ToUtf8(units);
        report = "UTF-16LE BOM + " + std::to_string(units.size()) + " wide chars to " + std::to_string(text.size()) +
            " bytes";
    } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        flags |= CMarkupSTL::DocUtf8Bom;
        text = bytes.substr(3);
        report = "UTF-8 BOM + " + std::to_string(text.size()) + " bytes";
    } else {
        text = std::move(bytes);
        report = std::to_string(text.size()) + " bytes";
    }
    return true;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool ResolveLinks(const std::string& path, std::string& target, std::string& report)
{
    // As the kernel counts: more links in one chain than this is a loop.
    constexpr int kMaxLinks = 40;
    std::string at = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info { };
        if (::lstat(at.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                report = SystemMessage(errno);
                return false;
            }
            target = at;
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = at;
            return true;
        }
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(at, ec);
        if (ec) {
            report = ec.message();
            return false;
        }
        at = link.is_absolute() ? link.string() : (std::filesystem::path(at).parent_path() / link).string();
    }
    report = SystemMessage(ELOOP);
    return false;
}

void RemovePendingTemporary() noexcept
{
    if (pendingSet)
        ::unlink(pendingName);
}

bool WriteTextFile(const char* fileName, std::string_view text, std::string& report, int flags)
{
    if (!fileName) {
        report = SystemMessage(EINVAL);
        return false;
    }
    std::string bytes;
    if (flags & CMarkupSTL::DocUtf16LE) {
        const std::vector<uint16_t> units = Utf8ToUtf16(text);
        bytes = "\xFF\xFE";
        for (uint16_t unit : units) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        report =
            std::to_string(text.size()) + " bytes to UTF-16LE BOM + " + std::to_string(units.size()) + " wide chars";
    } else {
        const bool bom = (flags & CMarkupSTL::DocUtf8Bom) != 0;
        if (bom)
            bytes = "\xEF\xBB\xBF";
        bytes.append(text);
        report = std::string(bom ? "UTF-8 BOM + " : "") + std::to_string(text.size()) + " bytes";
    }
    // Through a symbolic link the link stays and its target is written.
    std::string target;
    if (!ResolveLinks(fileName, target, report))
        return false;
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    RemoveStaleTemporaries(folder.empty() ? "." : folder);
    std::string temporary;
    std::optional<Announced> announced;
    const int fd = OpenTemporary(target, temporary, announced);
    if (fd < 0) {
        report = SystemMessage(errno);
        return false;
    }
    struct stat old;
    if (::stat(target.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok)
        SyncFolder(target);
    if (!ok) {
        ::unlink(temporary.c_str());
        report = SystemMessage(error);
    }
    return ok;
}

}  // namespace mavrost::xml
