// The user's settings under a key of one's choice: one INI file per key, $XDG_CONFIG_HOME/<key>/<application>.ini,
// a group per section. Texts are ISO-8859-1 here and UTF-8 in the file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;

class CRegistry {
public:
    explicit CRegistry(std::string application);
    ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Opens the settings of that key ("mavrost EC", or "mavrost" with the postfix).
    void SetRegistryKey(const std::string& key);
    const std::string& GetRegistryKey() const { return key_; }
    // The INI file of the key: below $XDG_CONFIG_HOME, or ~/.config without it; empty before a key is set.
    std::filesystem::path Datei() const;

    // The stored value, or the default when the section or value is missing or unreadable.
    int GetProfileIntA(const std::string& section, const std::string& entry, int deflt) const;
    std::string GetProfileStringA(const std::string& section, const std::string& entry,
                                  const std::string& deflt = std::string()) const;
    // The stored value when there is one.
    std::optional<int> GetProfileIntIfAny(const std::string& section, const std::string& entry) const;
    bool GetProfileBinary(const std::string& section, const std::string& entry, std::vector<unsigned char>& data) const;

    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    // No text deletes the value, no entry the whole section.
    bool WriteProfileStringA(const std::string& section, const char* entry, const char* text);
    bool WriteProfileBinary(const std::string& section, const std::string& entry,
                            const std::vector<unsigned char>& data);

    // Writes what was changed to the file (also done when the object ends); false when it cannot be written.
    bool Sync();

private:
    std::string application_;
    std::string key_;
    std::unique_ptr<QSettings> settings_;
};
