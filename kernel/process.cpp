/*
 * Implements the process object, where modules attach and classes are registered, and answers
 * requests for interfaces, texts and new objects from those two collections. A query tries the
 * process's own interfaces and streams before the modules; message texts come from the first
 * module that has one. The module list holds bare pointers, so a module must detach before it is
 * destroyed, as Register_Tmodule does in its destructor. The directory, environment and exit
 * services pass through to the C library.
 */
#include "console.h"
#include "environment.h"
#include "kernel.h"
#include "message_print.h"
#include "module.h"
#include "psx_process.h"
#include "seh.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int Tprocess::_guid() const
{
    return ID;
}

Tinterface* TiobInit::Query(int id)
{
    // The id given at construction tells the three stream objects of this one class apart.
    if (id == id_)
        return static_cast<Thandle*>(this);
    return Tiobuf::Query(id);
}

void TiobInit::Close() { }

PsxProcess::PsxProcess() : in_(stdin, Tiobuf::CIN), out_(stdout, Tiobuf::COUT), err_(stderr, Tiobuf::CERR) { }

int PsxProcess::_guid() const
{
    return CLASS;
}
int PsxProcess::Type() const
{
    // Reports the abstract class and not CLASS: Tmodule::OnAttach and OnDetach compare Type() with
    // 0x10A00 to recognise the process.
    return Tprocess::ID;
}

Tinterface* PsxProcess::Query(int id)
{
    switch (id) {
    case Tfactory::ID:
        return static_cast<Tfactory*>(this);
    case Tcontext::ID:
        return static_cast<Tcontext*>(this);
    case Tresource::ID:
        return static_cast<Tresource*>(this);
    case Tprocess::ID:
    case CLASS:
        return static_cast<Thandle*>(this);
    case Tiobuf::CIN:
        return in_.Query(id);
    case Tiobuf::COUT:
        return out_.Query(id);
    case Tiobuf::CERR:
        return err_.Query(id);
    default:
        break;
    }
    if (Tinterface* own = Thandle::Query(id))
        return own;
    // Modules come last, so they can add interfaces but cannot replace one the process answers
    // itself.
    for (Tobject* m : modules_)
        if (Tinterface* found = m->Query(id))
            return found;
    return nullptr;
}

std::uintptr_t PsxProcess::Handle() const
{
    return static_cast<std::uintptr_t>(getpid());
}
bool PsxProcess::Dup(Thandle*&) const
{
    return false;
}
// The inherited Close would delete the object; this one leaves the process object alive.
void PsxProcess::Close() { }

Ttext PsxProcess::CurrentDirectory()
{
    return current_directory();
}

bool PsxProcess::ChangeDirectory(const Ttext& dir)
{
    // chdir("") fails with ENOENT, so the empty name is answered before the call.
    if (dir == "" || dir == ".")
        return true;
    return chdir(dir) == 0;
}

Ttext PsxProcess::GetEnv(const Ttext& name)
{
    // getenv gives null for an unset name; the caller cannot tell unset from empty.
    const char* value = std::getenv(name);
    return Ttext(value ? value : "");
}

bool PsxProcess::SetEnv(const Ttext& name, const Ttext& value)
{
    return setenv(name, value, 1) == 0;
}

// The arguments the process was started with, one line as a shell would
// have to type them: words with white space are quoted.
Ttext PsxProcess::CommandLine()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string raw {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Ttext line("");
    std::size_t at = 0;
    while (at < raw.size()) {
        // Each argument in the file ends with a NUL. For "a\0b c\0" the first word is "a" and `at`
        // becomes 2; the second is "b c" and `at` becomes 6, the size, which ends the loop. The
        // line is then a "b c".
        std::string word = raw.substr(at, raw.find('\0', at) - at);
        at += word.size() + 1;
        // An empty argument is quoted too, or it would vanish from the line.
        bool quote = word.empty() || word.find_first_of(" \t\n\v\f\r") != std::string::npos;
        line.fmtcat(quote ? "%s\"%s\"" : "%s%s", line.Length() ? " " : "", word.c_str());
    }
    return line;
}

Ttext PsxProcess::Argument(int n)
{
    Ttext line = CommandLine();
    return command_line_word(line, n);
}

void PsxProcess::Exit(int code)
{
    std::exit(code);
}

int PsxProcess::Run()
{
    return 0;
}

void PsxProcess::Raise(int code)
{
    throw SEH_TYPE {code};
}

bool PsxProcess::PrintMessage(int code, va_list args)
{
    va_list local;
    // print_message takes the list by reference and may use it up; the copy keeps the caller's
    // list unread.
    va_copy(local, args);
    print_message(cerr, code, local);
    va_end(local);
    errno = 0;
    return true;
}

void PsxProcess::Attach(Tobject* obj)
{
    if (!obj)
        return;
    // A module is stored. An object of type 0x10B00 is not: it is announced to the modules
    // attached so far, and a later module does not hear of it from here.
    if (obj->Type() == Tmodule::ID)
        modules_.Add(obj);
    else if (obj->Type() == 0x10B00)
        each_module([obj](Tmodule& m) { m.OnAttach(*obj); });
}

void PsxProcess::Detach(Tobject* obj)
{
    if (!obj)
        return;
    if (obj->Type() == Tmodule::ID) {
        for (int i = 0; i < modules_.Items(); ++i)
            if (modules_[i] == obj) {
                modules_.Delete(i);
                // Leaves at once, so the loop never runs on over the changed list.
                return;
            }
    } else if (obj->Type() == 0x10B00) {
        each_module([obj](Tmodule& m) { m.OnDetach(*obj); });
    }
}

template <class Call> void PsxProcess::each_module(Call call)
{
    for (Tobject* m : modules_)
        if (Tmodule* module = query_interface<Tmodule>(*m, Tmodule::ID))
            call(*module);
}

void PsxProcess::Register(Tclass* cls)
{
    if (cls)
        classes_.Register(cls);
}

void PsxProcess::Unregister(int id)
{
    classes_.Unregister(id);
}

bool PsxProcess::create_from(Tobject*& out, bool found, Tclass* cls)
{
    // `cls` is read only after a successful look-up. `out` is set in every case: null when the
    // class is unknown, has no create function or its create function returns null.
    out = found && cls->create ? cls->create(cls) : nullptr;
    return out != nullptr;
}

bool PsxProcess::Create(Tobject*& out, const Ttext& className)
{
    Tclass* cls = nullptr;
    bool found = classes_.Load(cls, className);
    return create_from(out, found, cls);
}

bool PsxProcess::Create(Tobject*& out, int id)
{
    Tclass* cls = nullptr;
    bool found = classes_.Load(cls, id);
    return create_from(out, found, cls);
}

bool PsxProcess::Load(int code, Ttext& text)
{
    for (Tobject* m : modules_)
        if (Tresource* r = query_interface<Tresource>(*m, Tresource::ID); r && r->Load(code, text))
            return true;
    return false;
}

bool PsxProcess::Load(Tclass*& cls, const Ttext& name)
{
    return classes_.Load(cls, name);
}
bool PsxProcess::Load(Tclass*& cls, int id)
{
    return classes_.Load(cls, id);
}

bool PsxProcess::Load(int id)
{
    for (Tobject* m : modules_)
        if (Tresource* r = query_interface<Tresource>(*m, Tresource::ID); r && r->Load(id))
            return true;
    return false;
}
