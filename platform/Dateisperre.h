// The lock that keeps a second program out of a user catalogue file while one edits it: a lock on the file's
// first two bytes, owned by the open file (OFD lock), so that closing another descriptor of the same file keeps it.
#pragma once

#include <filesystem>

namespace platform {

class Dateisperre {
public:
    enum class Ergebnis {
        Gesperrt,  // the file is open here and its first two bytes are locked
        Fehlt,  // the file cannot be opened (missing or unreadable): nothing to protect
        Belegt,  // another open file holds the lock
    };

    Dateisperre() = default;
    ~Dateisperre() { Freigeben(); }
    Dateisperre(Dateisperre&& other) noexcept;
    Dateisperre& operator=(Dateisperre&& other) noexcept;
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // Opens the existing file (never creates it) and locks its first two bytes, releasing a lock this object held.
    // Another process that merely reads the file does not stop the lock.
    Ergebnis Sperren(const std::filesystem::path& datei);
    // Closes the file, which ends the lock; does nothing when none is held.
    void Freigeben();
    bool Offen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
