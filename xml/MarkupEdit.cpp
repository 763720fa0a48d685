// Editing: every change splices the text and repairs the index in place.
// Starts are kept relative to the parent's start, so an edit shifts only
// the following siblings of the edited element and of its ancestors.
#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

using mavrost::xml::ElemFirstChild;
using mavrost::xml::ElemIllFormed;
using mavrost::xml::ElemUnended;
using mavrost::xml::IsWhite;

namespace {

// Running count, per thread, of sibling or child starts rewritten by AdjustOffsets and
// AddChildren. Nothing here resets it, so a caller of ShiftedStarts compares two readings.
thread_local size_t shiftedStarts = 0;

// AddElement puts this in front when the first top-level element goes into an empty text.
constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n";

// strchr also finds the terminating zero, so '\0' counts as breaking; IsMarkupName stops its loop
// before passing one.
bool BreaksMarkup(char c)
{
    return IsWhite(c) || std::strchr("<>/=?!\\'\"", c) != nullptr;
}

// A name that the parser reads back as the same element or attribute name.
bool IsMarkupName(const char* name, bool element)
{
    // The stricter test of the first character holds for element names alone; an attribute name
    // has to pass just the loop below.
    if (name == nullptr || *name == '\0' || (element && !mavrost::xml::IsNameStart(static_cast<unsigned char>(*name))))
        return false;
    for (const char* p = name; *p; ++p)
        if (BreaksMarkup(*p))
            return false;
    return true;
}

}  // namespace

// One planned splice. PrepareInsert fills it from the text as it stands and changes nothing;
// ApplyInsert or AddChildren then carries it out. Its positions are valid only until the text
// changes.
struct CMarkupSTL::Insertion {
    size_t at = 0;  // splice position in the document
    size_t replaced = 0;  // characters replaced there
    // What goes in: the markup between what goes before and after it. The markup is the caller's and is
    // copied only into the document.
    std::string before;
    // A view, so the caller's text has to outlive the last CopyTo.
    std::string_view markup;
    std::string behind;
    int32_t after = 0;  // sibling the new elements follow; 0 = first child
    // Set when the parent had neither content nor end tag. Whoever applies the insertion must then
    // also correct the parent's tag lengths.
    bool closedEmpty = false;
    // Has a meaning only together with closedEmpty: the parent was written "<x>" without an end
    // tag, not "<x/>".
    bool unended = false;
    // Length of the parent's name, from which the new end tag measures nameLength + 3 characters:
    // "</", the name and ">".
    size_t nameLength = 0;
    size_t Size() const { return before.size() + markup.size() + behind.size(); }
    // Where the inserted markup starts in what goes in.
    size_t Payload() const { return before.size(); }
    // Signed, because replaced content may be longer than what goes in. This is the growth of the
    // parent's text, line breaks and added tags included.
    int32_t Shift() const { return static_cast<int32_t>(Size()) - static_cast<int32_t>(replaced); }
    // Needs Size() characters at the destination, and the markup must not overlap them since
    // memcpy is used.
    void CopyTo(char* to) const
    {
        std::memcpy(to, before.data(), before.size());
        std::memcpy(to + before.size(), markup.data(), markup.size());
        std::memcpy(to + before.size() + markup.size(), behind.data(), behind.size());
    }
};

// Turns the current position into a parent and a reference sibling. A reference of 0 means that no
// sibling is given, and PrepareInsert then takes the start or end of the parent's content. On
// false the two outputs stay unset.
bool CMarkupSTL::Target(int flags, int32_t& parent, int32_t& reference) const
{
    // New elements would vanish into the open node at the end of the text.
    if (Rec(0).flags & mavrost::xml::ElemUnterminatedTail)
        return false;
    if (flags & InsertAsChild) {
        if (current_ == 0)
            return false;
        parent = current_;
        reference = child_;
    } else {
        parent = parent_;
        reference = current_;
    }
    return true;
}

// Works out where and what to splice, without touching text or index. The cases are tested in a
// fixed order: a parent without end tag comes first, because even a content replacement has to
// open it up.
CMarkupSTL::Insertion CMarkupSTL::PrepareInsert(int32_t parent, int32_t reference, std::string_view text,
                                                int flags) const
{
    Insertion ins;
    const bool lineBreak = !(flags & InsertNoLineBreak);
    const Record& e = Rec(parent);
    const size_t start = static_cast<size_t>(Start(parent));
    const size_t contentStart = start + static_cast<size_t>(e.startTagLength);
    // Record 0 stands for the document and has no tags; without the parent test an empty document
    // would look like a closed empty element.
    const bool closedEmpty = parent != 0 && e.startTagLength == e.length;
    // Start tag and end tag together make up the whole length, as in "<x></x>".
    const bool noContent = parent != 0 && e.length - e.endTagLength == e.startTagLength;
    if (closedEmpty) {
        // "<x/>" or "<x>" without end tag becomes "<x>" text "</x>".
        const std::string_view name = mavrost::xml::StartTagName(doc_, start);
        ins.closedEmpty = true;
        ins.unended = (e.flags & ElemUnended) != 0;
        ins.nameLength = name.size();
        // For "<x/>" at 0 the content start is 4, so the splice replaces the '/' at 2. For an
        // unended "<x>" it is 3, and the splice goes in at 2 before the '>', replacing nothing.
        ins.at = contentStart - (ins.unended ? 1 : 2);
        ins.replaced = ins.unended ? 0 : 1;
        ins.before.assign(1, '>');
        if (lineBreak)
            ins.before += LineBreak;
        ins.markup = text;
        if (lineBreak)
            ins.behind = LineBreak;
        // The end tag is left without its '>', because the old '>' of the parent's tag now stands
        // right behind the splice and closes it: "<x" + ">" + text + "</x" + ">".
        ins.behind += "</";
        ins.behind += name;
        return ins;
    }
    // Everything between the tags is replaced, child elements included. The caller has to deal
    // with their records; after stays 0.
    if (flags & InsertReplaceContent) {
        ins.at = contentStart;
        ins.replaced = static_cast<size_t>(e.length - e.startTagLength - e.endTagLength);
        ins.markup = text;
        return ins;
    }
    // The first content of "<x></x>" gets a line break on both sides, so that the end tag lands on
    // a line of its own.
    if (noContent) {
        ins.at = contentStart;
        if (lineBreak)
            ins.before = LineBreak;
        ins.markup = text;
        if (lineBreak)
            ins.behind = LineBreak;
        return ins;
    }
    size_t at;
    // Without a reference the place is the start of the content with InsertBefore, otherwise right
    // before the parent's end tag.
    if (reference == 0) {
        if (flags & InsertBefore)
            at = parent ? contentStart : 0;
        else
            at = start + static_cast<size_t>(e.length - e.endTagLength);
        ins.after = (flags & InsertBefore) ? 0 : LastChild(parent);
    } else {
        const Record& r = Rec(reference);
        const size_t referenceStart = static_cast<size_t>(Start(reference));
        at = (flags & InsertBefore) ? referenceStart : referenceStart + static_cast<size_t>(r.length);
        // The previous link of a first child leads round to the last one, so the flag has to
        // decide here; otherwise a new first element would be linked at the end.
        ins.after = !(flags & InsertBefore) ? reference : (r.flags & ElemFirstChild) ? 0 : r.previous;
    }
    if (lineBreak) {
        // A new element goes right before the next tag, after the line break of its predecessor.
        size_t p = at;
        // In "<a>\r\n<b/>\r\n</a>" an insertion behind b starts at 9 and moves on to 11, the end
        // tag. If the white space is followed by character data, the place stays where it was and
        // the data keeps its leading space.
        while (p < doc_.size() && IsWhite(doc_[p]))
            ++p;
        if (p == doc_.size() || doc_[p] == '<')
            at = p;
    }
    ins.at = at;
    ins.markup = text;
    if (lineBreak)
        ins.behind = LineBreak;
    return ins;
}

