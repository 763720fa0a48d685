#include "iobuf.h"

#include <fcntl.h>
#include <unistd.h>

Tiobuf::~Tiobuf()
{
    if (file_ && fileno(file_) > 2)
        std::fclose(file_);
}

int Tiobuf::_guid() const
{
    return ID;
}

Tinterface* Tiobuf::Query(int id)
{
    if (id == Tbuffer::ID || id == Tstream::ID)
        return static_cast<Tstream*>(this);
    if (id == ID)
        return static_cast<Thandle*>(this);
    return Thandle::Query(id);
}

std::uintptr_t Tiobuf::Handle() const
{
    return file_ ? static_cast<std::uintptr_t>(fileno(file_)) : ~std::uintptr_t(0);
}

namespace {
// The stream mode that matches how a descriptor was opened: a write-only
// descriptor cannot be reopened for reading.
const char* mode_of(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0)
        return nullptr;
    bool append = flags & O_APPEND;
    switch (flags & O_ACCMODE) {
    case O_RDONLY:
        return "rb";
    case O_WRONLY:
        return append ? "ab" : "wb";  // fdopen never truncates
    default:
        return append ? "a+b" : "r+b";
    }
}
}  // namespace

bool Tiobuf::Dup(Thandle*& out) const
{
    if (!file_)
        return false;
    int fd = fileno(file_);
    std::FILE* file = file_;
    if (fd > 2) {
        std::fflush(file_);  // the duplicate shares the file position
        file = nullptr;
        const char* mode = mode_of(fd);
        int copy = mode ? dup(fd) : -1;
        if (copy >= 0 && !(file = fdopen(copy, mode)))
            close(copy);
        // An object without a file would take every write and keep none.
        if (!file)
            return false;
    }
    out = new Tiobuf(file);
    return out != nullptr;
}

unsigned Tiobuf::put(const void* data, unsigned n)
{
    return file_ ? static_cast<unsigned>(std::fwrite(data, 1, n, file_)) : 0;
}

unsigned Tiobuf::get(void* data, unsigned n)
{
    return file_ ? static_cast<unsigned>(std::fread(data, 1, n, file_)) : 0;
}

char Tiobuf::unget(char c)
{
    return file_ ? static_cast<char>(std::ungetc(static_cast<unsigned char>(c), file_)) : 0;
}

unsigned Tiobuf::tell()
{
    return file_ ? static_cast<unsigned>(std::ftell(file_)) : 0;
}

bool Tiobuf::seek(unsigned position)
{
    return file_ && std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
}
