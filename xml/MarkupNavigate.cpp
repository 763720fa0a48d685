// Moving the cursor: path search, stepping into and out of elements.
#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"

using mavrost::xml::IsWhite;
using mavrost::xml::NameMatches;

// Resolves a small path syntax against the element records and moves the cursor, which consists of
// a parent, a current element and a child, with 0 for none. The Find calls go through FindAt or
// FindChildAt to EvaluatePath, which tries candidates step by step and hands a bracketed condition
// to EvaluatePredicate. A record's start counts from its parent's start, so the search carries the
// parent's absolute start along and hands it to SetPositions instead of walking up again. A search
// without a result leaves the cursor alone, except that FindChildAt may already have chosen a
// current element.
struct CMarkupSTL::Predicate {
    bool passed = false;
    int32_t found = 0;  // the candidate, or the n-th sibling for "[n]"
    bool abort = false;  // "[n]" ran out of siblings: the whole search fails
    size_t next = 0;  // path position after the "]"
};

namespace {

// The position after the "]" that closes a predicate, skipping anything
// before it (a second condition after a comma counts for nothing); the end
// of the path when it is missing.
size_t PredicateClose(std::string_view path, size_t from)
{
    const size_t close = mavrost::xml::FindUnquoted(path, from, ']');
    return close == std::string_view::npos ? path.size() : close + 1;
}

// Whether the name at nameAt answers the step ("*" answers every name).
bool StepMatches(std::string_view doc, size_t nameAt, std::string_view step)
{
    return (!step.empty() && step[0] == '*') || mavrost::xml::NameTokenMatch(doc, nameAt, step) != 0;
}

}  // namespace

// decodeValue tells how the sought value is written: a value inside a path may hold references and
// is decoded, one passed as an argument is taken literally. So the argument "R&D" matches the
// document text "R&amp;D". A missing attribute never matches, not even an empty value.
bool CMarkupSTL::HasAttributeValue(int32_t element, size_t start, std::string_view name, std::string_view value,
                                   bool decodeValue) const
{
    const AttributeRange range = FindAttributeAt(element, start, name);
    if (!range.found)
        return false;
    // Without a reference on either side the texts compare as they stand.
    const std::string_view roh = std::string_view(doc_).substr(range.valueStart, range.valueEnd - range.valueStart);
    if (roh.find('&') == std::string_view::npos && (!decodeValue || value.find('&') == std::string_view::npos))
        return roh == value;
    return Decode(roh) == (decodeValue ? Decode(value) : std::string(value));
}

// start must be the candidate's absolute start and open the position of the "[". Four forms are
// told apart by the first character: a number, "@name", "@name=value" and a child's name.
CMarkupSTL::Predicate CMarkupSTL::EvaluatePredicate(int32_t candidate, size_t start, std::string_view path, size_t open,
                                                    size_t stepPos) const
{
    const size_t base = start - static_cast<size_t>(Rec(candidate).start);  // the start of the candidate's parent
    const auto name = [&](size_t at) { return mavrost::xml::NameToken(doc_, at + 1); };
    Predicate result;
    result.found = candidate;
    size_t i = open + 1;
    if (i < path.size() && path[i] >= '1' && path[i] <= '9') {
        // Held at INT32_MAX in a 64-bit variable, so a long row of digits cannot overflow.
        int64_t n = 0;
        for (; i < path.size() && path[i] >= '0' && path[i] <= '9'; ++i)
            n = std::min<int64_t>(n * 10 + (path[i] - '0'), INT32_MAX);
        result.next = PredicateClose(path, i);
        const std::string_view step = path.substr(stepPos);
        // The candidate itself already answers the step and counts as 1. For "item[3]" the loop
        // passes two more siblings named item, skipping those with other names. Counting thus
        // begins where the search begins, after the current element in a relative search.
        for (int64_t count = 1; count < n;) {
            result.found = Rec(result.found).next;
            if (result.found == 0) {
                result.abort = true;
                return result;
            }
            if (StepMatches(doc_, base + static_cast<size_t>(Rec(result.found).start) + 1, step))
                ++count;
        }
        result.passed = true;
        return result;
    }
    if (i < path.size() && path[i] == '@') {
        const size_t nameStart = i + 1;
        size_t nameEnd = nameStart;
        while (nameEnd < path.size() && path[nameEnd] != '=' && path[nameEnd] != ']')
            ++nameEnd;
        // Runs on to the end of the path, "]" included; the name comparison has to cope with the
        // rest behind the name.
        const std::string_view sought = path.substr(nameStart);
        if (nameEnd >= path.size() || path[nameEnd] == ']') {
            result.next = PredicateClose(path, nameEnd);
            result.passed = FindAttributeAt(candidate, start, sought).found;
            return result;
        }
        size_t valueStart = nameEnd + 1;
        size_t valueEnd;
        // A quoted value may contain "]", as in [@id="a]b"]; the search for the closing bracket
        // therefore starts after the second quote.
        if (valueStart < path.size() && (path[valueStart] == '\'' || path[valueStart] == '"')) {
            const char quote = path[valueStart++];
            valueEnd = path.find(quote, valueStart);
            if (valueEnd == std::string_view::npos)
                valueEnd = path.size();
            result.next = PredicateClose(path, std::min(valueEnd + 1, path.size()));
        } else {
            valueEnd = path.find(']', valueStart);
            if (valueEnd == std::string_view::npos)
                valueEnd = path.size();
            result.next = std::min(valueEnd + 1, path.size());
        }
        result.passed = HasAttributeValue(candidate, start, path.substr(nameStart, nameEnd - nameStart),
                                          path.substr(valueStart, valueEnd - valueStart), true);
        return result;
    }
    // Only direct children count. Their starts are relative to the candidate, so adding its own
    // start gives the absolute position.
    const std::string_view childName = path.substr(i);
    result.next = PredicateClose(path, i);
    for (int32_t c = Rec(candidate).firstChild; c != 0; c = Rec(c).next)
        if (NameMatches(name(start + static_cast<size_t>(Rec(c).start)), childName)) {
            result.passed = true;
            break;
        }
    return result;
}

