#include "mutex.h"

#include "seh.h"

Tmutex::Tmutex()
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    int failed = pthread_mutex_init(&m_lock, &attr);
    pthread_mutexattr_destroy(&attr);
    if (failed)
        throw SEH_TYPE {SEH_MISSING};
}

Tmutex::~Tmutex()
{
    pthread_mutex_destroy(&m_lock);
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
    pthread_mutex_lock(&m_lock);
}
void Tmutex::Leave()
{
    pthread_mutex_unlock(&m_lock);
}
bool Tmutex::TryEnter(unsigned)
{
    return pthread_mutex_trylock(&m_lock) == 0;
}

TerrBlock::TerrBlock(Tobject& object) : m_object(&object)
{
    if (Tmutex* m = query_interface<Tmutex>(object, Tmutex::ID))
        m->Enter();
}

TerrBlock::~TerrBlock()
{
    if (Tmutex* m = query_interface<Tmutex>(*m_object, Tmutex::ID))
        m->Leave();
}