// Splices the text and corrects the parent's tag lengths. The parent's total length and the starts
// of later siblings are left to AdjustOffsets, which needs the new element linked first.
void CMarkupSTL::ApplyInsert(int32_t parent, const Insertion& insertion)
{
    // A markup that is a piece of this document would move under the splice.
    const std::less<const char*> vor;
    // std::less gives a total order even for pointers into unrelated memory, which the plain
    // operator does not promise.
    if (!insertion.markup.empty() && !vor(insertion.markup.data(), doc_.data()) &&
        vor(insertion.markup.data(), doc_.data() + doc_.size())) {
        // The pieces are joined in a separate string before the document is touched, so the source
        // stays intact during the splice.
        std::string text;
        text.resize(insertion.Size());
        insertion.CopyTo(text.data());
        ReplaceDocumentRange(insertion.at, insertion.replaced, text);
    } else {
        // Opens a gap and writes the pieces straight into it, which saves a joined copy. The
        // address of the text is taken after the gap is made, since growing may have moved it.
        ReplaceDocumentRange(insertion.at, insertion.replaced, std::string_view(), insertion.Size());
        insertion.CopyTo(doc_.data() + insertion.at);
    }
    if (!insertion.closedEmpty)
        return;
    // "<x/>" became "<x>", so the start tag shrinks from 4 to 3; an unended "<x>" keeps its 3. The
    // end tag "</x>" then measures 1 + 3 = 4.
    Record& e = Rec(parent);
    if (!insertion.unended)
        e.startTagLength -= 1;
    e.endTagLength = static_cast<int32_t>(insertion.nameLength + 3);
    e.flags &= ~ElemUnended;
}

// With an empty text the range becomes room spaces for the caller to overwrite; with a room of 0
// it is just removed. A text that is not empty takes precedence over room.
void CMarkupSTL::ReplaceDocumentRange(size_t pos, size_t length, std::string_view text, size_t room)
{
    const size_t neu = text.empty() ? room : text.size();
    const size_t size = doc_.size() - length + neu;
    // Reserving half as much again keeps a series of small insertions from copying the document
    // each time: a needed size of 1000 reserves 1628.
    if (size > doc_.capacity())
        doc_.reserve(size + size / 2 + 128);
    if (text.empty())
        doc_.replace(pos, length, neu, ' ');
    else
        doc_.replace(pos, length, text);
}

size_t CMarkupSTL::ShiftedStarts()
{
    return shiftedStarts;
}

// Call this after the text has changed by shift characters inside or at element. The element's own
// start and length are not touched; the caller sets them. The links must be in place, since the
// walk follows next and parent.
void CMarkupSTL::AdjustOffsets(int32_t element, int32_t shift, bool shiftChildren)
{
    if (shift == 0)
        return;
    // Child starts count from the element's start, so they move only when the start tag itself
    // changes its length.
    if (shiftChildren)
        for (int32_t c = Rec(element).firstChild; c != 0; c = Rec(c).next, ++shiftedStarts)
            Rec(c).start += shift;
    // Climbs to record 0. If b inside a grows by 10, the siblings behind b move by 10, a gets 10
    // longer, the siblings behind a move by 10 and the document gets 10 longer. Descendants of
    // moved siblings need no change.
    for (int32_t node = element;;) {
        for (int32_t s = Rec(node).next; s != 0; s = Rec(s).next, ++shiftedStarts)
            Rec(s).start += shift;
        const int32_t up = Rec(node).parent;
        Rec(up).length += shift;
        if (up == 0)
            break;
        node = up;
    }
}

// Puts element behind after, or first if after is 0. The list rule kept here: next ends with 0,
// while previous of the first child points to the last child, which makes the last one reachable
// in one step.
void CMarkupSTL::LinkElement(int32_t parent, int32_t after, int32_t element)
{
    Record& n = Rec(element);
    n.parent = parent;
    if (after != 0) {
        Record& s = Rec(after);
        n.next = s.next;
        s.next = element;
        n.previous = after;
        n.flags &= ~ElemFirstChild;
        // When the new element ends the list, the first child's previous has to name it as the
        // last.
        if (n.next != 0)
            Rec(n.next).previous = element;
        else
            Rec(Rec(parent).firstChild).previous = element;
        return;
    }
    Record& p = Rec(parent);
    const int32_t former = p.firstChild;
    n.flags |= ElemFirstChild;
    p.firstChild = element;
    // The new first child inherits the link to the last child from the former first one, which now
    // points back to its neighbour like any other.
    if (former != 0) {
        Record& f = Rec(former);
        f.flags &= ~ElemFirstChild;
        n.next = former;
        n.previous = f.previous;
        f.previous = element;
    } else {
        n.next = 0;
        // A sole child is first and last at once, so it links back to itself.
        n.previous = element;
    }
}

// Takes element out of its parent's list and returns the sibling before it, or 0 if it was the
// first. The links of element itself stay as they were, as do its children.
int32_t CMarkupSTL::UnlinkElement(int32_t element)
{
    const Record& x = Rec(element);
    Record& p = Rec(x.parent);
    if (x.flags & ElemFirstChild) {
        p.firstChild = x.next;
        // The next sibling becomes first and takes over the link to the last child. If it is the
        // only one left, that link already names itself.
        if (x.next != 0) {
            Record& n = Rec(x.next);
            n.flags |= ElemFirstChild;
            n.previous = x.previous;
        }
        return 0;
    }
    Rec(x.previous).next = x.next;
    // When the last child goes, the first child's previous must name the new last one. With two
    // children this makes the first point to itself.
    if (x.next != 0)
        Rec(x.next).previous = x.previous;
    else
        Rec(p.firstChild).previous = x.previous;
    return x.previous;
}

