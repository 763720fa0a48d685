// The kernel frame: interface look-up per thread, thread bodies, started
// threads, the factory and calls by member name.
#include "kernel/board.h"
#include "kernel/kernel.h"
#include "kernel/late_binding.h"
#include "kernel/module.h"
#include "kernel/process.h"
#include "kernel/seh.h"
#include "kernel/thread.h"
#include "language.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <future>
#include <string>
#include <thread>

namespace {

constexpr int kProbe = 0x7F0100;  // an interface only the probe answers

// A runnable that records what it finds through Frame while it runs.
struct Probe : Thandle, Trunable {
    enum Ending { Returns, Exits, Throws };
    explicit Probe(Ending e = Returns) : ending(e) { }
    // Frame finds kProbe only while this object is on the running thread's stack, which makes the
    // ID a test for being pushed. Other IDs go to Thandle.
    Tinterface* Query(int id) override
    {
        if (id == Trunable::ID)
            return static_cast<Trunable*>(this);
        if (id == kProbe)
            return static_cast<Thandle*>(this);
        return Thandle::Query(id);
    }
    // Exit(5) must not come back here, or 17 would be returned; 42 is a plain int, none of the
    // types in seh.h.
    int Run() override
    {
        found = Frame.Query(kProbe) == static_cast<Thandle*>(this);
        if (ending == Exits)
            Frame.Exit(5);
        if (ending == Throws)
            throw 42;
        return 17;
    }
    Ending ending;
    // Atomic because a started thread writes it and the test's thread reads it.
    std::atomic<bool> found {false};
};

TEST(Frame, AnswersKernelProcessAndThread)
{
    Tinterface* process = Frame.Query(Tprocess::ID);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(Frame.Query(0x100A00), process);
    EXPECT_EQ(Frame.Query(Tkernel::ID), static_cast<Tobject*>(&Frame));
    auto* thread = dynamic_cast<Tthread*>(Frame.Query(Tthread::ID));
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->Type(), Tthread::ID);
    EXPECT_EQ(thread->_guid(), 0x100B00);
    EXPECT_NE(Frame.Query(Tcontext::ID), nullptr);  // the process at the bottom of the stack
    EXPECT_EQ(Frame.Query(kProbe), nullptr);
    EXPECT_EQ(dynamic_cast<Tobject*>(process)->Type(), Tprocess::ID);
}

TEST(Frame, EachThreadHasItsOwnThreadObject)
{
    Tinterface* mine = Frame.Query(Tthread::ID);
    // launch::async forces a real second thread; a deferred call would run inside get() on this
    // one and find mine. The returned pointer is just compared, since its thread may have ended.
    Tinterface* other = std::async(std::launch::async, [] {
                            Tinterface* t = Frame.Query(Tthread::ID);
                            EXPECT_EQ(Frame.Query(Tthread::ID), t);
                            EXPECT_NE(Frame.Query(Tcontext::ID), nullptr);
                            return t;
                        }).get();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, mine);
}

TEST(Frame, ThreadBodyPutsTheRunnableOnTheStack)
{
    Language en("en_US.UTF-8");
    Probe p;
    EXPECT_EQ(Frame.ThreadBody(&p), 17);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(Frame.Query(kProbe), nullptr);  // popped again
    Probe exits(Probe::Exits), throws(Probe::Throws);
    Thandle plain;
    // Exit gives its code. A foreign exception, a handle that is not runnable and null give -1, so
    // that number cannot tell them apart. The last check shows that the stack is popped after
    // these endings too.
    EXPECT_EQ(Frame.ThreadBody(&exits), 5);
    EXPECT_EQ(Frame.ThreadBody(&throws), -1);
    EXPECT_EQ(Frame.ThreadBody(&plain), -1);
    EXPECT_EQ(Frame.ThreadBody(nullptr), -1);
    EXPECT_EQ(Frame.Query(kProbe), nullptr);
}

TEST(Frame, StartedThreadsRunTheirBodyAndCanBeWaitedFor)
{
    Probe a, b;
    TwntThread* ta = nullptr;
    TwntThread* tb = nullptr;
    ASSERT_TRUE(Frame.StartThread(&a, ta));
    ASSERT_TRUE(Frame.StartThread(&b, tb));
    StcBoard board;
    board.Attach(*ta);
    board.Attach(*tb);
    // a and b are locals that the threads use, so the wait has to come before they go out of
    // scope. It also has to come before Close, which destroys the thread object itself once the
    // thread has ended.
    EXPECT_EQ(board.Wait(StcBoard::kForever), 1);
    EXPECT_TRUE(a.found);
    EXPECT_TRUE(b.found);
    EXPECT_EQ(Frame.Query(kProbe), nullptr);  // never on this thread's stack
    ta->Close();  // ended: destroys itself
    tb->Close();
}