// Returns the element found, or 0, and sets parentStart only on success. There is no backtracking:
// once an element passes a step, the search goes on among its children alone. "a/b" fails if the
// first a has no b, even if a later a has one; "a[b]/b" picks the a that has it.
int32_t CMarkupSTL::EvaluatePath(int32_t parent, int32_t current, const char* pathText, const AttributeCondition* extra,
                                 int32_t& parentStart) const
{
    const std::string_view path = pathText ? pathText : "";
    const int32_t root = Rec(0).firstChild;
    bool documentOrder = false;
    size_t pos = 0;
    int32_t candidate;
    // The start of the candidate's parent, kept in step with each move, so
    // that a name is read without walking up all parents.
    int32_t base = 0;
    if (path.substr(0, 2) == "//") {
        documentOrder = true;
        pos = 2;
        // Continues behind the current element, so that repeating the same call visits one match
        // after the other. DocumentOrderNext adjusts base whenever it changes level.
        if (current) {
            base = Start(Rec(current).parent);
            candidate = DocumentOrderNext(current, true, base);
        } else {
            candidate = root;
        }
    } else if (path.substr(0, 1) == "/") {
        // An absolute path ignores the cursor and begins at the root on every call, so repeating
        // it gives the same element.
        pos = 1;
        candidate = root;
    } else {
        base = Start(parent);
        // Relative paths look at the siblings after the current element, or from the first child
        // when there is none.
        candidate = current ? Rec(current).next : Rec(parent).firstChild;
    }
    // Without a step the first candidate is the answer: the same as "*".
    const std::string_view steps = pos < path.size() ? path : std::string_view("*");
    if (pos >= path.size())
        pos = 0;
    const char* const doc = doc_.data();
    const size_t size = doc_.size();
    const auto following = [&](int32_t c) { return documentOrder ? DocumentOrderNext(c, true, base) : Rec(c).next; };
    while (candidate != 0) {
        const std::string_view step = steps.substr(pos);
        const bool star = !step.empty() && step[0] == '*';
        size_t nameLength = 1;
        if (!star) {
            // A name that begins otherwise than the step cannot match it: most candidates are passed by so.
            const char first = step.empty() ? '\0' : step[0];
            for (;;) {
                const size_t nameAt = static_cast<size_t>(base + Rec(candidate).start) + 1;
                // White space after the "<" hides the first letter of the name, so such a
                // candidate needs the full comparison.
                if (nameAt >= size || doc[nameAt] == first || IsWhite(doc[nameAt])) {
                    nameLength = mavrost::xml::NameTokenMatch(doc_, nameAt, step);
                    if (nameLength != 0)
                        break;
                }
                candidate = following(candidate);
                if (candidate == 0)
                    return 0;
            }
        }
        bool passed = true;
        int32_t found = candidate;
        size_t next = pos + nameLength;
        if (next < steps.size() && steps[next] == '[') {
            const Predicate predicate =
                EvaluatePredicate(candidate, static_cast<size_t>(base + Rec(candidate).start), steps, next, pos);
            if (predicate.abort)
                return 0;
            passed = predicate.passed;
            found = predicate.found;
            next = predicate.next;
        }
        // Whatever follows the step other than "/" ends the path there.
        const bool last = next >= steps.size() || steps[next] != '/';
        // The extra condition applies to the last step only, and to the element found, which for
        // "[n]" is a later sibling than the candidate. Siblings share base.
        if (passed && last && extra &&
            !HasAttributeValue(found, static_cast<size_t>(base + Rec(found).start), extra->name, extra->value, false))
            passed = false;
        if (passed) {
            if (last) {
                parentStart = base;
                return found;
            }
            // A "//" search has a single step: "//a/b" gives no result once an a passes.
            if (documentOrder)
                return 0;
            pos = next + 1;
            // The element found becomes the parent of the next candidates, so its start joins base
            // before its children are read.
            base += Rec(found).start;
            candidate = Rec(found).firstChild;
            continue;
        }
        // Moves on from the candidate, not from the element found. If the extra condition rejects
        // the second b for "b[2]", counting starts again at that second b and the third is tried
        // next.
        candidate = following(candidate);
    }
    return 0;
}