// Releases the records of element and its whole subtree. Links from the parent or siblings are not
// corrected, so unlink it first or rebuild the list afterwards.
void CMarkupSTL::ReleaseElement(int32_t element)
{
    // The subtree is collected level by level before anything is released, since the walk needs
    // the links. A list instead of recursion keeps deep nesting off the call stack; going
    // backwards releases children before their parents.
    std::vector<int32_t> order {element};
    for (size_t i = 0; i < order.size(); ++i)
        for (int32_t c = Rec(order[i]).firstChild; c != 0; c = Rec(c).next)
            order.push_back(c);
    for (size_t i = order.size(); i > 0; --i)
        index_.Release(order[i - 1]);
}

// The order matters: the range is measured on the old text, AdjustOffsets needs the links that
// UnlinkElement takes away, and the records are released last. Returns the sibling before the
// removed element, or 0.
int32_t CMarkupSTL::RemoveElementAt(int32_t element)
{
    const size_t start = static_cast<size_t>(Start(element));
    const size_t end = EndWithTrailingSpace(element, start);
    ReplaceDocumentRange(start, end - start, {});
    AdjustOffsets(element, -static_cast<int32_t>(end - start), false);
    const int32_t previous = UnlinkElement(element);
    ReleaseElement(element);
    CheckSavedPositions();
    return previous;
}

// Writes the element as text and fills in its record directly, without parsing. A bad name or an
// impossible place returns false before anything has changed.
bool CMarkupSTL::AddElement(const char* name, const char* value, int flags)
{
    const Edit edit(*this);
    int32_t parent, reference;
    if (!IsMarkupName(name, true) || !Target(flags, parent, reference))
        return false;
    if (!(flags & InsertAsChild) && parent == 0 && doc_.empty()) {
        doc_ = Declaration;
        // PrepareInsert finds the end of the document from this length, so it has to match the
        // text before the place is worked out.
        Rec(0).length = static_cast<int32_t>(doc_.size());
    }
    std::string markup = "<";
    markup += name;
    const size_t nameLength = markup.size() - 1;
    int32_t endTag = 0;
    // A null or empty value gives "<name/>", which has no end tag.
    if (value && *value) {
        markup += '>';
        markup += mavrost::xml::EncodeEntities(value, flags & EncodeKeepReferences);
        markup += "</";
        markup += name;
        markup += '>';
        endTag = static_cast<int32_t>(nameLength + 3);
    } else {
        markup += "/>";
    }
    // Of the flags just InsertBefore is passed on, so the new element goes in with its line break.
    const Insertion ins = PrepareInsert(parent, reference, markup, flags & InsertBefore);
    const int32_t element = index_.Allocate();
    ApplyInsert(parent, ins);
    Record& r = Rec(element);
    // ins.at is counted in the whole document, the record's start from the parent. The parent's
    // own start does not move, as the splice lies behind it.
    r.start = static_cast<int32_t>(ins.at + ins.Payload()) - Start(parent);
    r.length = static_cast<int32_t>(markup.size());
    // For the name "ab" the start tag is "<ab>" with 4 characters or "<ab/>" with 5, and the end
    // tag "</ab>" has 5.
    r.startTagLength = static_cast<int32_t>(nameLength + (endTag ? 2 : 3));
    r.endTagLength = endTag;
    LinkElement(parent, ins.after, element);
    // Runs after linking, as it walks from the new element to the siblings behind it. The shift
    // covers line breaks and a newly written end tag of the parent too, not just the markup.
    AdjustOffsets(element, ins.Shift(), false);
    // As a child, the new element leaves the current one in place; otherwise it becomes the
    // current element itself, without a child position.
    if (flags & InsertAsChild)
        child_ = element;
    else
        SetPositions(parent, element, 0);
    return true;
}

bool CMarkupSTL::AddElementInt(const char* name, int value, int flags)
{
    return AddElement(name, std::to_string(value).c_str(), flags);
}

// The text is parsed under a holder record outside the tree, so a faulty fragment is dropped
// without a change to the document. InsertHeld then moves the records over.
bool CMarkupSTL::AddSubDocument(const char* text, int flags)
{
    const Edit edit(*this);
    int32_t parent, reference;
    if (text == nullptr || !Target(flags, parent, reference))
        return false;
    const std::string_view fragment(text);
    const int32_t holder = index_.Allocate();
    if (ParseElement(holder, fragment) == 0 || (Rec(holder).flags & ElemIllFormed)) {
        ReleaseElement(holder);
        return false;
    }
    return InsertHeld(holder, fragment, parent, reference, flags);
}

// Records that came with the built text spare a second parse; a text not well formed has to go
// through the parser instead.
bool CMarkupSTL::AddBuilt(const mavrost::xml::Markupbau& bau, int flags)
{
    if (!bau.Wohlgeformt())
        return AddSubDocument(bau.Text().c_str(), flags);
    return AddWithRecords(bau.Text(), bau.Elemente(), flags);
}

// The text is not parsed, so the positions in elemente have to fit it exactly. An empty list is
// refused.
bool CMarkupSTL::AddWithRecords(std::string_view text, const std::vector<mavrost::xml::Bauelement>& elemente, int flags)
{
    const Edit edit(*this);
    int32_t parent, reference;
    if (!Target(flags, parent, reference))
        return false;
    const int32_t holder = index_.Allocate();
    if (BuiltRecords(elemente, holder) == 0) {
        ReleaseElement(holder);
        return false;
    }
    return InsertHeld(holder, text, parent, reference, flags);
}

// Inserts what stands between the tags of an element of another document, copying its records
// instead of parsing again. An element without child elements is refused, even if it has character
// data.
bool CMarkupSTL::AddContentOf(const CMarkupSTL& from, int32_t element, int flags)
{
    const Edit edit(*this);
    int32_t parent, reference;
    if (!from.IsElement(element) || from.Rec(element).firstChild == 0 || !Target(flags, parent, reference))
        return false;
    const Record& e = from.Rec(element);
    // Its own text would change under the insertion; a document with faults was repaired while parsed.
    if (&from == this || (from.Rec(0).flags & ElemIllFormed))
        return AddSubDocument(from.GetContentAt(element).c_str(), flags);
    const std::string_view fragment =
        std::string_view(from.doc_).substr(static_cast<size_t>(from.Start(element) + e.startTagLength),
                                           static_cast<size_t>(e.length - e.startTagLength - e.endTagLength));
    const int32_t holder = index_.Allocate();
    // In "<a><b/></a>" b starts at 3 from a, but at 0 in the fragment, hence the shift of -3.
    if (!CopyRecords(from, e.firstChild, holder, -e.startTagLength)) {  // top-level starts count from the fragment
        // CopyRecords refuses before it allocates anything, so the holder is the one record to
        // give back.
        index_.Release(holder);
        return AddSubDocument(std::string(fragment).c_str(), flags);
    }
    return InsertHeld(holder, fragment, parent, reference, flags);
}

