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
    if (file_)
        Close();
    flags = normalised_flags(flags);
    source_ = normalised_path(name);
    if (flags == Exists)
        return access(name, F_OK) == 0;
    const char* mode = mode_for(flags);
    if (!mode)
        return false;  // Refuse and unknown flags open nothing
    file_ = std::fopen(name, mode);
    return file_ != nullptr;
}

void StcFile::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

Ttext StcFile::Path() const
{
    return Ttext(source_, name_start(source_));
}

Ttext StcFile::Name() const
{
    return Ttext(static_cast<const char*>(source_) + name_start(source_));
}

Ttext StcFile::Title() const
{
    Ttext name = Name();
    if (const char* dot = std::strrchr(name, '.'))
        return Ttext(name, static_cast<unsigned>(dot - name));
    return name;
}
