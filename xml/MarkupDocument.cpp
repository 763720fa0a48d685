// Construction, copying and parsing of a document into its element index.
#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"

#include <climits>
#include <utility>
#include <vector>

using mavrost::xml::ElemFirstChild;
using mavrost::xml::ElemIllFormed;
using mavrost::xml::ElemUnended;
using mavrost::xml::NodeKind;
using mavrost::xml::SavedPositions;

CMarkupSTL::CMarkupSTL()
{
    SetDocument(nullptr);
}

CMarkupSTL::CMarkupSTL(const CMarkupSTL& other)
{
    *this = other;
}

CMarkupSTL& CMarkupSTL::operator=(const CMarkupSTL& other)
{
    if (this == &other)
        return *this;
    const Edit edit(*this);
    doc_ = other.doc_;
    error_ = other.error_;
    parent_ = other.parent_;
    current_ = other.current_;
    child_ = other.child_;
    parentStart_ = other.parentStart_;
    docFlags_ = other.docFlags_;
    index_.CopyFrom(other.index_);
    saved_ = other.saved_ ? std::make_unique<SavedPositions>(other.saved_->Compact()) : nullptr;
    return *this;
}

CMarkupSTL& CMarkupSTL::operator=(CMarkupSTL&& other)
{
    if (this == &other)
        return *this;
    const Edit edit(*this);
    doc_ = std::move(other.doc_);
    error_ = std::move(other.error_);
    parent_ = other.parent_;
    current_ = other.current_;
    child_ = other.child_;
    parentStart_ = other.parentStart_;
    docFlags_ = other.docFlags_;
    index_ = std::move(other.index_);
    other.index_ = mavrost::xml::ElementIndex {};
    saved_ = std::move(other.saved_);
    other.SetDocument(nullptr);
    return *this;
}

std::string CMarkupSTL::TakeDocument()
{
    std::string text = std::move(doc_);
    SetDocument(nullptr);
    return text;
}

CMarkupSTL::~CMarkupSTL() = default;

bool CMarkupSTL::SetDocument(const char* text)
{
    doc_ = text ? text : "";
    error_.clear();
    return ParseDocument();
}

bool CMarkupSTL::SetDocumentString(const std::string& text)
{
    doc_ = text;
    error_.clear();
    return ParseDocument();
}

bool CMarkupSTL::ParseDocument()
{
    const Edit edit(*this);
    const std::string kept = error_;
    SetPositions(0, 0, 0);
    saved_.reset();
    index_.Clear(static_cast<int32_t>(std::min<size_t>(doc_.size() / 64 + 8, INT32_MAX / 2)));
    int32_t root = 0;
    if (doc_.empty()) {
        error_ = "Empty document";
    } else if (doc_.size() > static_cast<size_t>(INT32_MAX)) {
        // Offsets are 32-bit; such a text is refused rather than mis-indexed.
        error_ = "Document too large";
    } else {
        root = ParseElement(0, doc_);
        Rec(0).length = static_cast<int32_t>(doc_.size());
        if (root == 0)
            error_ = "No root element";
        else if (Rec(root).next != 0)
            error_ = "Root element has sibling";
    }
    SetPositions(0, 0, 0);
    if (!kept.empty())
        error_ = error_.empty() ? kept : kept + ", " + error_;
    return root != 0 && !(Rec(0).flags & ElemIllFormed) && Rec(root).next == 0;
}

void CMarkupSTL::LinkLastChild(int32_t parent, int32_t element)
{
    Record& p = Rec(parent);
    Record& e = Rec(element);
    e.parent = parent;
    if (p.firstChild == 0) {
        p.firstChild = element;
        e.flags |= ElemFirstChild;
        e.previous = element;
    } else {
        Record& first = Rec(p.firstChild);
        const int32_t last = first.previous;
        Rec(last).next = element;
        e.previous = last;
        first.previous = element;
    }
}

void CMarkupSTL::CloseUnended(int32_t element)
{
    Record& u = Rec(element);
    u.endTagLength = 0;
    u.length = u.startTagLength;
    u.flags |= ElemUnended;
    const int32_t first = u.firstChild;
    if (first == 0)
        return;
    // The children become following siblings; u is its parent's last child.
    // Closing the outermost first moves each element once: its children
    // are already siblings when the inner ones are closed.
    const int32_t last = Rec(first).previous;
    for (int32_t c = first; c != 0; c = Rec(c).next) {
        Record& child = Rec(c);
        child.parent = u.parent;
        child.start += u.start;
        child.flags &= ~ElemFirstChild;
    }
    u.firstChild = 0;
    u.next = first;
    Rec(first).previous = element;
    Rec(Rec(u.parent).firstChild).previous = last;
}