// Copies a run of siblings with their subtrees under holder. It lists the sources first, then
// allocates, then links, and returns false before the first allocation if there is nothing to copy
// or an element lacks its end tag.
bool CMarkupSTL::CopyRecords(const CMarkupSTL& from, int32_t first, int32_t holder, int32_t shift)
{
    // Parents before children, each run of siblings together: a link is found by its place in the list.
    constexpr size_t kKeiner = static_cast<size_t>(-1);
    struct Platz {
        int32_t quelle;
        size_t eltern;  // kKeiner for the top level
        size_t lauf;  // the first of its run of siblings
        size_t kinder = kKeiner;  // the first of its children
    };
    if (first == 0)
        return false;
    std::vector<Platz> liste;
    for (int32_t c = first; c != 0; c = from.Rec(c).next)
        liste.push_back({c, kKeiner, 0});
    // The list grows while it is walked. With A and B on top and C, D inside A it becomes A, B, C,
    // D; A's kinder is 2, and C and D have eltern 0 and lauf 2.
    for (size_t i = 0; i < liste.size(); ++i) {
        const Record& r = from.Rec(liste[i].quelle);
        if (r.flags & ElemUnended)
            return false;
        if (r.firstChild != 0)
            liste[i].kinder = liste.size();
        for (int32_t c = r.firstChild; c != 0; c = from.Rec(c).next)
            liste.push_back({c, i, liste[i].kinder});
    }
    // Links point forward to children and next siblings, so every new index must exist before the
    // first record is filled.
    std::vector<int32_t> neu(liste.size());
    for (size_t i = 0; i < liste.size(); ++i)
        neu[i] = index_.Allocate();
    for (size_t i = 0; i < liste.size(); ++i) {
        const Platz& p = liste[i];
        Record& r = Rec(neu[i]);
        // The copy brings lengths, flags and start along; its links still name records of the
        // other document and are replaced one by one. Whether it is the last sibling is read
        // before next is overwritten.
        r = from.Rec(p.quelle);
        const bool letzter = r.next == 0;
        r.parent = p.eltern == kKeiner ? holder : neu[p.eltern];
        r.firstChild = p.kinder == kKeiner ? 0 : neu[p.kinder];
        r.next = letzter ? 0 : neu[i + 1];
        if (i != p.lauf) {
            r.previous = neu[i - 1];
        } else {  // the first child links back to the last
            // The walk to the end of the run happens just once per run, at its first element, so
            // the whole copy stays linear.
            size_t ende = i;
            while (from.Rec(liste[ende].quelle).next != 0)
                ++ende;
            r.previous = neu[ende];
        }
        // Deeper starts count from their own parent, which is copied as well, and stay valid.
        if (p.eltern == kKeiner)
            r.start += shift;
    }
    Rec(holder).firstChild = neu[0];
    return true;
}

// The list has to name parents before their children and siblings in text order, because each
// parent's new index is looked up in neu. Returns the first new record, or 0 for an empty list.
int32_t CMarkupSTL::BuiltRecords(const std::vector<mavrost::xml::Bauelement>& elemente, int32_t holder)
{
    std::vector<int32_t> neu(elemente.size());
    for (size_t i = 0; i < elemente.size(); ++i) {
        const mavrost::xml::Bauelement& b = elemente[i];
        const int32_t e = index_.Allocate();
        Record& r = Rec(e);
        // The list counts starts from the beginning of the text, the index from the parent: a
        // child at 14 in a parent at 10 gets 4. A negative parent marks the top level.
        r.start = b.parent < 0 ? b.start : b.start - elemente[static_cast<size_t>(b.parent)].start;
        r.length = b.length;
        r.startTagLength = b.startTagLength;
        r.endTagLength = b.endTagLength;
        LinkLastChild(b.parent < 0 ? holder : neu[static_cast<size_t>(b.parent)], e);
        neu[i] = e;
    }
    return neu.empty() ? 0 : neu[0];
}

// Moves the elements under holder into the document and gives the holder back. The holder must
// have at least one child, and the starts of its children must count from the beginning of
// fragment.
bool CMarkupSTL::InsertHeld(int32_t holder, std::string_view fragment, int32_t parent, int32_t reference, int flags)
{
    // Kept in a list of its own because LinkElement rewrites the next links while the elements
    // move over.
    std::vector<int32_t> tops;
    for (int32_t c = Rec(holder).firstChild; c != 0; c = Rec(c).next)
        tops.push_back(c);
    const int32_t first = tops.front();
    const int32_t last = tops.back();
    // Whatever stands before the first and behind the last top element of the fragment is not
    // taken over; text between them is.
    const size_t cut = static_cast<size_t>(Rec(first).start);
    const size_t cutEnd = static_cast<size_t>(Rec(last).start + Rec(last).length);
    const Insertion ins = PrepareInsert(parent, reference, fragment.substr(cut, cutEnd - cut), flags & InsertBefore);
    ApplyInsert(parent, ins);
    // Turns a start in the fragment into one relative to the parent. With cut 5, a place at 100, 2
    // characters before the markup and a parent at 40, base is 57; the first element goes from 5
    // to 62, which is 102 in the document.
    const int32_t base = static_cast<int32_t>(ins.at + ins.Payload() - cut) - Start(parent);
    Rec(holder).firstChild = 0;
    index_.Release(holder);
    int32_t after = ins.after;
    for (const int32_t c : tops) {
        Rec(c).start += base;
        LinkElement(parent, after, c);
        after = c;
    }
    // Starting from the last new element leaves the other new ones alone, as their starts are
    // already final.
    AdjustOffsets(last, ins.Shift(), false);
    if (flags & InsertAsChild)
        child_ = first;
    else
        SetPositions(parent, first, 0);
    // Several top elements are all inserted, but the result is true just for a single one; false
    // here does not mean that the document is unchanged.
    return tops.size() == 1;
}

// Replaces characters one for one and leaves the index as it is, so the new text must keep the
// tags where they are. Current and saved positions are dropped.
bool CMarkupSTL::OverwriteText(size_t pos, std::string_view text)
{
    const Edit edit(*this);
    // Compared by subtraction, since pos + text.size() could overflow.
    if (pos > doc_.size() || text.size() > doc_.size() - pos)
        return false;
    doc_.replace(pos, text.size(), text);
    SetPositions(0, 0, 0);
    saved_.reset();
    return true;
}

bool CMarkupSTL::AddLastChildren(const std::vector<LastChildren>& children)
{
    const Edit edit(*this);
    std::vector<Child> kinder;
    kinder.reserve(children.size());
    for (const LastChildren& c : children)
        kinder.push_back({c.element, c.markup, nullptr, 0});
    return AddChildren(kinder);
}

