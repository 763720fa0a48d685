#include "xml/TextFile.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace mavrost::xml {

namespace {

    std::string SystemMessage(int error)
    {
        return std::strerror(error);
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

    // Opens a new file next to fileName with the permissions a new file gets.
    int OpenTemporary(const std::string& fileName, std::string& tempName)
    {
        static std::atomic<unsigned> counter {0};
        for (int attempt = 0; attempt < 100; ++attempt) {
            tempName = fileName + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
            const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        return -1;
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
    std::string target = fileName;
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const std::filesystem::path real = std::filesystem::weakly_canonical(target, ec);
        if (ec) {
            report = ec.message();
            return false;
        }
        target = real.string();
    }
    std::string temporary;
    const int fd = OpenTemporary(target, temporary);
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
    if (!ok) {
        ::unlink(temporary.c_str());
        report = SystemMessage(error);
    }
    return ok;
}

}  // namespace mavrost::xml
