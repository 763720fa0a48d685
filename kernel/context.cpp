#include "context.h"

int Trunable::_guid() const
{
    return ID;
}
int Tcontext::_guid() const
{
    return ID;
}
int Tfactory::_guid() const
{
    return ID;
}
int Tresource::_guid() const
{
    return ID;
}