TEST(Frame, CloseKeepsTheHandleOfARunningThread)
{
    struct Waiter : Probe {
        int Run() override
        {
            // Holds the thread in its body until set_value(), so that the checks below surely meet
            // a running thread.
            release.get_future().wait();
            return 0;
        }
        std::promise<void> release;
    } w;
    TwntThread* t = nullptr;
    ASSERT_TRUE(Frame.StartThread(&w, t));
    // With the thread still running, Close gives up the handle but leaves the object: Handle
    // answers 0, Suspend throws and Dup refuses. The object does not destroy itself, hence the
    // delete below.
    t->Close();
    EXPECT_EQ(t->Handle(), 0u);
    EXPECT_THROW(t->Suspend(), SEH_TYPE);
    Thandle* dup = nullptr;
    EXPECT_FALSE(t->Dup(dup));
    w.release.set_value();
    delete t;
    // The thread ends on its own; its record outlives no handle.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Collects the unsigned result of a late-bound call.
struct Args : TvarArgs {
    void Result(unsigned v) override { result = v; }
    unsigned result = 0;
};

struct Sensor : Thandle {
    std::uintptr_t Handle() const override { return 99; }
};

TEST(LateBinding, HandleMembersByName)
{
    Sensor s;
    // Names match without regard to case, and -1 means no such member. An id holds the level in
    // its upper 16 bits and the member's index in the lower: 0x10000 asks for level 1, which is
    // not there, and 2 for a third member where there are two.
    EXPECT_EQ(s.Name2Id(Ttext("handle")), 0);
    EXPECT_EQ(s.Name2Id(Ttext("HANDLE")), 0);
    EXPECT_EQ(s.Name2Id(Ttext("Close")), 1);
    EXPECT_EQ(s.Name2Id(Ttext("Open")), -1);
    Args args;
    EXPECT_EQ(s.Invoke(0, args, 0), 0x60020000);
    EXPECT_EQ(args.result, 99u);
    EXPECT_EQ(static_cast<unsigned>(s.Invoke(0x10000, args, 0)), 0xE0020004u);
    EXPECT_EQ(static_cast<unsigned>(s.Invoke(2, args, 0)), 0xE0020004u);  // beyond the members
    auto* h = new Thandle;
    EXPECT_EQ(h->Invoke(1, args, 0), 0x60020000);  // Close deletes it
}

TEST(LateBinding, ClassesWithoutDescriptionCannotBeCalled)
{
    Tobject o;
    // 0 is the answer although this class cannot be called, so an id from Name2Id does not prove
    // that Invoke will work.
    EXPECT_EQ(o.Name2Id(Ttext("Handle")), 0);
    try {
        Args args;
        o.Invoke(0, args, 0);
        FAIL() << "no exception";
    } catch (const SEH_TYPE& e) {
        EXPECT_EQ(e.code, 1);
    }
}

// A class of facility 0x7F with members of its own and those of Thandle.
struct Gauge : Thandle {
    static constexpr int CLASS = 0x7F0200;
    // The class table is found by this number, so it must equal the id under which the table is
    // registered.
    int _guid() const override { return CLASS; }
    std::uintptr_t Handle() const override { return 5; }
};
int gauge_read(Tobject*, TvarArgs& a, unsigned)
{
    a.Result(123);
    return 0x60020000;
}
Tobject* make_gauge(Tclass*)
{
    return new Gauge;
}

Tmember gauge_members[] = {{"Read", 0, &gauge_read}};

struct Registered {
    // The table stays with the caller: it is a local of the test, so this object must be declared
    // after it in order to unregister before the table goes.
    explicit Registered(Tclass* cls) : id(cls->id) { context()->Register(cls); }
    ~Registered() { context()->Unregister(id); }
    static Tcontext* context() { return dynamic_cast<Tcontext*>(Frame.Query(Tcontext::ID)); }
    int id;
};

TEST(LateBinding, LevelsResolveFromRegisteredInterfaces)
{
    // A null member table is resolved from the class registered under the level's id. Level 0
    // holds Read, level 1 the two members of Thandle, so close is 0x10001: level 1, index 1.
    // 0x20000 asks for a third level and is refused.
    Tlevel levels[] = {{Gauge::CLASS, nullptr, 1}, {Thandle::ID, nullptr, 2}};
    Tclass gauge {"Gauge", Gauge::CLASS, &make_gauge, 2, levels, gauge_members};
    Registered r(&gauge);
    Gauge g;
    EXPECT_EQ(g.Name2Id(Ttext("read")), 0);
    EXPECT_EQ(g.Name2Id(Ttext("close")), 0x10001);
    Args args;
    EXPECT_EQ(g.Invoke(0, args, 0), 0x60020000);
    EXPECT_EQ(args.result, 123u);
    EXPECT_EQ(g.Invoke(0x10000, args, 0), 0x60020000);
    EXPECT_EQ(args.result, 5u);
    EXPECT_EQ(static_cast<unsigned>(g.Invoke(0x20000, args, 0)), 0xE0020004u);

    Tobject* made = nullptr;
    ASSERT_TRUE(Frame.Create(made, Ttext("GAUGE")));
    EXPECT_EQ(made->_guid(), Gauge::CLASS);
    delete made;
    ASSERT_TRUE(Frame.Create(made, Gauge::CLASS));
    delete made;
    // Failure also sets made to null; until here it still held the address deleted above.
    EXPECT_FALSE(Frame.Create(made, Ttext("Thandle")));  // no create function
    EXPECT_EQ(made, nullptr);
    EXPECT_FALSE(Frame.Create(made, 0x7F0300));
}

TEST(LateBinding, UnresolvedLevelsAnswerNoMember)
{
    // Nothing in this test registers 0x7E0100, and its member table is null. A call into that
    // level is refused, and the name search passes over it.
    Tlevel levels[] = {{Gauge::CLASS, gauge_members, 1}, {0x7E0100, nullptr, 1}};
    Tclass gauge {"Gauge", Gauge::CLASS, nullptr, 2, levels, gauge_members};
    Registered r(&gauge);
    Gauge g;
    Args args;
    EXPECT_EQ(static_cast<unsigned>(g.Invoke(0x10000, args, 0)), 0xE0020004u);
    EXPECT_EQ(g.Name2Id(Ttext("nothing")), -1);
}

TEST(Registry, PagesByFacilityAndClassNumber)
{
    auto* resources = dynamic_cast<Tresource*>(Frame.Query(Tresource::ID));
    ASSERT_NE(resources, nullptr);
    Tclass edge0 {"EdgeZero", 0x7F0000, nullptr, 0, nullptr, nullptr};
    Tclass edge255 {"EdgeLast", 0x7FFF00, nullptr, 0, nullptr, nullptr};
    Tclass first {"Twice", 0x7F0400, nullptr, 0, nullptr, nullptr};
    Tclass second {"Twice", 0x7F0400, nullptr, 0, nullptr, nullptr};
    // An id splits into facility and class number: 0x7FFF00 is number 0xFF of facility 0x7F.
    // Numbers 0 and 255 are found by id but not by name. Registering 0x7F0400 again puts second in
    // the place of first; d and c then both unregister that id, so the later call has to bear its
    // absence.
    Registered a(&edge0), b(&edge255), c(&first), d(&second);
    Tclass* found = nullptr;
    EXPECT_TRUE(resources->Load(found, 0x7F0000));
    EXPECT_EQ(found, &edge0);
    EXPECT_TRUE(resources->Load(found, 0x7FFF00));
    EXPECT_FALSE(resources->Load(found, Ttext("EdgeZero")));
    EXPECT_FALSE(resources->Load(found, Ttext("edgelast")));
    EXPECT_TRUE(resources->Load(found, 0x7F0400));
    EXPECT_EQ(found, &second);
    found = &first;
    // A failed Load leaves found alone, unlike Create, which sets its result to null.
    EXPECT_FALSE(resources->Load(found, 0xFFF0100));  // beyond the pages
    EXPECT_EQ(found, &first);
    EXPECT_TRUE(resources->Load(found, Ttext("thandle")));
    EXPECT_EQ(found->id, Thandle::ID);
    EXPECT_FALSE(resources->Load(0x10400));
}

TEST(Module, KernelModuleAnswersMessageTexts)
{
    Language en("en_US.UTF-8");
    auto* module = dynamic_cast<Tmodule*>(Frame.Query(Tmodule::ID));
    ASSERT_NE(module, nullptr);
    Ttext text("unchanged");
    EXPECT_TRUE(module->Load(static_cast<int>(0xE0010003), text));
    // The raw format comes back, with %d still to be filled in. A number without a text gives
    // false and leaves the argument as it was.
    EXPECT_EQ(std::string(text), "Program exited with code #%d");
    text = "unchanged";
    EXPECT_FALSE(module->Load(static_cast<int>(0xE0010099), text));
    EXPECT_EQ(std::string(text), "unchanged");
    Tclass* cls = nullptr;
    EXPECT_FALSE(module->Load(cls, Ttext("Thandle")));
    EXPECT_FALSE(module->Load(cls, Thandle::ID));
    EXPECT_EQ(module->Query(Tresource::ID), static_cast<Tresource*>(module));
    Tobject plain;
    module->OnAttach(plain);  // not a process: nothing happens
    module->OnDetach(plain);
    EXPECT_EQ(Frame.Query(Tmodule::ID), static_cast<Thandle*>(module));
}

TEST(Module, LoadsOnlyLibrariesOfTheProgramFolder)
{
    auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    // Starts as non-null so that the checks can see a failed LoadModule set it to null.
    Tinterface* module = static_cast<Tobject*>(&Frame);
    EXPECT_FALSE(Frame.LoadModule(Ttext("libkordyn_test_module.so"), module));  // a bare name
    EXPECT_EQ(module, nullptr);
    EXPECT_FALSE(Frame.LoadModule(Ttext("/usr/lib/x86_64-linux-gnu/libz.so.1"), module));
    std::string plain = (folder / "libkordyn_plain_module.so").string();
    EXPECT_FALSE(Frame.LoadModule(Ttext(plain.c_str()), module));  // no kor_module_guid
    EXPECT_EQ(module, nullptr);
    std::string path = (folder / "libkordyn_test_module.so").string();
    EXPECT_TRUE(Frame.CanLoad(Ttext(path.c_str())));
    ASSERT_TRUE(Frame.LoadModule(Ttext(path.c_str()), module));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(dynamic_cast<Tobject*>(module)->_guid(), 0x7D0100);
    Tobject* made = nullptr;
    EXPECT_TRUE(Frame.Create(made, Ttext("TestThing")));  // its class table is registered
    delete made;
}

}  // namespace

