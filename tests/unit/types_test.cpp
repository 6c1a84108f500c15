#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace {

using namespace zarvo::types;
using zarvo::text_model::fromRules;
using zarvo::text_model::RuleList;
using zarvo::text_model::Sequence;

TEST(SymbolTable, EqualTextsOneIdDistinctTextsDistinctIdsInOrderOfFirstInterning) {
    SymbolTable table;
    // Enough names to grow the slots several times, some of them differing only at the end,
    // and the empty name and names of non-ASCII letters among them.
    std::vector<std::string> names = {"", "a", "\xCE\xB1", "abcdefghijklmnopqrstuvwxyz"};
    for (int i = 0; i < 5000; ++i) names.push_back("s" + std::to_string(i));
    // The names are all different, so each new one must get the next id, from 0 to 5003.
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(table.intern(names[i]), i) << names[i];
    // The decrement sits in the test, so the unsigned index runs from 5003 down to 0 without
    // wrapping inside the body.
    for (std::size_t i = names.size(); i-- > 0;) {
        // Interning a known name again, here with its hash computed beforehand, must return the
        // old id; the size check below shows that nothing was added.
        EXPECT_EQ(table.intern(names[i], SymbolTable::hashName(names[i])), i) << names[i];
        EXPECT_EQ(table.find(names[i]), i);
        EXPECT_EQ(table.name(static_cast<SymbolId>(i)), names[i]);
    }
    EXPECT_EQ(table.size(), names.size());
    // The loop stopped at s4999, and "s" is only a prefix of stored names, so neither may be
    // found.
    EXPECT_EQ(table.find("s5000"), kNoSymbol);
    EXPECT_EQ(table.find("s"), kNoSymbol);
}

// The writers read up to kSlack bytes past the last name: a copy would not keep them.
static_assert(!std::is_copy_constructible_v<SymbolTable> && !std::is_copy_assignable_v<SymbolTable>);
static_assert(std::is_nothrow_move_constructible_v<SymbolTable> && std::is_nothrow_move_assignable_v<SymbolTable>);

TEST(SymbolTable, AMovedTableKeepsItsNamesAndTheirSlack) {
    SymbolTable first;
    for (const char* name : {"a-name-longer-than-the-slack", "b", "c"}) first.intern(name);
    SymbolTable other;
    other.intern("old");
    other = std::move(first);
    auto table = std::make_shared<SymbolTable>(std::move(other));
    EXPECT_EQ(table->size(), 3u);
    EXPECT_EQ(table->find("old"), kNoSymbol);
    EXPECT_EQ(table->find("c"), 2u);
    // The last name is short: a side written at once reads the slack past it (under the
    // sanitizer, a table without it fails here).
    StringRewriteSystem srs(table);
    srs.addRule({0, 2}, {1, 2});
    std::string text;
    TextOut out([&](std::string_view bytes) { text.append(bytes); });
    writeSRS(srs, out);
    out.flush();
    EXPECT_EQ(text, "(RULES \na-name-longer-than-the-slack c -> b c,\n)");
}

TEST(SymbolTable, AReadSystemsAlphabetIsTheRangeOfItsIds) {
    StringRewriteSystem srs = fromRules({{{"b", "a"}, {"c", "b"}}, {{}, {"d", "a"}}});
    EXPECT_EQ(alphabet(srs), (std::vector<SymbolId>{0, 1, 2, 3}));
    EXPECT_EQ(srs.name(0), "b");
    EXPECT_EQ(srs.name(3), "d");
    EXPECT_EQ(alphabet_size(srs), 4u);
    EXPECT_EQ(no_symbs(srs), 6u);
    EXPECT_TRUE(hasEmptyLHS(srs));
    EXPECT_FALSE(hasEmptyRHS(srs));
}

// The streaming writers against the text form's writers, with buffers so small that names,
// arrows and closing parentheses straddle their ends.
TEST(TextOut, StreamedTextEqualsTheTextFormAtEveryBufferSize) {
    const RuleList systems[] = {{},
                                {{{"a", "b"}, {"b", "a"}}, {{"c"}, {}}},
                                {{{}, {}}},
                                {{{"a", "b", "c"}, {}}, {{}, {"\xCE\xB1", "b"}}, {{"x"}, {"x"}}},
                                {{Sequence(40, "longer-than-sixteen-bytes"), Sequence(70, "q")}}};
    for (const RuleList& rules : systems) {
        SCOPED_TRACE(showSRS(rules));
        StringRewriteSystem srs = fromRules(rules);
        EXPECT_EQ(showSRS(srs), showSRS(rules));
        EXPECT_EQ(showSRSAsTRS(srs, "X"), showSRSAsTRS(rules, "X"));
        for (std::size_t capacity : {1, 2, 3, 7, 16, 17, 4096}) {
            std::string srsText, trsText;
            TextOut srsOut([&](std::string_view b) { srsText += b; }, capacity);
            writeSRS(srs, srsOut);
            srsOut.flush();
            TextOut trsOut([&](std::string_view b) { trsText += b; }, capacity);
            writeSRSAsTRS(srs, "X", trsOut);
            trsOut.flush();
            EXPECT_EQ(srsText, showSRS(rules)) << capacity;
            EXPECT_EQ(trsText, showSRSAsTRS(rules, "X")) << capacity;
        }
    }
}

}  // namespace
