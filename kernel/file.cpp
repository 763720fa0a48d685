#include "environment.h"
#include "iobuf.h"
#include "regex.h"

#include <unistd.h>

#include <cstring>

Ttext normalised_path(const Ttext& name)
{
    Ttext copy(name);
    if (copy("^[\\/]+|[A-Za-z]:") == "") {
        Ttext relative(copy);
        copy.fmtcpy("%s/", static_cast<const char*>(current_directory()));
        copy.strcat(relative, Ttoken::kToEnd);
    }
    Ttext result("");
    if (copy("[A-Za-z]:") == "")
        result = "/";
    Tregex parts = copy("[^\\/]+");
    for (int i = 0; i < parts.Items(); ++i) {
        Ttext part(parts[i]);
        if (i == 0)
            result.strcat(part, Ttoken::kToEnd);
        else if (part != ".")
            result.fmtcat("/%s", static_cast<const char*>(part));
    }
    return result;
}

namespace {
unsigned normalised_flags(unsigned flags)
{
    if (flags & StcFile::Append)
        flags &= ~static_cast<unsigned>(StcFile::Write);
    if (flags & StcFile::Refuse)
        flags = StcFile::Refuse;
    if (flags & StcFile::Exists)
        flags = StcFile::Exists;
    return flags;
}

const char* mode_for(unsigned flags)
{
    switch (flags) {
    case StcFile::Read:
        return "rb";
    case StcFile::Write:
        return "wb";
    case StcFile::Update:
        return "r+b";
    case StcFile::Append:
    case StcFile::Append | StcFile::Read:
        return "ab";
    default:
        return nullptr;
    }
}

// Where the file name starts in a normalised path.
unsigned name_start(const char* path)
{
    if (!path)
        return 0;
    const char* slash = std::strrchr(path, '/');
    return slash ? static_cast<unsigned>(slash - path + 1) : 0;
}
}  // namespace

StcFile::~StcFile() = default;

bool StcFile::Open(const Ttext& name, unsigned flags)
{
    if (m_file)
        Close();
    flags = normalised_flags(flags);
    m_source = normalised_path(name);
    if (flags == Exists)
        return access(name, F_OK) == 0;
    const char* mode = mode_for(flags);
    if (!mode)
        return false;  // Refuse and unknown flags open nothing
    m_file = std::fopen(name, mode);
    return m_file != nullptr;
}

void StcFile::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

Ttext StcFile::Path() const
{
    return Ttext(m_source, name_start(m_source));
}

Ttext StcFile::Name() const
{
    return Ttext(static_cast<const char*>(m_source) + name_start(m_source));
}

Ttext StcFile::Title() const
{
    Ttext name = Name();
    if (const char* dot = std::strrchr(name, '.'))
        return Ttext(name, static_cast<unsigned>(dot - name));
    return name;
}