// If room is given and its content can be used, it ends up holding the old document text, because
// ComposeInRoom swaps the two.
bool CMarkupSTL::AddBuiltChildren(const std::vector<BuiltChildren>& children, std::string* room)
{
    const Edit edit(*this);
    std::vector<Child> kinder;
    kinder.reserve(children.size());
    for (const BuiltChildren& c : children)
        kinder.push_back({c.element, c.markup, c.elemente, c.first ? InsertBefore : 0});
    return AddChildren(kinder, room);
}

// Builds the new document inside the string that already holds the markups, then swaps it with the
// document. Expects the insertions in document order and growth as the sum of their shifts.
// Returns false with nothing changed if a markup lies outside room or would be overwritten before
// its turn.
bool CMarkupSTL::ComposeInRoom(std::string& room, const std::vector<const Insertion*>& insertions, size_t growth)
{
    // From the back, every piece goes to its place at or behind where it lies, and what is written for it
    // lies behind every markup still to move, a piece that serves more than one place included: nothing is
    // overwritten before it has moved.
    const std::less<const char*> vor;
    std::vector<size_t> von(insertions.size());
    size_t frei = 0;
    std::ptrdiff_t schub = 0;
    for (size_t i = 0; i < insertions.size(); ++i) {
        const Insertion& ins = *insertions[i];
        const std::string_view m = ins.markup;
        if (vor(m.data(), room.data()) || vor(room.data() + room.size(), m.data() + m.size()))
            return false;
        // Kept as an offset, because the resize below may move the string and leave the views
        // pointing nowhere.
        von[i] = static_cast<size_t>(m.data() - room.data());
        // schub is the growth from earlier insertions, so beginn is the place in the finished
        // text. Two markups of 10 lying at 0 and 10, for places 50 and 80, get 50 and 90; the
        // second passes because 90 is not below frei, which is 10.
        const std::ptrdiff_t beginn = static_cast<std::ptrdiff_t>(ins.at) + schub;
        const std::ptrdiff_t nach = beginn + static_cast<std::ptrdiff_t>(ins.Payload());
        if (beginn < static_cast<std::ptrdiff_t>(frei) || nach < static_cast<std::ptrdiff_t>(von[i]))
            return false;
        frei = std::max(frei, von[i] + m.size());
        schub += ins.Shift();
    }
    size_t ende = doc_.size();
    room.resize(ende + growth);
    char* const text = room.data();
    size_t ziel = room.size();
    // Per insertion from the back: the document text behind it, then behind, markup and before.
    // Only the markup comes from room itself and may overlap its target, hence memmove for it.
    for (size_t i = insertions.size(); i-- > 0;) {
        const Insertion& ins = *insertions[i];
        const size_t danach = ins.at + ins.replaced;
        ziel -= ende - danach;
        std::memcpy(text + ziel, doc_.data() + danach, ende - danach);
        ziel -= ins.behind.size();
        std::memcpy(text + ziel, ins.behind.data(), ins.behind.size());
        ziel -= ins.markup.size();
        std::memmove(text + ziel, text + von[i], ins.markup.size());
        ziel -= ins.before.size();
        std::memcpy(text + ziel, ins.before.data(), ins.before.size());
        ende = ins.at;
    }
    // By now ziel has come down to ende, so the untouched front of the document fits exactly.
    std::memcpy(text, doc_.data(), ende);
    doc_.swap(room);
    return true;
}

