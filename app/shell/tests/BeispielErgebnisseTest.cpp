// Every example job's result against the expected document beside it, element by element.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/tests/EigenerZustand.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Results are written with at most six significant digits; a change beyond that is no change.
constexpr double kRelativeTolerance = 1e-6;
// Durations and memory figures of the run log differ from run to run.
const std::set<std::string> kVolatileAttributes = {"Dauer", "Pool"};
constexpr const char* kExpectedSuffix = ".erwartet.xml";

bool Number(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

bool SameValue(const std::string& a, const std::string& b)
{
    double x, y;
    if (Number(a, x) && Number(b, y))
        return std::fabs(x - y) <= kRelativeTolerance * std::max({std::fabs(x), std::fabs(y), 1e-300});
    return a == b;
}

std::string Text(const xmlChar* s)
{
    return s ? reinterpret_cast<const char*>(s) : "";
}

std::string Trimmed(std::string s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The element's own text, without that of its children.
std::string OwnText(xmlNode* element)
{
    std::string text;
    for (xmlNode* n = element->children; n; n = n->next)
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE)
            text += Text(n->content);
    return Trimmed(text);
}

std::vector<xmlNode*> Children(xmlNode* element)
{
    std::vector<xmlNode*> list;
    for (xmlNode* n = element->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            list.push_back(n);
    return list;
}

std::string Attribute(xmlNode* element, const xmlChar* name)
{
    xmlChar* v = xmlGetProp(element, name);
    std::string text = Text(v);
    xmlFree(v);
    return text;
}

// The first difference below path, or an empty text.
std::string Difference(xmlNode* got, xmlNode* want, const std::string& path, std::size_t number = 1)
{
    const std::string here = path + "/" + Text(want->name) + "[" + std::to_string(number) + "]";
    if (Text(got->name) != Text(want->name))
        return here + ": element " + Text(got->name);
    std::set<std::string> names;
    for (xmlAttr* a = got->properties; a; a = a->next)
        names.insert(Text(a->name));
    for (xmlAttr* a = want->properties; a; a = a->next)
        names.insert(Text(a->name));
    for (const std::string& name : names) {
        const auto* key = reinterpret_cast<const xmlChar*>(name.c_str());
        if (!xmlHasProp(got, key) || !xmlHasProp(want, key))
            return here + "/@" + name + ": present in one document only";
        if (!kVolatileAttributes.count(name) && !SameValue(Attribute(got, key), Attribute(want, key)))
            return here + "/@" + name + ": " + Attribute(got, key) + " instead of " + Attribute(want, key);
    }
    if (!SameValue(OwnText(got), OwnText(want)))
        return here + ": text " + OwnText(got) + " instead of " + OwnText(want);
    const std::vector<xmlNode*> g = Children(got), w = Children(want);
    for (std::size_t i = 0; i < std::min(g.size(), w.size()); ++i)
        if (std::string d = Difference(g[i], w[i], here, i + 1); !d.empty())
            return d;
    if (g.size() != w.size())
        return here + ": " + std::to_string(g.size()) + " child elements instead of " + std::to_string(w.size());
    return "";
}

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Document Parse(const std::string& text)
{
    return Document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET),
                    xmlFreeDoc);
}

std::vector<fs::path> Jobs()
{
    std::vector<fs::path> jobs;
    for (const auto& entry : fs::directory_iterator(MAVROST_BEISPIELE)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".xml" && !name.ends_with(kExpectedSuffix))
            jobs.push_back(entry.path());
    }
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

struct BeispielErgebnisse : EigenerZustand {
    BeispielErgebnisse() : EigenerZustand("mavrost-expected-test") { }
};

}  // namespace

TEST_F(BeispielErgebnisse, EveryJobGivesItsExpectedDocument)
{
    const std::vector<fs::path> jobs = Jobs();
    ASSERT_FALSE(jobs.empty());
    for (const fs::path& job : jobs) {
        fs::path expected = job;
        expected.replace_extension(kExpectedSuffix);
        ASSERT_TRUE(fs::exists(expected)) << "no expected result beside " << job;
        StillerBrowser browser;
        const std::string result = Einzelrechnung(DateiLesen(job), browser).Dokument;
        Document got = Parse(result), want = Parse(DateiLesen(expected));
        ASSERT_TRUE(got) << job << ": the result is not a well-formed document";
        ASSERT_TRUE(want) << expected << " is not a well-formed document";
        EXPECT_EQ(Difference(xmlDocGetRootElement(got.get()), xmlDocGetRootElement(want.get()), ""), "") << job;
    }
}

namespace {

// Every occurrence of von in the attribute values and texts below node becomes zu.
void Ersetzen(xmlNode* node, const std::string& von, const std::string& zu)
{
    auto ersetzt = [&](std::string text) {
        for (std::size_t p = text.find(von); p != std::string::npos; p = text.find(von, p + zu.size()))
            text.replace(p, von.size(), zu);
        return text;
    };
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type == XML_TEXT_NODE)
            xmlNodeSetContent(n, reinterpret_cast<const xmlChar*>(ersetzt(Text(n->content)).c_str()));
        for (xmlAttr* a = n->type == XML_ELEMENT_NODE ? n->properties : nullptr; a; a = a->next)
            xmlSetProp(n, a->name, reinterpret_cast<const xmlChar*>(ersetzt(Attribute(n, a->name)).c_str()));
        Ersetzen(n->children, von, zu);
    }
}

