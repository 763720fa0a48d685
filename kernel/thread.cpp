#include "thread.h"

#include "seh.h"
#include "thread_record.h"

int PsxThread::_guid() const
{
    return CLASS;
}
int PsxThread::Type() const
{
    return Tthread::ID;
}

Tinterface* PsxThread::Query(int id)
{
    if (id == Tthread::ID)
        return static_cast<Tthread*>(this);
    if (Tinterface* own = Thandle::Query(id))
        return own;
    for (int i = Items() - 1; i >= 0; --i)
        if (Tinterface* found = (*this)[i]->Query(id))
            return found;
    return nullptr;
}

std::uintptr_t PsxThread::Handle() const
{
    return 0;
}
bool PsxThread::Dup(Thandle*&) const
{
    return false;
}
void PsxThread::Close() { }
int PsxThread::Suspend()
{
    return -1;
}
int PsxThread::Resume()
{
    return -1;
}
bool PsxThread::Exit(int code)
{
    throw SEH_EXIT {code};
}

TwntThread::TwntThread(ThreadRecord* record) : record_(record ? record->share() : nullptr) { }

TwntThread::~TwntThread()
{
    if (record_)
        record_->release();
}

int TwntThread::_guid() const
{
    return CLASS;
}

Tinterface* TwntThread::Query(int id)
{
    if (id == Tthread::ID)
        return static_cast<Tthread*>(this);
    return Thandle::Query(id);
}

std::uintptr_t TwntThread::Handle() const
{
    return reinterpret_cast<std::uintptr_t>(record_);
}

bool TwntThread::Dup(Thandle*& out) const
{
    if (!record_)
        return false;
    out = new TwntThread(record_);
    return true;
}

void TwntThread::Close()
{
    if (!record_)
        return;
    if (record_->ended()) {
        delete this;
        return;
    }
    record_->release();
    record_ = nullptr;
}

void TwntThread::need_handle() const
{
    if (!record_)
        throw SEH_TYPE {SEH_MISSING};
}

int TwntThread::Suspend()
{
    need_handle();
    return -1;
}

int TwntThread::Resume()
{
    need_handle();
    return -1;
}

bool TwntThread::Exit(int)
{
    need_handle();
    return false;
}