// Adds markup to many elements at once, so that the text moves once and each affected list of
// siblings is walked once. Falls back to single insertions where the places could influence one
// another.
bool CMarkupSTL::AddChildren(const std::vector<Child>& children, std::string* room)
{
    const auto einzeln = [&] {
        bool alle = true;
        const int32_t parent = parent_, current = current_, child = child_;
        for (const Child& c : children) {
            // With the element as parent and no current sibling, Target returns it with reference
            // 0; the markup becomes its last content, or its first with InsertBefore. alle stands
            // last in the condition so that an earlier failure does not skip the insertion.
            SetPositions(c.element, 0, 0);
            alle = IsElement(c.element) &&
                (c.elemente ? AddWithRecords(c.markup, *c.elemente, c.flags)
                            : AddSubDocument(std::string(c.markup).c_str(), c.flags)) &&
                alle;
        }
        SetPositions(parent, current, child);
        return alle;
    };
    if (Rec(0).flags & (ElemIllFormed | mavrost::xml::ElemUnterminatedTail))
        return einzeln();
    // In document order; the records of each markup under a holder of their own and its place found in the text
    // as it stands.
    std::vector<size_t> order(children.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (!IsElement(children[i].element))
            return einzeln();
        order[i] = i;
    }
    // Computed once up front, so that the sort does not work out positions again for each
    // comparison.
    std::vector<size_t> starts(children.size());
    for (size_t i = 0; i < children.size(); ++i)
        starts[i] = static_cast<size_t>(Start(children[i].element));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return starts[a] < starts[b]; });
    struct Stelle {
        int32_t parent;
        int32_t holder;
        size_t cut;
        int32_t start;  // of parent, before any insertion
        Insertion ins;
    };
    std::vector<Stelle> stellen;
    bool alle = true;
    size_t frei = 0;
    for (const size_t i : order) {
        const int32_t parent = children[i].element;
        const std::string_view fragment(children[i].markup);
        const std::vector<mavrost::xml::Bauelement>* elemente = children[i].elemente;
        const size_t start = starts[i];
        const size_t ende = start + static_cast<size_t>(Rec(parent).length);
        // Nested or repeated elements would change each other's place or last child. Nothing has
        // been spliced yet, so releasing the holders is enough before starting over one by one.
        if (start < frei) {  // inside or the same as the one before
            for (const Stelle& st : stellen)
                ReleaseElement(st.holder);
            return einzeln();
        }
        frei = ende;
        const int32_t holder = index_.Allocate();
        const bool gehalten = elemente ? BuiltRecords(*elemente, holder) != 0
                                       : ParseElement(holder, fragment) != 0 && !(Rec(holder).flags & ElemIllFormed);
        // A refused markup makes the result false but does not keep the others from going in.
        if (!gehalten) {
            ReleaseElement(holder);
            alle = false;
            continue;
        }
        const int32_t first = Rec(holder).firstChild;
        // The first child's previous link names the last one, which saves a walk.
        const int32_t last = Rec(first).previous;
        const size_t cut = static_cast<size_t>(Rec(first).start);
        const size_t cutEnd = static_cast<size_t>(Rec(last).start + Rec(last).length);
        // All places refer to the text before any insertion; the shift from earlier ones is added
        // later.
        stellen.push_back(
            {parent, holder, cut, static_cast<int32_t>(start),
             PrepareInsert(parent, 0, fragment.substr(cut, cutEnd - cut), children[i].flags & InsertBefore)});
    }
    // The text grows once; from the back, each piece after a place moves once to where it ends up.
    size_t wachstum = 0;
    // No term falls below zero: the one character that may be replaced is the '/' of an empty tag,
    // and the '>' in before makes up for it.
    for (const Stelle& st : stellen)
        wachstum += st.ins.Size() - st.ins.replaced;
    std::vector<const Insertion*> einsaetze;
    if (room) {
        einsaetze.reserve(stellen.size());
        for (const Stelle& st : stellen)
            einsaetze.push_back(&st.ins);
    }
    if (!room || !ComposeInRoom(*room, einsaetze, wachstum)) {
        size_t ende = doc_.size();
        ReplaceDocumentRange(ende, 0, {}, wachstum);
        size_t ziel = doc_.size();
        // With 100 characters and insertions of 10 at 50 and 20 at 80, the text has 130: the tail
        // 80 to 100 moves to 110, the second insertion fills 90 to 110, 50 to 80 moves to 60 and
        // the first fills 50 to 60.
        for (auto st = stellen.rbegin(); st != stellen.rend(); ++st) {
            const size_t von = st->ins.at + st->ins.replaced;
            ziel -= ende - von;
            std::memmove(doc_.data() + ziel, doc_.data() + von, ende - von);
            ziel -= st->ins.Size();
            st->ins.CopyTo(doc_.data() + ziel);
            ende = st->ins.at;
        }
    }
    // The index as InsertHeld leaves it after each insertion, the places moved by those before. The elements
    // behind a place on its way up move by each list of siblings in one walk, not by one walk per insertion.
    int32_t verschoben = 0;
    // Notes that element grew, or was newly added, by shift within parent, so that its later
    // siblings have to move.
    struct Weg {
        int32_t parent;
        int32_t element;
        int32_t shift;
    };
    std::vector<Weg> wege;
    for (Stelle& st : stellen) {
        Insertion& ins = st.ins;
        ins.at += static_cast<size_t>(verschoben);
        // The same correction of tag lengths as in ApplyInsert, which is not called on this path.
        if (ins.closedEmpty) {
            Record& e = Rec(st.parent);
            if (!ins.unended)
                e.startTagLength -= 1;
            e.endTagLength = static_cast<int32_t>(ins.nameLength + 3);
            e.flags &= ~ElemUnended;
        }
        std::vector<int32_t> tops;
        for (int32_t c = Rec(st.holder).firstChild; c != 0; c = Rec(c).next)
            tops.push_back(c);
        // The parent's place is taken from the noted start plus the growth before it. Start()
        // would give a wrong value here, since the starts on the way up are moved only at the end.
        const int32_t base = static_cast<int32_t>(ins.at + ins.Payload() - st.cut) - (st.start + verschoben);
        Rec(st.holder).firstChild = 0;
        index_.Release(st.holder);
        int32_t after = ins.after;
        for (const int32_t c : tops) {
            Rec(c).start += base;
            LinkElement(st.parent, after, c);
            after = c;
        }
        // Climbs from the last new element to the top. Lengths grow at once, while the moves of
        // siblings are just noted for the walk below.
        for (int32_t node = tops.back(); node != 0; node = Rec(node).parent) {
            wege.push_back({Rec(node).parent, node, ins.Shift()});
            Rec(Rec(node).parent).length += ins.Shift();
        }
        verschoben += ins.Shift();
    }
    // Within each list of siblings the places stay in document order: every sibling behind one moves by all
    // before it.
    std::stable_sort(wege.begin(), wege.end(), [](const Weg& a, const Weg& b) { return a.parent < b.parent; });
    for (size_t von = 0, bis = 0; von < wege.size(); von = bis) {
        while (bis < wege.size() && wege[bis].parent == wege[von].parent)
            ++bis;
        int32_t schub = 0;
        size_t k = von;
        // If the first sibling grows by 5 and the third by 7, the second and third move by 5 and
        // the fourth by 12. The inner loop adds up several notes for one element, which arise from
        // several places deeper inside it.
        for (int32_t s = wege[von].element; s != 0; s = Rec(s).next) {
            Rec(s).start += schub;
            ++shiftedStarts;
            for (; k < bis && wege[k].element == s; ++k)
                schub += wege[k].shift;
        }
    }
    return alle;
}

// Replaces everything between the tags of the current element. The new text is parsed first, so a
// faulty one changes nothing; null or empty text empties the element, and "<x/>" becomes
// "<x></x>".
bool CMarkupSTL::SetElementContent(const char* text)
{
    const Edit edit(*this);
    if (current_ == 0 || (Rec(0).flags & mavrost::xml::ElemUnterminatedTail))
        return false;
    const int32_t element = current_;
    const std::string_view fragment(text ? text : "");
    const int32_t holder = index_.Allocate();
    const int32_t first = ParseElement(holder, fragment);
    if (Rec(holder).flags & ElemIllFormed) {
        ReleaseElement(holder);
        return false;
    }
    // next is read before the release, as the record must not be used afterwards.
    for (int32_t c = Rec(element).firstChild; c != 0;) {
        const int32_t next = Rec(c).next;
        ReleaseElement(c);
        c = next;
    }
    Rec(element).firstChild = 0;
    CheckSavedPositions();
    const Insertion ins = ReplaceContent(element, fragment);
    // The whole fragment goes in, text around the elements included, so unlike InsertHeld there is
    // no cut to subtract.
    const int32_t base = static_cast<int32_t>(ins.at + ins.Payload()) - Start(element);
    for (int32_t c = first; c != 0; c = Rec(c).next) {
        // The parsed siblings keep their links and flags among themselves; start and parent are
        // what changes.
        Rec(c).start += base;
        Rec(c).parent = element;
    }
    Rec(element).firstChild = first;
    Rec(holder).firstChild = 0;
    index_.Release(holder);
    child_ = 0;
    return true;
}

// Adds the attribute or replaces its value, always in double quotes. A current element is required
// as well, whichever index is given; a null value is written as an empty one.
bool CMarkupSTL::SetAttributeAt(int32_t index, const char* name, const char* value)
{
    const Edit edit(*this);
    if (!IsElement(index) || current_ == 0 || !IsMarkupName(name, false))
        return false;
    std::string quoted(1, '"');
    quoted += mavrost::xml::EncodeEntities(value ? value : "", EncodeQuotes);
    quoted += '"';
    const AttributeRange range = FindAttribute(index, name);
    size_t at, replaced = 0;
    std::string text;
    if (!range.found) {
        at = range.stop;
        text = std::string(" ") + name + "=" + quoted;
    } else if (range.valueless) {
        // "<option selected>" gets its value after the name.
        at = range.valueEnd;
        text = "=" + quoted;
    } else {
        // The old quotes are replaced along with the value, so single quotes turn into double
        // ones. For '1' with its value from 10 to 11, at is 9 and replaced is 3.
        at = range.valueStart - (range.quoted ? 1 : 0);
        replaced = range.valueEnd + (range.quoted ? 1 : 0) - at;
        text = quoted;
    }
    return EditStartTag(index, at, replaced, text);
}

