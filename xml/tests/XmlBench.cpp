// Parsing a 5 MB component document with 100 000 elements, against
// pugixml and libxml2 on the same text, and writing 10 000 result rows into
// it; a deep and an unclosed document parsed and searched from end to end.
#include "kernel/tests/bench_vergleich.h"
#include "xml/MarkupSTL.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <pugixml.hpp>
#include <string>

namespace {

// A component document: members with their sections and loads, and an
// empty result section in the middle of it (half of the text follows it).
const std::string& ComponentDocument()
{
    static const std::string text = [] {
        std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<mavrost>\r\n";
        const auto members = [&doc](int from, int to) {
            doc += "<St\xe4"
                   "be>\r\n";
            for (int i = from; i < to; ++i) {
                const std::string n = std::to_string(i);
                doc += "<Stab Name=\"S" + n + "\" Quer=\"Q" + std::to_string(i % 7) +
                    "\" Typ=\"Balken\"><L>5,25</L><Knoten A=\"K" + n + "\" E=\"K" + std::to_string(i + 1) +
                    "\"/><Last Typ=\"Gleich\" Fall=\"G\">12.5 &amp; 3</Last><!-- Feld " + n + " --><Bemerkung>Stab " +
                    n + " im Geschoss &lt;1&gt;, Achse A bis B</Bemerkung></Stab>\r\n";
            }
            doc += "</St\xe4"
                   "be>\r\n";
        };
        members(0, 12500);
        doc += "<Nachweise Typ=\"EC2\">\r\n</Nachweise>\r\n";
        members(12500, 25000);
        doc += "</mavrost>\r\n";
        return doc;
    }();
    return text;
}

void ParseMarkup(benchmark::State& state)
{
    const std::string& text = ComponentDocument();
    CMarkupSTL doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.SetDocumentString(text));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(ParseMarkup)->Unit(benchmark::kMillisecond);

// pugixml reads the declaration and converts ISO-8859-1 to UTF-8 first;
// the second form takes the bytes as they are, its fastest path.
void ParsePugixml(benchmark::State& state, pugi::xml_encoding encoding)
{
    const std::string& text = ComponentDocument();
    pugi::xml_document doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), pugi::parse_default, encoding));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(ParsePugixml, declared, pugi::encoding_auto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParsePugixml, bytes, pugi::encoding_utf8)->Unit(benchmark::kMillisecond);

// libxml2 builds its tree from the declared ISO-8859-1 text, as the DOM the
// program uses for transformations does.
void ParseLibxml2(benchmark::State& state)
{
    const std::string& text = ComponentDocument();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseLibxml2)->Unit(benchmark::kMillisecond);

const bench::Vergleich vergleiche[] = {
    {"ParseMarkup", "ParsePugixml/declared"},
    {"ParseMarkup", "ParsePugixml/bytes"},
    {"ParseMarkup", "ParseLibxml2"},
};

// Writes 10 000 rows, one call of writeRow each, into the result section in
// the middle of the document.
template <typename WriteRow> void WriteResultRows(benchmark::State& state, WriteRow writeRow)
{
    const std::string& text = ComponentDocument();
    for (auto _ : state) {
        state.PauseTiming();
        CMarkupSTL doc;
        doc.SetDocumentString(text);
        doc.FindElement("/mavrost/Nachweise");
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            writeRow(doc, i);
        benchmark::DoNotOptimize(doc.GetDocument().size());
    }
}

// Each row a fragment.
void AddResultRows(benchmark::State& state)
{
    WriteResultRows(state, [](CMarkupSTL& doc, int i) {
        const std::string row = "<Erg Name=\"T" + std::to_string(i) + "\"><Wert>1,5</Wert><Ausn>0,87</Ausn></Erg>";
        doc.AddSubDocument(row.c_str(), CMarkupSTL::InsertAsChild);
    });
}
BENCHMARK(AddResultRows)->Unit(benchmark::kMillisecond);

// Each row an element and then an attribute: two edits.
void AddResultElements(benchmark::State& state)
{
    WriteResultRows(state, [](CMarkupSTL& doc, int i) {
        doc.AddElement("Erg", nullptr, CMarkupSTL::InsertAsChild);
        doc.SetAttributeIntAt(doc.GetChildIndex(), "Nr", i);
    });
}
BENCHMARK(AddResultElements)->Unit(benchmark::kMillisecond);

// A component nested n levels deep, and n start tags that are never ended:
// parsed and searched for the one element at the bottom.
void BadShape(benchmark::State& state, bool closed)
{
    const auto n = static_cast<size_t>(state.range(0));
    std::string text = "<mavrost>";
    for (size_t i = 0; i < n; ++i)
        text += "<Bauteil>";
    text += "<Ausnutzung>0,5</Ausnutzung>";
    for (size_t i = 0; closed && i < n; ++i)
        text += "</Bauteil>";
    text += "</mavrost>";
    CMarkupSTL doc;
    for (auto _ : state) {
        doc.SetDocumentString(text);
        benchmark::DoNotOptimize(doc.FindElement("//Ausnutzung"));
    }
}
BENCHMARK_CAPTURE(BadShape, deep, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BadShape, unclosed, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