void CMarkupSTL::SetPositions(int32_t parent, int32_t current, int32_t child)
{
    // The new parent's start from the kept one where it is the same parent, a child of it or its parent.
    int32_t start = -1;
    if (editing_ != 0) {
        // Not kept while an edit runs.
    } else if (parent == 0) {
        start = 0;
    } else if (parentStart_ >= 0 && parent == parent_) {
        start = parentStart_;
    } else if (parentStart_ >= 0 && Rec(parent).parent == parent_) {
        // With the old parent at 100 and the new one starting 20 into it, the new start is 120;
        // stepping out again takes the 20 off. Both need parent_ and parentStart_ as they were
        // before the move.
        start = parentStart_ + Rec(parent).start;
    } else if (parentStart_ >= 0 && parent_ != 0 && parent == Rec(parent_).parent) {
        start = parentStart_ - Rec(parent_).start;
    } else {
        start = Start(parent);
    }
    SetPositions(parent, current, child, start);
}

bool CMarkupSTL::FindAt(int32_t parent, int32_t current, const char* path, const AttributeCondition* extra)
{
    int32_t parentStart = 0;
    const int32_t found = EvaluatePath(parent, current, path, extra, parentStart);
    if (found == 0)
        return false;
    SetPositions(Rec(found).parent, found, 0, parentStart);
    return true;
}

// The path may lead deeper than one level: for "b/c" the c becomes the child and its parent b the
// current element.
bool CMarkupSTL::FindChildAt(const char* path, const AttributeCondition* extra)
{
    // Without a current element the next one is chosen first. That move stays even if the child is
    // not found.
    if (current_ == 0)
        FindElement(nullptr);
    if (current_ == 0)
        return false;
    int32_t currentStart = 0;
    const int32_t found = EvaluatePath(current_, child_, path, extra, currentStart);
    if (found == 0)
        return false;
    const int32_t current = Rec(found).parent;
    // The root has no element above it that could be current, so an absolute path ending at the
    // root fails here.
    if (current == 0)
        return false;
    // EvaluatePath gave the start of the found element's parent, the new current element; the
    // cursor needs the start one level higher.
    SetPositions(Rec(current).parent, current, found, currentStart - Rec(current).start);
    return true;
}

bool CMarkupSTL::FindElement(const char* path)
{
    return FindAt(parent_, current_, path, nullptr);
}

bool CMarkupSTL::FindChildElement(const char* path)
{
    return FindChildAt(path, nullptr);
}

bool CMarkupSTL::FindElementWhere(const char* path, const char* attribute, std::string_view value)
{
    if (!attribute)
        return false;
    const AttributeCondition condition {attribute, value};
    return FindAt(parent_, current_, path, &condition);
}

bool CMarkupSTL::FindChildElementWhere(const char* path, const char* attribute, std::string_view value)
{
    if (!attribute)
        return false;
    const AttributeCondition condition {attribute, value};
    return FindChildAt(path, &condition);
}

// The child becomes the current element, so a following FindElement goes on after it. OutOfElement
// turns this round and brings back the same current element and child.
bool CMarkupSTL::IntoElement()
{
    if (current_ == 0)
        return false;
    SetPositions(current_, child_, 0);
    return true;
}

bool CMarkupSTL::IntoElementAt(int32_t element)
{
    if (!IsElement(element))
        return false;
    SetPositions(element, 0, 0);
    return true;
}

bool CMarkupSTL::OutOfElement()
{
    if (parent_ == 0)
        return false;
    SetPositions(Rec(parent_).parent, parent_, current_);
    return true;
}

void CMarkupSTL::ResetPosition()
{
    SetPositions(0, 0, 0);
}

// Keeps the parent, so the next relative search starts again at its first child.
void CMarkupSTL::ResetCurrentPosition()
{
    SetPositions(parent_, 0, 0);
}