bool CMarkupSTL::SetAttributeIntAt(int32_t index, const char* name, int value)
{
    return SetAttributeAt(index, name, std::to_string(value).c_str());
}

// Returns false if the attribute does not exist, so the result tells whether something was
// removed.
bool CMarkupSTL::RemoveAttribute(int32_t index, const char* name)
{
    const Edit edit(*this);
    if (!IsElement(index) || current_ == 0 || name == nullptr)
        return false;
    const AttributeRange range = FindAttribute(index, name);
    if (!range.found)
        return false;
    const size_t end = range.valueEnd + (range.quoted ? 1 : 0);
    // A token right behind the value keeps a space, or it would join the name before.
    const char after = end < doc_.size() ? doc_[end] : '>';
    const std::string_view keep = IsWhite(after) || after == '>' || after == '/' || after == '?' ? "" : " ";
    return EditStartTag(index, range.removeStart, end - range.removeStart, keep);
}

// Tries the change on a copy of the tag and touches the document only if the copy passes. at
// counts in the whole document and must lie inside the start tag of element.
bool CMarkupSTL::EditStartTag(int32_t element, size_t at, size_t replaced, std::string_view text)
{
    // The changed tag must read back as the same tag: same name, same end,
    // still empty or still not (odd tags such as "<a x=1/>" could turn).
    Record& r = Rec(element);
    const size_t start = static_cast<size_t>(Start(element));
    const size_t tagEnd = start + static_cast<size_t>(r.startTagLength);
    std::string tag = doc_.substr(start, at - start);
    tag += text;
    tag.append(doc_, at + replaced, tagEnd - (at + replaced));
    const mavrost::xml::Node node = mavrost::xml::Scanner(tag).ParseNode(nullptr);
    // An unended "<x>" also has its start tag as its full length, so the flag is needed to tell it
    // from "<x/>".
    const bool empty = r.startTagLength == r.length && !(r.flags & ElemUnended);
    // A parsed length shorter than the tag means that something in it now ends the tag early.
    if (node.kind != mavrost::xml::NodeKind::StartTag || node.length != tag.size() || node.empty != empty ||
        mavrost::xml::StartTagName(tag, 0) != mavrost::xml::StartTagName(doc_, start))
        return false;
    ReplaceDocumentRange(at, replaced, text);
    const int32_t shift = static_cast<int32_t>(text.size()) - static_cast<int32_t>(replaced);
    // AdjustOffsets leaves the element's own length alone, so it is set here. The children move as
    // well, because their starts count from the element's start across the changed tag.
    r.startTagLength += shift;
    r.length += shift;
    AdjustOffsets(element, shift, true);
    return true;
}

// Swaps the text between the tags and corrects the lengths; child records are the caller's task,
// before and after. The result tells where the text went, which SetElementContent needs for the
// starts of the new children.
CMarkupSTL::Insertion CMarkupSTL::ReplaceContent(int32_t element, std::string_view text)
{
    Insertion ins = PrepareInsert(element, 0, text, InsertReplaceContent | InsertNoLineBreak);
    ApplyInsert(element, ins);
    AdjustOffsets(element, ins.Shift(), false);
    Rec(element).length += ins.Shift();
    return ins;
}

// Refuses an element with child elements, since replacing its content would leave their records
// without text. A null value counts as empty.
bool CMarkupSTL::SetElementDataAt(int32_t index, const char* value, int flags)
{
    const Edit edit(*this);
    if (!IsElement(index) || Rec(index).firstChild != 0)
        return false;
    ReplaceContent(index, mavrost::xml::EncodeEntities(value ? value : "", flags & EncodeKeepReferences));
    return true;
}

bool CMarkupSTL::SetElementDataIntAt(int32_t index, int value)
{
    return SetElementDataAt(index, std::to_string(value).c_str(), 0);
}

bool CMarkupSTL::FindSetData(const char* path, const char* value, int flags)
{
    return FindElement(path) && SetElementDataAt(current_, value, flags);
}

bool CMarkupSTL::RemoveElement()
{
    const Edit edit(*this);
    if (current_ == 0)
        return false;
    // The previous sibling becomes current, or none if the first was removed. The child position
    // belonged to the removed element and has to go with it.
    current_ = RemoveElementAt(current_);
    child_ = 0;
    return true;
}

bool CMarkupSTL::RemoveChildElement()
{
    const Edit edit(*this);
    if (child_ == 0)
        return false;
    child_ = RemoveElementAt(child_);
    return true;
}

// Changes the text alone; ReplaceElements repairs the index afterwards. at and bis are ranges of
// the old text, ascending and without overlap, and entries with a holder of 0 are skipped.
void CMarkupSTL::ReplaceRanges(const std::vector<Replacement>& replacements, const std::vector<int32_t>& holders,
                               const std::vector<size_t>& at, const std::vector<size_t>& bis)
{
    const auto markup = [&](size_t i) -> std::string_view {
        const Replacement& r = replacements[i];
        return r.from ? std::string_view(r.from->doc_) : r.markup;
    };
    std::vector<size_t> orte;
    orte.reserve(replacements.size());
    for (size_t i = 0; i < replacements.size(); ++i)
        if (holders[i] != 0)
            orte.push_back(i);
    // The text between one place and the next moves by what the places before it grew.
    std::vector<std::ptrdiff_t> versatz(orte.size() + 1, 0);
    // versatz[k] is how far the piece in front of the k-th place moves. Replacing 10 characters by
    // 4 and then 5 by 9 gives 0, -6 and -2.
    for (size_t k = 0; k < orte.size(); ++k) {
        const size_t i = orte[k];
        versatz[k + 1] =
            versatz[k] + static_cast<std::ptrdiff_t>(markup(i).size()) - static_cast<std::ptrdiff_t>(bis[i] - at[i]);
    }
    const size_t alt = doc_.size();
    const size_t groesse = static_cast<size_t>(static_cast<std::ptrdiff_t>(alt) + versatz.back());
    if (groesse > doc_.capacity()) {
        std::string text;
        // Room to grow into: pages not written take no memory.
        text.reserve(groesse + groesse / 2);
        size_t lesen = 0;
        for (const size_t i : orte) {
            text.append(doc_, lesen, at[i] - lesen);
            text += markup(i);
            lesen = bis[i];
        }
        text.append(doc_, lesen, std::string::npos);
        doc_ = std::move(text);
        return;
    }
    // In its own room, without a second copy of the document: the pieces that move to the front go first, in
    // document order, then those that move back, from the end. Each lands where no piece still to move lies,
    // since the pieces keep their order; the new markups go in last.
    const auto stueck = [&](size_t k) {
        // Piece k runs from the end of the replacement before it to the start of the next one, or
        // to the end of the text. Piece 0 never moves.
        const size_t von = k == 0 ? 0 : bis[orte[k - 1]];
        const size_t ende = k == orte.size() ? alt : at[orte[k]];
        return std::pair {von, ende - von};
    };
    const auto verschieben = [&](size_t k) {
        const auto [von, laenge] = stueck(k);
        std::memmove(doc_.data() + (static_cast<std::ptrdiff_t>(von) + versatz[k]), doc_.data() + von, laenge);
    };
    for (size_t k = 1; k <= orte.size(); ++k)
        if (versatz[k] < 0)
            verschieben(k);
    // Growing comes before the moves to the back, which may write past the old end. The capacity
    // was checked above, so the text stays at its address.
    if (groesse > alt)
        doc_.resize(groesse);
    for (size_t k = orte.size(); k >= 1; --k)
        if (versatz[k] > 0)
            verschieben(k);
    for (size_t k = 0; k < orte.size(); ++k) {
        const std::string_view neu = markup(orte[k]);
        std::memcpy(doc_.data() + (static_cast<std::ptrdiff_t>(at[orte[k]]) + versatz[k]), neu.data(), neu.size());
    }
    if (groesse < alt)
        doc_.resize(groesse);
}

