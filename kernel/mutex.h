// The kernel's lock for callers, and the scope that holds an object's lock.
#pragma once

#include "kordyn_api.h"
#include "object.h"

#include <pthread.h>

// A recursive lock: the owning thread may enter again and leaves as often.
class KORDYN_API Tmutex : public Thandle {
public:
    static constexpr int ID = 0x11000;

    Tmutex();
    // A copy of a lock's state is no lock.
    Tmutex(const Tmutex&) = delete;
    Tmutex& operator=(const Tmutex&) = delete;
    ~Tmutex() override;

    int _guid() const override;
    Tinterface* Query(int id) override;

    void Enter();
    void Leave();
    // Enters only when the lock is free at this moment; the argument has no effect.
    bool TryEnter(unsigned timeout);

private:
    pthread_mutex_t lock_;
};

// Holds the lock of an object for its own lifetime; an object that answers
// no Tmutex (such as noLock) is not locked.
class KORDYN_API TerrBlock {
public:
    explicit TerrBlock(Tobject& object);
    ~TerrBlock();
    TerrBlock(const TerrBlock&) = delete;
    TerrBlock& operator=(const TerrBlock&) { return *this; }

private:
    Tobject* object_;
};
