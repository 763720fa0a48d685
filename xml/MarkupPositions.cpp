// Saving the cursor under a name and coming back to it.
#include "xml/MarkupSTL.h"

using mavrost::xml::ElemReleased;
using mavrost::xml::SavedPosition;
using mavrost::xml::SavedPositions;

// Keeps named cursor positions as one element and a mode telling whether it was the child (2), the
// current element (1) or the parent (0). The deepest one set is enough, since restoring reads
// those above it from the records.
bool CMarkupSTL::SavePosition(const char* name)
{
    if (name == nullptr)
        return false;
    if (!saved_)
        saved_ = std::make_unique<SavedPositions>();
    if (child_ != 0)
        saved_->Save(name, child_, 2);
    else if (current_ != 0)
        saved_->Save(name, current_, 1);
    else
        saved_->Save(name, parent_, 0);
    return true;
}

bool CMarkupSTL::RestorePosition(const char* name)
{
    if (name == nullptr || !saved_)
        return false;
    const SavedPosition* entry = saved_->Find(name);
    if (entry == nullptr)
        return false;
    const int32_t x = entry->element;
    if (entry->mode == 2) {
        const int32_t current = Rec(x).parent;
        SetPositions(Rec(current).parent, current, x);
    } else if (entry->mode == 1) {
        SetPositions(Rec(x).parent, x, 0);
    } else {
        SetPositions(x, 0, 0);
    }
    return true;
}

// Has to run once elements are released and before a restore, which follows the stored element's
// parent without checking that it still exists.
void CMarkupSTL::CheckSavedPositions()
{
    if (saved_)
        saved_->Keep([this](int32_t element) { return Rec(element).flags != ElemReleased; });
}
