#include "app/shell/desktop/CRegistry.h"

#include <QSettings>
#include <QString>

#include <cstdlib>
#include <limits>

namespace {

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Schluessel(const std::string& section, const std::string& entry)
{
    return Latin1(section) + '/' + Latin1(entry);
}

std::filesystem::path Konfigurationsordner()
{
    // As the XDG base directories say: a relative path in the variable is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".config" : std::filesystem::path();
}

}  // namespace

CRegistry::CRegistry(std::string application) : application_(std::move(application)) { }

CRegistry::~CRegistry() = default;

std::filesystem::path CRegistry::Datei() const
{
    const std::filesystem::path ordner = Konfigurationsordner();
    if (key_.empty() || ordner.empty())
        return {};
    return ordner / key_ / (application_ + ".ini");
}

void CRegistry::SetRegistryKey(const std::string& key)
{
    key_ = key;
    const std::filesystem::path datei = Datei();
    settings_ = datei.empty()
        ? nullptr
        : std::make_unique<QSettings>(QString::fromStdString(datei.string()), QSettings::IniFormat);
}

std::optional<int> CRegistry::GetProfileIntIfAny(const std::string& section, const std::string& entry) const
{
    if (!settings_)
        return std::nullopt;
    bool ok = false;
    const qlonglong wert = settings_->value(Schluessel(section, entry)).toLongLong(&ok);
    if (!ok || wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<unsigned>::max())
        return std::nullopt;
    // A 32-bit value, as the registry's DWORD: 0xFFFFFFFF reads as -1.
    return static_cast<int>(static_cast<unsigned>(wert));
}

int CRegistry::GetProfileIntA(const std::string& section, const std::string& entry, int deflt) const
{
    return GetProfileIntIfAny(section, entry).value_or(deflt);
}

std::string CRegistry::GetProfileStringA(const std::string& section, const std::string& entry,
                                         const std::string& deflt) const
{
    if (!settings_)
        return deflt;
    const QVariant wert = settings_->value(Schluessel(section, entry));
    if (!wert.isValid())
        return deflt;
    return wert.toString().toLatin1().toStdString();
}

bool CRegistry::GetProfileBinary(const std::string& section, const std::string& entry,
                                 std::vector<unsigned char>& data) const
{
    if (!settings_)
        return false;
    const QVariant wert = settings_->value(Schluessel(section, entry));
    if (!wert.isValid())
        return false;
    const QByteArray bytes = wert.toByteArray();
    data.assign(bytes.begin(), bytes.end());
    return true;
}

bool CRegistry::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    if (!settings_)
        return false;
    settings_->setValue(Schluessel(section, entry), value);
    return true;
}

bool CRegistry::WriteProfileStringA(const std::string& section, const char* entry, const char* text)
{
    if (!settings_)
        return false;
    if (!entry)
        settings_->remove(Latin1(section));
    else if (!text)
        settings_->remove(Schluessel(section, entry));
    else
        settings_->setValue(Schluessel(section, entry), QString::fromLatin1(text));
    return true;
}

bool CRegistry::WriteProfileBinary(const std::string& section, const std::string& entry,
                                   const std::vector<unsigned char>& data)
{
    if (!settings_)
        return false;
    settings_->setValue(Schluessel(section, entry),
                        QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    return true;
}

bool CRegistry::Sync()
{
    if (!settings_)
        return false;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
