/*
 * Wraps a recursive pthread mutex as a queryable object and lets TerrBlock hold it for a scope.
 * TerrBlock queries the object at both ends of the scope, so the object must outlive the scope and
 * give the same answer twice.
 */
#include "mutex.h"

#include "seh.h"

Tmutex::Tmutex()
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    int failed = pthread_mutex_init(&lock_, &attr);
    // Destroyed before the result is checked, because the throw would skip it.
    pthread_mutexattr_destroy(&attr);
    if (failed)
        throw SEH_TYPE {SEH_MISSING};
}

Tmutex::~Tmutex()
{
    pthread_mutex_destroy(&lock_);
}

int Tmutex::_guid() const
{
    return ID;
}

Tinterface* Tmutex::Query(int id)
{
    if (id == ID)
        return this;
    return Thandle::Query(id);
}

void Tmutex::Enter()
{
    pthread_mutex_lock(&lock_);
}
void Tmutex::Leave()
{
    pthread_mutex_unlock(&lock_);
}
bool Tmutex::TryEnter(unsigned)
{
    return pthread_mutex_trylock(&lock_) == 0;
}

TerrBlock::TerrBlock(Tobject& object) : object_(&object)
{
    if (Tmutex* m = query_interface<Tmutex>(object, Tmutex::ID))
        m->Enter();
}

TerrBlock::~TerrBlock()
{
    if (Tmutex* m = query_interface<Tmutex>(*object_, Tmutex::ID))
        m->Leave();
}
