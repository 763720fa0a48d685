#include "console.h"

#include "iobuf.h"
#include "kernel.h"
#include "psx_stdio.h"
#include "text.h"

#include <memory>

int Tstdio::_guid() const
{
    return ID;
}

Tinterface* PsxStdio::Query(int id)
{
    if (id == Tbuffer::ID || id == Tstream::ID)
        return static_cast<Tstream*>(this);
    if (id == Tstdio::ID)
        return static_cast<Thandle*>(this);
    return Thandle::Query(id);
}

std::uintptr_t PsxStdio::Handle() const
{
    return target_ ? target_->Handle() : 0;
}

bool PsxStdio::Dup(Thandle*& out) const
{
    return target_ && target_->Dup(out);
}

void PsxStdio::Close()
{
    if (target_)
        target_->Close();
    target_ = nullptr;
}

bool PsxStdio::Attach(Thandle& h)
{
    Close();
    Thandle* target = nullptr;
    if (h.Dup(target))
        target_ = target;
    return target_ != nullptr;
}

bool PsxStdio::Open(const Ttext& name, unsigned flags)
{
    Close();
    // Owned here, so that a failure inside Open does not lose it.
    std::unique_ptr<StcFile> file(new StcFile);
    if (file->Open(name, flags))
        Attach(*file);
    file->Close();
    return target_ != nullptr;
}

Tbuffer* PsxStdio::buffer() const
{
    return target_ ? dynamic_cast<Tbuffer*>(target_->Query(Tbuffer::ID)) : nullptr;
}

unsigned PsxStdio::put(const void* data, unsigned n)
{
    Tbuffer* b = buffer();
    return b ? b->put(data, n) : 0;
}

unsigned PsxStdio::get(void* data, unsigned n)
{
    Tbuffer* b = buffer();
    return b ? b->get(data, n) : 0;
}

char PsxStdio::unget(char c)
{
    Tbuffer* b = buffer();
    return b ? b->unget(c) : 0;
}

unsigned PsxStdio::tell()
{
    Tbuffer* b = buffer();
    return b ? b->tell() : 0;
}

bool PsxStdio::seek(unsigned position)
{
    Tbuffer* b = buffer();
    return b && b->seek(position);
}

unsigned PsxStdio::operator>>(Ttext& t)
{
    Ttext line("");
    char c;
    unsigned n = 0;
    while (get(&c, 1) == 1) {
        ++n;
        if (c == '\n')
            break;
        line.strcat(&c, 1);
    }
    if (line.Length() && line[static_cast<int>(line.Length()) - 1] == '\r')
        line.Resize(line.Length());
    if (n)
        t = line;
    return n;
}

namespace {
// Built after the kernel; cin, cout and cerr go to the process's standard
// streams, clog waits for the run log.
struct ConsoleStreams {
    PsxStdio streams[4];
    ConsoleStreams()
    {
        const int standard[] = {Tiobuf::CIN, Tiobuf::COUT, Tiobuf::CERR};
        for (int i = 0; i < 3; ++i)
            if (auto* h = query_interface<Thandle>(Frame, standard[i]))
                streams[i].Attach(*h);
    }
};
[[gnu::init_priority(103)]] ConsoleStreams console;
}  // namespace

inline namespace kordyn_console {
Tstdio& cin = console.streams[0];
Tstdio& cout = console.streams[1];
Tstdio& cerr = console.streams[2];
Tstdio& clog = console.streams[3];
}  // namespace kordyn_console