// Replaces several elements in one pass; they must come in document order and not be nested.
// Without refused, one bad markup cancels everything; with it, the numbers of the bad ones are
// added there and the others are still replaced.
bool CMarkupSTL::ReplaceElements(const std::vector<Replacement>& replacements, std::vector<size_t>* refused)
{
    const Edit edit(*this);
    if (Rec(0).flags & ElemIllFormed)
        return false;
    std::vector<size_t> at(replacements.size()), bis(replacements.size());
    size_t frei = 0;
    for (size_t i = 0; i < replacements.size(); ++i) {
        const int32_t e = replacements[i].element;
        if (!IsElement(e))
            return false;
        at[i] = static_cast<size_t>(Start(e));
        if (at[i] < frei)
            return false;
        // White space behind the element belongs to the replaced range, so the markup has to bring
        // its own if a line break is to remain.
        bis[i] = EndWithTrailingSpace(e, at[i]);
        frei = bis[i];
    }
    // Each new markup parsed on its own under a holder; nothing is changed before all have parsed.
    // A holder of 0 marks a refused markup.
    std::vector<int32_t> holders;
    const auto aufgeben = [&] {
        for (const int32_t h : holders)
            if (h != 0)
                ReleaseElement(h);
        return false;
    };
    const auto markup = [](const Replacement& r) -> std::string_view {
        return r.from ? std::string_view(r.from->doc_) : r.markup;
    };
    // Builds the records of one markup under holder, by taking over built ones, parsing or
    // copying. On false there may be records left under the holder, which the caller releases.
    const auto wohlgeformt = [&](const Replacement& r, int32_t holder) {
        int32_t neu = 0;
        if (r.gebaut) {
            neu = BuiltRecords(*r.gebaut, holder);
        } else if (!r.from) {
            neu = ParseElement(holder, r.markup);
            if (Rec(holder).flags & ElemIllFormed)
                return false;
        } else if (r.from != this && !(r.from->Rec(0).flags & ElemIllFormed) && r.from->Rec(0).firstChild != 0 &&
                   CopyRecords(*r.from, r.from->Rec(0).firstChild, holder, 0)) {
            neu = Rec(holder).firstChild;
        }
        // The markup must be a single ended element that starts at its very first character; even
        // a leading space is refused. Starting at 0 also lets its children's starts be used
        // unchanged.
        if (neu == 0 || Rec(neu).next != 0 || Rec(neu).start != 0 || (Rec(neu).flags & ElemUnended))
            return false;
        for (size_t p = static_cast<size_t>(Rec(neu).length); p < markup(r).size(); ++p)
            if (!IsWhite(markup(r)[p]))
                return false;
        return true;
    };
    for (size_t i = 0; i < replacements.size(); ++i) {
        const int32_t holder = index_.Allocate();
        holders.push_back(holder);
        if (wohlgeformt(replacements[i], holder))
            continue;
        if (!refused)
            return aufgeben();
        ReleaseElement(holder);
        holders.back() = 0;
        refused->push_back(i);
    }

    ReplaceRanges(replacements, holders, at, bis);
    // The growth of each element's span, summed up to the root.
    std::unordered_map<int32_t, int32_t> wachstum;
    std::unordered_set<int32_t> ersetzt;
    for (size_t i = 0; i < replacements.size(); ++i) {
        if (holders[i] == 0)
            continue;
        const int32_t e = replacements[i].element;
        // The unsigned difference may wrap; the conversion to a signed type turns 4 - 10 back into
        // -6.
        const int32_t shift = static_cast<int32_t>(markup(replacements[i]).size() - (bis[i] - at[i]));
        ersetzt.insert(e);
        // The growth is noted for the element and its ancestors up to record 0, so replacements
        // under a common ancestor add up there.
        for (int32_t x = e;; x = Rec(x).parent) {
            wachstum[x] += shift;
            if (x == 0)
                break;
        }
        // The parsed element's records take the old element's place and index.
        const int32_t neu = Rec(holders[i]).firstChild;
        // Only the descendants are released. The element keeps its own index, so its parent, its
        // siblings and the caller can go on using it.
        for (int32_t c = Rec(e).firstChild; c != 0;) {
            const int32_t weiter = Rec(c).next;
            ReleaseElement(c);
            c = weiter;
        }
        Record& alt = Rec(e);
        const Record& n = Rec(neu);
        alt.length = n.length;
        alt.startTagLength = n.startTagLength;
        alt.endTagLength = n.endTagLength;
        // Whether it is a first child depends on its place among the siblings, which stays; the
        // other flags come from the new markup.
        alt.flags = (n.flags & ~ElemFirstChild) | (alt.flags & ElemFirstChild);
        alt.firstChild = n.firstChild;
        for (int32_t c = alt.firstChild; c != 0; c = Rec(c).next)
            Rec(c).parent = e;
        // The links are cut before the release, since the children now belong to e.
        Rec(neu).firstChild = 0;
        Rec(holders[i]).firstChild = 0;
        index_.Release(neu);
        index_.Release(holders[i]);
    }

    // Starts count from the parent: within each parent whose content grew, every child moves by
    // the growth of the children before it.
    for (const auto& [element, shift] : wachstum) {
        // A replaced element already has its new length and children; its growth counts just for
        // the siblings behind it, in the walk of its parent.
        if (ersetzt.count(element))
            continue;
        Rec(element).length += shift;
        int32_t verschoben = 0;
        for (int32_t c = Rec(element).firstChild; c != 0; c = Rec(c).next) {
            Rec(c).start += verschoben;
            // Looked up after the child itself has moved, as its own growth applies only to those
            // behind it. If the first child grows by 3 and the second shrinks by 1, the second
            // moves by 3 and the third by 2.
            const auto w = wachstum.find(c);
            if (w != wachstum.end())
                verschoben += w->second;
        }
    }
    CheckSavedPositions();
    return true;
}
