/*
 * Implements the kernel behind Frame as one static object that answers interface look-ups, runs
 * threads, loads modules and prepares the reports for interrupts. A thread gets its PsxThread on
 * first need through a thread-local key, with the shared process object pushed first on its stack.
 * Most look-ups, and with them raising and reporting errors, go through that stack, so the answer
 * depends on the calling thread. StartThread hands a runnable to thread_start, which runs it in
 * ThreadBody and leaves the exit code in a shared ThreadRecord.
 */
#include "kernel.h"

#include "message_print.h"
#include "mutex.h"
#include "psx_process.h"
#include "seh.h"
#include "thread.h"
#include "thread_record.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

int Tkernel::_guid() const
{
    return ID;
}

namespace {

constexpr int kExited = static_cast<int>(0xE0010003);
constexpr int kAbnormalEnd = static_cast<int>(0xE0010004);

void thread_detach(void* thread);

class PsxKernel : public Tkernel {
public:
    PsxKernel()
    {
        // The key must exist before thread() stores the loading thread's object under it;
        // thread_detach then runs for each ending thread whose value is not null.
        if (pthread_key_create(&key_, &thread_detach) != 0)
            throw SEH_TYPE {SEH_MISSING};
        thread();
    }
    // The thread-local key and the loading thread's object are left alone:
    // threads may still be ending.
    ~PsxKernel() override = default;

    Tinterface* Query(int id) override
    {
        if (id == ID)
            return static_cast<Tobject*>(this);
        // Answered before thread(), so asking for the process makes no thread object.
        if (id == Tprocess::ID || id == PsxProcess::CLASS)
            return process_.Query(id);
        PsxThread* t = thread();
        return t ? t->Query(id) : nullptr;
    }

    void Raise(int code) override
    {
        if (auto* c = query_interface<Tcontext>(*this, Tcontext::ID))
            c->Raise(code);
        // Reached when no context answers; it also keeps the noreturn promise should the context's
        // Raise come back.
        throw SEH_TYPE {SEH_MISSING};
    }
    // errno is read as the argument, before the context look-up inside Raise can change it.
    void RaiseLastError() override { Raise(errno); }

    bool Report(int code, ...) override
    {
        if (code == 0)
            return true;
        auto* c = query_interface<Tcontext>(*this, Tcontext::ID);
        if (!c)
            throw SEH_TYPE {SEH_MISSING};
        va_list args;
        va_start(args, code);
        bool done = c->PrintMessage(code, args);
        va_end(args);
        return done;
    }
    bool ReportLastError() override { return Report(errno); }
    int LastError() override { return errno; }

    Ttext CurrentDirectory() override { return process_.CurrentDirectory(); }
    bool ChangeDirectory(const Ttext& dir) override { return process_.ChangeDirectory(dir); }
    Ttext GetEnv(const Ttext& name) override { return process_.GetEnv(name); }
    bool SetEnv(const Ttext& name, const Ttext& value) override { return process_.SetEnv(name, value); }
    Ttext Argument(int n) override { return process_.Argument(n); }

    int ThreadBody(Thandle* runnable) override;
    bool StartThread(Thandle* runnable, TwntThread*& thread) override;
    bool LoadModule(const Ttext& file, Tinterface*& module) override;
    bool CanLoad(const Ttext& file) override;
    void Exit(int code) override { throw SEH_EXIT {code}; }

    bool Create(Tobject*& out, const Ttext& className) override
    {
        auto* f = query_interface<Tfactory>(*this, Tfactory::ID);
        return f && f->Create(out, className);
    }
    bool Create(Tobject*& out, int id) override
    {
        auto* f = query_interface<Tfactory>(*this, Tfactory::ID);
        return f && f->Create(out, id);
    }

    // The calling thread's object, made on its first call into the kernel.
    PsxThread* thread()
    {
        auto* t = static_cast<PsxThread*>(pthread_getspecific(key_));
        if (t)
            return t;
        t = new PsxThread;
        if (!t)
            return nullptr;
        // Stored before Attach and push, so that a call back into thread() from either would find
        // this object and not make a second.
        pthread_setspecific(key_, t);
        process_.Attach(t);
        // The process lies at the bottom of the stack, below whatever ThreadBody pushes later.
        t->push(static_cast<Thandle*>(&process_));
        return t;
    }

    void detach(PsxThread* t)
    {
        // The process lets go of the object before it is deleted, so it is not left attached to
        // freed memory.
        process_.Detach(t);
        delete t;
    }

private:
    static void* thread_start(void* start);

    pthread_key_t key_;
    PsxProcess process_;
};

// Lower priorities are constructed first: the kernel exists before interrupt_handler at 105 and
// before statics without a priority.
[[gnu::init_priority(102)]] PsxKernel kernel;

void thread_detach(void* thread)
{
    kernel.detach(static_cast<PsxThread*>(thread));
}

// Ends the pushed runnable's time on the stack however the body is left.
struct Pushed {
    // A null object leaves thread null, so the destructor pops only what was really pushed.
    Pushed(PsxThread* t, Tobject* o) : thread(o ? t : nullptr)
    {
        if (thread)
            thread->push(o);
    }
    ~Pushed()
    {
        if (thread)
            thread->pop();
    }
    // A copy would pop the stack a second time.
    Pushed(const Pushed&) = delete;
    Pushed& operator=(const Pushed&) = delete;
    PsxThread* thread;
};

struct ThreadStart {
    Thandle* runnable;
    ThreadRecord* record;
};

}  // namespace

Tkernel& Frame = kernel;

