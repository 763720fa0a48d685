// CMarkupSTL: an XML document held as one byte text with an element index
// beside it and a cursor (parent, current and child position) inside it.
// Nothing here throws: operations answer bool or an empty text, and parse
// and file errors are kept in the error text.
#pragma once

#include "xml/ElementIndex.h"
#include "xml/Markupbau.h"
#include "xml/SavedPositions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CMarkupSTL {
public:
    // Document flags: the encoding form of the file the document came from.
    static constexpr int DocUtf16LE = 1;
    static constexpr int DocUtf8Bom = 4;
    // Placement flags of AddElement and AddSubDocument.
    static constexpr int InsertBefore = 0x2000;
    static constexpr int InsertAsChild = 0x4000;
    // EncodeText flags (AddElement and SetElementDataAt pass theirs on).
    static constexpr int EncodeKeepReferences = 8;
    static constexpr int EncodeQuotes = 0x100;

    CMarkupSTL();
    CMarkupSTL(const CMarkupSTL& other);
    CMarkupSTL& operator=(const CMarkupSTL& other);
    // Takes other's document, index and positions without copying them; other is left an empty document.
    CMarkupSTL& operator=(CMarkupSTL&& other);
    ~CMarkupSTL();

    // Document
    bool SetDocument(const char* text);
    bool SetDocumentString(const std::string& text);
    const std::string& GetDocument() const { return doc_; }
    // The document's text given away without a copy; this is an empty document after.
    std::string TakeDocument();
    const std::string& GetError() const { return error_; }
    // Bytes of text parsed into an index on this thread so far: shows what was parsed more than once.
    static size_t ParsedBytes();
    // Element starts an edit moved on this thread so far: shows where that work grows with the document.
    static size_t ShiftedStarts();
    int GetDocFlags() const { return docFlags_; }

    // Files, written back in the form they were read in.
    bool Load(const char* fileName);
    bool Save(const char* fileName);

    // Navigation. Searches look forward from the cursor and leave it
    // unchanged when they fail.
    bool FindElement(const char* path = nullptr);
    bool FindChildElement(const char* path = nullptr);
    // As FindElement and FindChildElement, where the found element must also
    // carry the attribute with exactly this value (taken literally, never
    // read as path text).
    bool FindElementWhere(const char* path, const char* attribute, std::string_view value);
    bool FindChildElementWhere(const char* path, const char* attribute, std::string_view value);
    bool IntoElement();
    // Into the element of that index, before its first child, as IntoElement after finding it; false when
    // the index holds no element.
    bool IntoElementAt(int32_t element);
    bool OutOfElement();
    // Every element in document order with its name, read at a start kept in step with the walk, so that a walk
    // over a document nested however deep stays linear; into an element only where visit(element, name) is true.
    // The cursor is the caller's: visit may move it, but not edit the document.
    template <class Visit> void VisitInDocumentOrder(Visit visit) const
    {
        int32_t base = 0;
        for (int32_t e = Rec(0).firstChild; e != 0;) {
            const bool into = visit(e, NameAt(base + Rec(e).start));
            e = DocumentOrderNext(e, into, base);
        }
    }
    void ResetPosition();
    void ResetCurrentPosition();
    void ResetChildPosition() { child_ = 0; }
    // The names the calculation code uses for the same resets.
    void RewindToStart() { ResetPosition(); }
    void RestartChildSearch() { ResetCurrentPosition(); }

    int32_t GetParentIndex() const { return parent_; }
    int32_t GetCurrentIndex() const { return current_; }
    int32_t GetChildIndex() const { return child_; }

    // Reading at an element index
    std::string GetTagNameAt(int32_t index) const;
    std::string GetAttributeAt(int32_t index, const char* name) const;
    std::string GetElementDataAt(int32_t index) const;
    std::string GetContentAt(int32_t index) const;
    std::string GetElemXmlAt(int32_t index) const;
    // The same without a copy, valid until the document is edited.
    std::string_view ElemXmlViewAt(int32_t index) const;
    // The attributes of one element read in one pass over its start tag, for a reader that asks it for many
    // names: Get answers as GetAttributeAt did when they were read. Valid until the document is edited.
    class Attributes {
    public:
        std::string Get(const char* name) const;

    private:
        friend class CMarkupSTL;
        struct Entry {
            size_t nameStart, nameEnd, valueStart, valueEnd;
        };
        const CMarkupSTL* doc_ = nullptr;
        int32_t element_ = 0;
        // Each name searched in the tag: a tag in another form than name="value" pairs, or with more of them.
        bool einzeln_ = false;
        uint8_t count_ = 0;
        std::array<Entry, 24> entries_;
    };
    Attributes GetAttributesAt(int32_t index) const;

    // Reading at the cursor
    std::string GetTagName() const { return current_ ? GetTagNameAt(current_) : std::string(); }
    std::string GetAttribute(const char* name) const { return GetAttributeAt(current_, name); }
    Attributes GetAttributes() const { return GetAttributesAt(current_); }
    std::string GetChildAttribute(const char* name) const
    {
        return current_ ? GetAttributeAt(child_, name) : std::string();
    }
    std::string GetElementData() const { return GetElementDataAt(current_); }
    std::string GetChildElementData() const { return GetElementDataAt(child_); }
    std::string GetContent() const { return GetContentAt(current_); }
    std::string GetElemXml() const { return GetElemXmlAt(current_); }
    std::string GetChildElemXml() const { return GetElemXmlAt(child_); }
    std::string FindElementData(const char* path);

    // Entity decoding into ISO-8859-1 (length -1: up to the NUL) and encoding.
    static std::string DecodeText(const char* text, int length = -1);
    static std::string EncodeText(const char* text, int flags = 0);

    // Named saved positions
    bool SavePosition(const char* name);
    bool RestorePosition(const char* name);

    // Editing. The index and the saved positions are kept in step with the
    // text; a fragment that does not parse is never inserted.
    bool AddElement(const char* name, const char* value = nullptr, int flags = 0);
    bool AddElementInt(const char* name, int value, int flags = 0);
    bool AddSubDocument(const char* text, int flags = 0);
    // As AddSubDocument of the builder's text, with the records it built instead of parsing that text; a
    // text that is not well-formed is parsed (and refused).
    bool AddBuilt(const mavrost::xml::Markupbau& bau, int flags = 0);
    // As AddSubDocument of text, with the records of its elements as the writer that built it knows them
    // instead of parsing it: they must be those of a well-formed text. False when there are none.
    bool AddWithRecords(std::string_view text, const std::vector<mavrost::xml::Bauelement>& elemente, int flags = 0);
    // As AddSubDocument of from's content of that element, with the index
    // records copied from from instead of parsing the text again.
    bool AddContentOf(const CMarkupSTL& from, int32_t element, int flags = 0);
    // Each element, as GetElemXmlAt shows it (with the white space after it before a tag), by its
    // new markup (one element, then at most white space), all in one pass over
    // the text: only the new markup is parsed, the rest of the index is moved. The elements must
    // follow in document order, none inside another; the indices stay, their old content goes.
    // False, with the document unchanged, when one does not hold or a markup is not one
    // well-formed element. With from, the markup is from's document and its records are copied
    // instead of parsing that text again (from must live until the call returns). With refused, a markup
    // that is not one well-formed element is left out, its element unchanged and its place in the list
    // noted, and the others go in. With gebaut, the records of markup as its builder wrote them are taken
    // instead of parsing it (they must live until the call returns).
    struct Replacement {
        int32_t element = 0;
        // The caller's: it must live until the call returns.
        std::string_view markup;
        const CMarkupSTL* from = nullptr;
        const std::vector<mavrost::xml::Bauelement>* gebaut = nullptr;
    };
    bool ReplaceElements(const std::vector<Replacement>& replacements, std::vector<size_t>* refused = nullptr);
    // Each markup as the last children of its element, as AddSubDocument inside that element puts it,
    // all in one pass over the text: the text after each place is moved once, not once per insertion.
    // Elements inside another of the list, or named twice, get their markup one by one in list order.
    // The cursor stays; false when a markup does not parse (the others are inserted).
    struct LastChildren {
        int32_t element = 0;
        std::string markup;
    };
    bool AddLastChildren(const std::vector<LastChildren>& children);
    // As AddLastChildren, each markup with the records of its elements as the writer that built it knows
    // them instead of parsing it (those of a well-formed text; they and the markup must live until the call
    // returns); with first, as the first children, where AddWithRecords with InsertBefore at the start of
    // the element puts them. False when a list of records is empty (that markup is left out). With room,
    // where every markup is a piece of *room that lies before its place in the new text, and each place in
    // the document order of their elements behind the pieces of the ones before (a piece may serve more than
    // one), the new text is put together in *room, which the document takes for its own (room gets the old
    // text): the markup written there moves once and is not held beside the document while that grows.
    struct BuiltChildren {
        int32_t element = 0;
        std::string_view markup;
        const std::vector<mavrost::xml::Bauelement>* elemente = nullptr;
        bool first = false;
    };
    bool AddBuiltChildren(const std::vector<BuiltChildren>& children, std::string* room = nullptr);
    // What an insertion writes after the elements it adds: elements added one after the other into the same
    // element stand with this between them.
    static constexpr std::string_view LineBreak = "\r\n";
    // Writes text over as many of the document's bytes from pos, for a text that keeps the markup's shape (no
    // tag, attribute or quote moves), so that every element record stays valid; the position starts again at
    // the top and no saved one is kept, as after a new parse. False, with nothing changed, where the text would
    // run past the document's end.
    bool OverwriteText(size_t pos, std::string_view text);
    bool SetElementContent(const char* text);
    bool SetAttributeAt(int32_t index, const char* name, const char* value);
    bool SetAttributeIntAt(int32_t index, const char* name, int value);
    bool RemoveAttribute(int32_t index, const char* name);
    bool SetElementDataAt(int32_t index, const char* value, int flags = 0);
    bool SetElementDataIntAt(int32_t index, int value);
    bool FindSetData(const char* path, const char* value, int flags = 0);
    bool RemoveElement();
    bool RemoveChildElement();