namespace {

// A module object that counts the thread objects announced to it.
struct Watcher : Tmodule {
    void OnAttach(Tobject& context) override
    {
        if (context.Type() == Tthread::ID)
            ++attached;
    }
    void OnDetach(Tobject& context) override
    {
        if (context.Type() == Tthread::ID)
            ++detached;
    }
    // Atomic because the calls come on the threads whose objects are made and released.
    std::atomic<int> attached {0}, detached {0};
};

TEST(Frame, ThreadObjectsAreMadeOnFirstUseAndReleasedAtThreadEnd)
{
    auto* process = dynamic_cast<Tcontext*>(Frame.Query(Tcontext::ID));
    ASSERT_NE(process, nullptr);
    Watcher w;
    process->Attach(&w);
    std::thread quiet([] {});  // never calls into the kernel
    quiet.join();
    EXPECT_EQ(w.attached, 0);
    std::thread user([] { Frame.Query(Tthread::ID); });
    // join returns after the thread's clean-up has run, so detached can be checked right away.
    user.join();
    EXPECT_EQ(w.attached, 1);
    EXPECT_EQ(w.detached, 1);
    // w is a local, so the process must forget it before the test ends; the next thread shows that
    // it is no longer told.
    process->Detach(&w);
    std::thread after([] { Frame.Query(Tthread::ID); });
    after.join();
    EXPECT_EQ(w.attached, 1);
}

TEST(Frame, InterruptAndTerminationEndTheProcessWithTheirReport)
{
    // The signal is raised in a child process. The exit code is 128 plus the signal number: 2
    // gives 130 and 15 gives 143, and the report on stderr ends with the same number after #.
    EXPECT_EXIT(raise(SIGINT), testing::ExitedWithCode(130), "Stc\\(E#006\\): .*#2");
    EXPECT_EXIT(raise(SIGTERM), testing::ExitedWithCode(143), "Stc\\(E#006\\): .*#15");
}

}  // namespace