std::string Markiert(const std::string& name)
{
    return name + " \"'<&>";
}

}  // namespace

// Member, node, bar item, laying, load case, combination, combination line, state, check and section names
// with " ' < > & come back unchanged (a combination line names the associated values of every result table):
// each job renamed in every attribute value and element text that is exactly the name, its result renamed
// back, equals the expected document.
TEST_F(BeispielErgebnisse, NamesWithMarkupCharactersComeBackUnchanged)
{
    const struct {
        const char* job;
        std::vector<std::string> namen;
    } faelle[] = {
        {"ec2-zweifeldtraeger.xml", {"S1", "K1", "B1", "V1", "PB30/50"}},
        {"ec2-stuetze.xml", {"S1", "K1", "B1", "V1", "Q30/30"}},
        {"ec2-wand.xml", {"S1", "V1"}},
        {"ec2-traeger-suche.xml", {"S1", "K1"}},
        {"stab-gegebene-schnittkraefte.xml", {"S1", "K1", "Q1", "Grundkombination"}},
        {"ec2-traeger.xml", {"B1", "L", "GZG", "GZT", "GZT-Q", "Brand-Q"}},
        {"ec2-platte.xml", {"GZG", "Biegung", "GZT-W"}},
        {"durchstanzen-innenstuetze.xml", {"S1", "K1", "Oy", "D40"}},
        {"rahmen-rahmenstatik.xml", {"S1", "S2", "R", "Grundkombination"}},
        {"einzelfundament-lasten.xml", {"S1", "Q1", "Q2", "Grundkombination"}},
    };
    for (const auto& fall : faelle) {
        const fs::path job = fs::path(MAVROST_BEISPIELE) / fall.job;
        std::string text = DateiLesen(job);
        for (const std::string& name : fall.namen) {
            const std::string kodiert = Kodiert(Markiert(name));
            std::size_t ersetzt = 0;
            for (const auto& [links, rechts] : {std::pair {"\"", "\""}, std::pair {">", "<"}}) {
                const std::string von = links + name + rechts, zu = links + kodiert + rechts;
                for (std::size_t p = text.find(von); p != std::string::npos; p = text.find(von, p + zu.size())) {
                    text.replace(p, von.size(), zu);
                    ++ersetzt;
                }
            }
            ASSERT_GT(ersetzt, 0u) << fall.job << " does not name " << name;
            // A definition's Typ is a word of the program, not a name: "Biegung" also switches the bending check on.
            const std::string wort = "<Nachweis Typ=\"" + name + "\"";
            for (std::size_t p = text.find("<Nachweis Typ=\"" + kodiert + "\""); p != std::string::npos;
                 p = text.find("<Nachweis Typ=\"" + kodiert + "\"", p))
                text.replace(p, wort.size() - name.size() + kodiert.size(), wort);
        }
        StillerBrowser browser;
        const std::string result = Einzelrechnung(text, browser).Dokument;
        fs::path expected = job;
        expected.replace_extension(kExpectedSuffix);
        Document got = Parse(result), want = Parse(DateiLesen(expected));
        ASSERT_TRUE(got) << fall.job << ": the result is not a well-formed document";
        for (const std::string& name : fall.namen)
            Ersetzen(xmlDocGetRootElement(got.get()), Markiert(name), name);
        EXPECT_EQ(Difference(xmlDocGetRootElement(got.get()), xmlDocGetRootElement(want.get()), ""), "") << fall.job;
    }
}

TEST(ErgebnisVergleich, SeesEveryKindOfChange)
{
    const std::string base = "<r><a x='1.5' Dauer='0.10'>2.00</a><b/></r>";
    struct Fall {
        const char* other;
        bool same;
    };
    const Fall faelle[] = {
        {"<r><a x='1.5' Dauer='9.99'>2.00</a><b/></r>", true},  // volatile attribute
        {"<r><a x='1.50000' Dauer='0'>2.0</a><b/></r>", true},  // same numbers, other form
        {"<r><a x='1.5000001' Dauer='0'>2</a><b/></r>", true},  // within the tolerance
        {"<r><a x='1.501' Dauer='0'>2.00</a><b/></r>", false},  // a changed result
        {"<r><a x='1.5' Dauer='0'>2.01</a><b/></r>", false},  // changed element data
        {"<r><a x='1.5' Dauer='0' y='1'>2.00</a><b/></r>", false},  // an added attribute
        {"<r><a x='1.5' Dauer='0'>2.00</a><b/><c/></r>", false},  // an added element
        {"<r><a x='1.5' Dauer='0'>2.00</a><c/></r>", false},  // a renamed element
        {"<r><a x='1,5' Dauer='0'>2.00</a><b/></r>", false},  // a number turned text
    };
    Document a = Parse(base);
    for (const Fall& f : faelle) {
        Document b = Parse(f.other);
        ASSERT_TRUE(b) << f.other;
        EXPECT_EQ(Difference(xmlDocGetRootElement(b.get()), xmlDocGetRootElement(a.get()), "").empty(), f.same)
            << f.other;
    }
}