private:
    friend struct MarkupTestAccess;

    static constexpr int InsertNoLineBreak = 2;
    static constexpr int InsertReplaceContent = 0x1000;

    struct AttributeCondition {
        std::string_view name;
        std::string_view value;
    };
    // Where an attribute is in a start tag (offsets in the document).
    struct AttributeRange {
        bool found = false;
        bool quoted = false;
        bool valueless = false;  // "<option selected>": the value is the name itself
        size_t valueStart = 0;  // first character of the value (after the quote)
        size_t valueEnd = 0;  // one past the value (before the quote)
        size_t removeStart = 0;  // the white space before the name
        size_t stop = 0;  // not found: where a new attribute goes
    };
    struct Insertion;
    // One markup of AddLastChildren or AddBuiltChildren; without records it is parsed.
    struct Child {
        int32_t element;
        std::string_view markup;
        const std::vector<mavrost::xml::Bauelement>* elemente;
        int flags;
    };
    bool AddChildren(const std::vector<Child>& children, std::string* room = nullptr);
    // The text with each insertion (in document order) put together in room as AddBuiltChildren says, growth
    // bytes longer than the document's; false, with nothing changed, where a markup lies elsewhere or would be
    // overwritten before it moves.
    bool ComposeInRoom(std::string& room, const std::vector<const Insertion*>& insertions, size_t growth);
    struct Predicate;
    // The attribute from pos on when every attribute up to it reads name='value' or name="value": true
    // with the answer FindAttribute gives; false for any other form, which FindAttribute then reads.
    bool FindQuotedAttribute(size_t pos, size_t end, std::string_view name, AttributeRange& result) const;
    // Where the attributes of the element whose start tag begins at tagStart lie: from pos to end.
    void AttributesOf(int32_t element, size_t tagStart, size_t& pos, size_t& end) const;

    using Record = mavrost::xml::ElementRecord;
    Record& Rec(int32_t i) { return index_[i]; }
    const Record& Rec(int32_t i) const { return index_[i]; }

    // Parsing
    bool ParseDocument();
    int32_t ParseElement(int32_t root, std::string_view text);
    void CloseUnended(int32_t element);
    void LinkLastChild(int32_t parent, int32_t element);

    // Offsets and names
    bool IsElement(int32_t i) const
    {
        return i > 0 && i < index_.NextNew() && Rec(i).flags != mavrost::xml::ElemReleased;
    }
    int32_t Start(int32_t i) const;
    std::string_view ElementName(int32_t i) const;
    // The name of the element whose start tag begins there.
    std::string_view NameAt(int32_t start) const;
    int32_t LastChild(int32_t i) const;
    // The element's end, taking in the white space after it when a tag or
    // the end of the document follows that white space; start is Start(i).
    size_t EndWithTrailingSpace(int32_t i, size_t start) const;
    // base: the start of i's parent, kept as the start of the answer's parent. Here, so that the searches in
    // document order take it in.
    int32_t DocumentOrderNext(int32_t i, bool descend, int32_t& base) const
    {
        if (descend && Rec(i).firstChild) {
            base += Rec(i).start;
            return Rec(i).firstChild;
        }
        for (; i != 0; i = Rec(i).parent) {
            if (Rec(i).next)
                return Rec(i).next;
            if (Rec(i).parent)
                base -= Rec(Rec(i).parent).start;
        }
        return 0;
    }
    bool IsUtf8() const { return (docFlags_ & (DocUtf16LE | DocUtf8Bom)) != 0; }
    std::string Decode(std::string_view text) const;

    // Path search; parentStart gets the start of the answer's parent.
    int32_t EvaluatePath(int32_t parent, int32_t current, const char* path, const AttributeCondition* extra,
                         int32_t& parentStart) const;
    // start: where the candidate's (or element's) start tag begins, as the search knows it.
    Predicate EvaluatePredicate(int32_t candidate, size_t start, std::string_view path, size_t open,
                                size_t stepPos) const;
    bool HasAttributeValue(int32_t element, size_t start, std::string_view name, std::string_view value,
                           bool decodeValue) const;
    bool FindAt(int32_t parent, int32_t current, const char* path, const AttributeCondition* extra);
    bool FindChildAt(const char* path, const AttributeCondition* extra);

    // Attributes
    AttributeRange FindAttribute(int32_t element, std::string_view name) const;
    // The same for an element whose start tag begins at tagStart.
    AttributeRange FindAttributeAt(int32_t element, size_t tagStart, std::string_view name) const;
    std::string AttributeValue(const AttributeRange& range) const;

    // Cursor moves. parentStart, where the caller knows it, is Start(parent).
    void SetPositions(int32_t parent, int32_t current, int32_t child);
    void SetPositions(int32_t parent, int32_t current, int32_t child, int32_t parentStart)
    {
        parent_ = parent;
        current_ = current;
        child_ = child;
        parentStart_ = editing_ != 0 ? -1 : parentStart;
    }

    // Saved positions
    void CheckSavedPositions();

    // Editing
    // Copies of from's records of first, its following siblings and all below them, as the children of
    // holder with their starts moved by shift; false, with nothing copied, when one of them is unended.
    bool CopyRecords(const CMarkupSTL& from, int32_t first, int32_t holder, int32_t shift);
    // Records of built elements as the children of holder; the first top-level one (0: none).
    int32_t BuiltRecords(const std::vector<mavrost::xml::Bauelement>& elemente, int32_t holder);
    // Inserts the top-level elements parsed or copied under holder, whose starts count from fragment.
    bool InsertHeld(int32_t holder, std::string_view fragment, int32_t parent, int32_t reference, int flags);
    // The text of ReplaceElements: each accepted replacement's markup (holders[i] not 0) in place of its
    // range [at[i], bis[i]).
    void ReplaceRanges(const std::vector<Replacement>& replacements, const std::vector<int32_t>& holders,
                       const std::vector<size_t>& at, const std::vector<size_t>& bis);
    Insertion PrepareInsert(int32_t parent, int32_t reference, std::string_view text, int flags) const;
    void ApplyInsert(int32_t parent, const Insertion& insertion);
    // The length characters from pos by text, or, with an empty text, by room characters the caller writes.
    void ReplaceDocumentRange(size_t pos, size_t length, std::string_view text, size_t room = 0);
    void AdjustOffsets(int32_t element, int32_t shift, bool shiftChildren);
    void LinkElement(int32_t parent, int32_t after, int32_t element);
    int32_t UnlinkElement(int32_t element);
    void ReleaseElement(int32_t element);
    int32_t RemoveElementAt(int32_t element);
    bool Target(int flags, int32_t& parent, int32_t& reference) const;
    // Replaces a range inside an element's start tag when the tag stays the same tag.
    bool EditStartTag(int32_t element, size_t at, size_t replaced, std::string_view text);
    // Replaces the whole content of an element by text (no line breaks).
    Insertion ReplaceContent(int32_t element, std::string_view text);

    // Held by every operation that edits: while it runs and after it, until the cursor moves, the cursor's
    // start is not known, since the text and the records change under it.
    class Edit {
    public:
        explicit Edit(CMarkupSTL& doc) : doc_(doc)
        {
            ++doc_.editing_;
            doc_.parentStart_ = -1;
        }
        ~Edit()
        {
            --doc_.editing_;
            doc_.parentStart_ = -1;
        }
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        CMarkupSTL& doc_;
    };

    std::string doc_;
    std::string error_;
    int32_t parent_ = 0;
    int32_t current_ = 0;
    int32_t child_ = 0;
    // Start(parent_), kept in step with the cursor's moves, so that a start below the cursor is summed only up to
    // its parent; -1 where it is not known.
    int32_t parentStart_ = 0;
    int32_t editing_ = 0;
    int docFlags_ = 0;
    std::unique_ptr<mavrost::xml::SavedPositions> saved_;
    mavrost::xml::ElementIndex index_;
};