int PsxKernel::ThreadBody(Thandle* runnable)
{
    Pushed pushed(thread(), runnable);
    TerrBlock block(noLock);
    try {
        auto* r = runnable ? query_interface<Trunable>(*runnable, Trunable::ID) : nullptr;
        // Thrown inside the try: a null runnable, or one without Trunable, is reported as an
        // abnormal end and returns -1 to the caller.
        if (!r)
            throw SEH_TYPE {SEH_MISSING};
        return r->Run();
    } catch (const SEH_EXIT& e) {
        Report(kExited, e.code);
        return e.code;
    } catch (abi::__forced_unwind&) {
        throw;  // a cancelled thread must go on unwinding
    } catch (...) {
        Report(kAbnormalEnd);
        return -1;
    }
}

void* PsxKernel::thread_start(void* start)
{
    ThreadStart s = *static_cast<ThreadStart*>(start);
    // The start block is copied and freed first, so it is not held while the body runs.
    delete static_cast<ThreadStart*>(start);
    int code = kernel.ThreadBody(s.runnable);
    // The code is stored before the release, which may give up the last reference to the record.
    s.record->finish(code);
    s.record->release();
    return nullptr;
}

bool PsxKernel::StartThread(Thandle* runnable, TwntThread*& thread)
{
    auto* record = new ThreadRecord;
    // The new thread gets its own share of the record, since it may outlive this call or end
    // before it returns.
    auto* start = new ThreadStart {runnable, record->share()};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Nobody joins the thread; its exit code is passed on through the record.
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t id;
    bool started = pthread_create(&id, &attr, &thread_start, start) == 0;
    pthread_attr_destroy(&attr);
    if (!started) {
        delete start;
        // thread_start will never run, so the share meant for it is given back here; the creator's
        // own reference goes below on both paths.
        record->release();
    } else {
        thread = new TwntThread(record);
    }
    record->release();
    return started && thread;
}

namespace {
// Only libraries inside the program's own folder are loaded: a bare name
// would be looked for on the library search path.
bool inside_program_folder(const Ttext& file)
{
    std::error_code failed;
    std::filesystem::path path(static_cast<const char*>(file));
    if (!path.is_absolute())
        return false;
    auto folder = std::filesystem::canonical("/proc/self/exe", failed).parent_path();
    // Links in the existing part of the path are resolved, so a link inside the folder is judged
    // by where it leads.
    auto target = std::filesystem::weakly_canonical(path, failed);
    if (failed)
        return false;
    // With the program in /opt/app, /opt/app/lib/m.so gives lib/m.so and is accepted;
    // /opt/other/m.so gives ../other/m.so and is refused.
    auto rel = target.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

// A look-up by handle also finds the exports of the libraries it uses.
bool own_symbol(void* library, const void* symbol)
{
    link_map* map = nullptr;
    Dl_info info;
    // Compares the loader's path for this handle with that of the library holding the symbol, so a
    // dependency's export does not count.
    return dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && dladdr(symbol, &info) && info.dli_fname &&
        std::strcmp(info.dli_fname, map->l_name) == 0;
}

void* open_library(const Ttext& file)
{
    // The folder is checked first because dlopen already runs the library's initialisers; RTLD_NOW
    // makes a library with unresolved functions fail here, not at a later call.
    return inside_program_folder(file) ? dlopen(file, RTLD_NOW) : nullptr;
}
}  // namespace

bool PsxKernel::LoadModule(const Ttext& file, Tinterface*& module)
{
    module = nullptr;
    void* library = open_library(file);
    if (!library)
        return false;
    auto* guid = static_cast<const std::int32_t*>(dlsym(library, "kor_module_guid"));
    if (!guid || !own_symbol(library, guid))
        return false;
    // The library exports only an id; the module object itself must be reachable by the calling
    // thread's Query once loading is done.
    module = Query(*guid);
    return module != nullptr;
}

bool PsxKernel::CanLoad(const Ttext& file)
{
    return open_library(file) != nullptr;
}

namespace {
constexpr int kCaughtSignal = static_cast<int>(0xE0010006);
// A signal ends the process with 128 + its number, as a shell reports it.
constexpr int kSignalExitBase = 128;

// The reports of an interrupt or a termination request are made at
// start-up: the handler may only write one and end the process.
struct SignalReport {
    int signal;
    char text[512];
    std::size_t length;
};
SignalReport signal_reports[] = {{SIGINT, {}, 0}, {SIGTERM, {}, 0}};

void on_interrupt(int signal)
{
    for (const SignalReport& report : signal_reports)
        if (report.signal == signal) {
            ssize_t written = write(STDERR_FILENO, report.text, report.length);
            (void)written;
        }
    // SIGINT (2) gives 130 and SIGTERM (15) gives 143. _exit runs no exit handlers or static
    // destructors, which could not be run from a signal handler.
    _exit(kSignalExitBase + signal);
}

unsigned report_into(Tstream& out, int code, ...)
{
    va_list args;
    va_start(args, code);
    unsigned n = print_message(out, code, args);
    va_end(args);
    return n;
}

struct InterruptHandler {
    InterruptHandler()
    {
        for (SignalReport& report : signal_reports) {
            Ttext line("");
            {
                // The inner scope ends the writer before line is measured and copied.
                Ttoken writer(line);
                report_into(writer, kCaughtSignal, report.signal);
            }
            // The text is kept by length without a terminator and cut at the buffer's size: 600
            // bytes become 512.
            report.length = line.Length() < sizeof report.text ? line.Length() : sizeof report.text;
            std::memcpy(report.text, static_cast<const char*>(line), report.length);
            struct sigaction action { };
            action.sa_handler = &on_interrupt;
            sigemptyset(&action.sa_mask);
            // Installed last, so a signal arriving at once finds its report complete.
            sigaction(report.signal, &action, nullptr);
        }
    }
};

// After the module that carries the message texts.
[[gnu::init_priority(105)]] InterruptHandler interrupt_handler;
}  // namespace
