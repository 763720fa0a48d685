// Thread objects: the per-thread stack of attached objects through which
// interfaces are found, and handles to started threads.
#pragma once

#include "kordyn_api.h"
#include "object.h"
#include "vector.h"

class ThreadRecord;

class KORDYN_API Tthread : public Thandle {
public:
    static constexpr int ID = 0x10B00;

    // The previous suspend count, or -1 on failure.
    virtual int Suspend() = 0;
    virtual int Resume() = 0;
    // Whether the thread was ended.
    virtual bool Exit(int code) = 0;
};

// The thread object of one thread, used only by that thread. Its stack holds
// the attached objects, the oldest (the process) at the bottom.
class PsxThread : public Tthread, public Tvector<Tobject*> {
public:
    static constexpr int CLASS = 0x100B00;

    int _guid() const override;
    int Type() const override;
    Tinterface* Query(int id) override;
    std::uintptr_t Handle() const override;
    bool Dup(Thandle*& out) const override;
    void Close() override;
    // A thread cannot be suspended by itself: nobody could resume it.
    int Suspend() override;
    int Resume() override;
    // Ends the calling thread's body by throwing SEH_EXIT.
    [[noreturn]] bool Exit(int code) override;

    void push(Tobject* o) { Add(o); }
    void pop() { Delete(Items() - 1); }
};

// A handle to a started thread, or to none once closed while it ran.
class KORDYN_API TwntThread : public Tthread {
public:
    static constexpr int CLASS = 0x110B00;

    // Holds its own share of the thread's record.
    explicit TwntThread(ThreadRecord* record);
    TwntThread(const TwntThread&) = delete;
    TwntThread& operator=(const TwntThread&) = delete;
    ~TwntThread() override;

    int _guid() const override;
    Tinterface* Query(int id) override;
    std::uintptr_t Handle() const override;
    bool Dup(Thandle*& out) const override;
    // Destroys the object when the thread has ended; else only forgets the handle.
    void Close() override;
    // Suspending and terminating another thread is not offered: a thread
    // stopped inside the heap would hold its arena for ever. Without a handle
    // these throw SEH_TYPE with code 1.
    int Suspend() override;
    int Resume() override;
    bool Exit(int code) override;

    ThreadRecord* record() const { return record_; }

private:
    void need_handle() const;

    ThreadRecord* record_;
};