namespace {
thread_local size_t parsedBytes = 0;
}

size_t CMarkupSTL::ParsedBytes()
{
    return parsedBytes;
}

int32_t CMarkupSTL::ParseElement(int32_t root, std::string_view text)
{
    parsedBytes += text.size();
    struct Open {
        int32_t element;
        size_t nameStart;
        size_t nameLength;
        size_t start;
    };
    error_.clear();
    std::vector<Open> stack;
    stack.reserve(6);
    int32_t parent = root;
    int32_t first = 0;
    std::string message;
    const auto fail = [&](auto&& makeMessage) {
        Rec(root).flags |= ElemIllFormed;
        if (error_.empty())
            error_ = makeMessage();
    };
    const auto name = [&](const Open& open) { return text.substr(open.nameStart, open.nameLength); };
    mavrost::xml::Scanner scanner(text);
    for (;;) {
        const mavrost::xml::Node node = scanner.ParseNode(error_.empty() ? &message : nullptr);
        switch (node.kind) {
        case NodeKind::StartTag: {
            const int32_t e = index_.Allocate();
            Record& r = Rec(e);
            r.start = static_cast<int32_t>(node.start - (stack.empty() ? 0 : stack.back().start));
            r.startTagLength = static_cast<int32_t>(node.length);
            r.length = r.startTagLength;
            LinkLastChild(parent, e);
            if (first == 0)
                first = e;
            if (!node.empty) {
                stack.push_back({e, node.nameStart, node.nameLength, node.start});
                parent = e;
            }
            break;
        }
        case NodeKind::EndTag: {
            const std::string_view endName = text.substr(node.nameStart, node.nameLength);
            size_t k = stack.size();
            while (k > 0 && !mavrost::xml::NameMatches(endName, name(stack[k - 1])))
                --k;
            if (k == 0) {
                fail([&] {
                    return "No start tag for end tag '" + std::string(endName) + "' at offset " +
                        std::to_string(node.start);
                });
                break;
            }
            const Open matched = stack[k - 1];
            Record& m = Rec(matched.element);
            m.length = static_cast<int32_t>(node.start + node.length - matched.start);
            m.endTagLength = static_cast<int32_t>(node.length);
            if (k < stack.size()) {
                const Open innermost = stack.back();
                for (size_t j = k; j < stack.size(); ++j)
                    CloseUnended(stack[j].element);
                fail([&] {
                    return "End tag '" + std::string(endName) + "' at offset " + std::to_string(node.nameStart - 1) +
                        " does not match start tag '" + std::string(name(innermost)) + "' at offset " +
                        std::to_string(innermost.start);
                });
            }
            stack.resize(k - 1);
            parent = Rec(matched.element).parent;
            break;
        }
        case NodeKind::Error:
            if (node.unterminated)
                Rec(root).flags |= mavrost::xml::ElemUnterminatedTail;
            fail([&] { return message; });
            break;
        case NodeKind::End:
            if (!stack.empty()) {
                const Open innermost = stack.back();
                for (const Open& open : stack)
                    CloseUnended(open.element);
                fail([&] {
                    return "Element '" + std::string(name(innermost)) + "' at offset " +
                        std::to_string(innermost.start) + " not ended";
                });
            }
            return first;
        default:
            break;
        }
    }
}

int32_t CMarkupSTL::Start(int32_t i) const
{
    // The walk up ends at the cursor's parent where its start is known (0 never stops it: the loop ends there).
    const int32_t known = parentStart_ >= 0 ? parent_ : 0;
    const auto walk = [&](const auto& record) {
        int32_t start = 0;
        for (; i != 0; i = record(i).parent) {
            if (i == known)
                return start + parentStart_;
            start += record(i).start;
        }
        return start;
    };
    if (index_.BlockCount() == 1) {
        // Every record in one block: the walk up reads them without finding each one's block.
        const Record* const records = &index_[0];
        return walk([records](int32_t j) -> const Record& { return records[j]; });
    }
    return walk([this](int32_t j) -> const Record& { return Rec(j); });
}

std::string_view CMarkupSTL::ElementName(int32_t i) const
{
    if (i == 0)
        return {};
    return NameAt(Start(i));
}

std::string_view CMarkupSTL::NameAt(int32_t start) const
{
    return mavrost::xml::NameToken(doc_, static_cast<size_t>(start) + 1);
}

int32_t CMarkupSTL::LastChild(int32_t i) const
{
    const int32_t first = Rec(i).firstChild;
    return first ? Rec(first).previous : 0;
}
