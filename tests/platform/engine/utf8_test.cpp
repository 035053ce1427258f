// UTF-8 checks: which byte sequences are characters, cutting text without splitting one, and
// repairing text that is not UTF-8.

#include "platform/engine/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Utf8Test, TellsWellFormedCharactersFromBrokenBytes) {
    struct Case {
        const char* bytes;
        std::size_t length;
    };
    const Case cases[] = {
        {"a", 1},
        {"\xC3\xA9", 2},          // é
        {"\xE2\x82\xAC", 3},      // €
        {"\xF0\x9F\x8E\x88", 4},  // a balloon
        {"\x80", 0},              // a continuation byte alone
        {"\xC3", 0},              // cut short
        {"\xC0\xAF", 0},          // overlong '/'
        {"\xE0\x80\xAF", 0},      // overlong again
        {"\xED\xA0\x80", 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xFF", 0},
        {"\xE2\x28\xA1", 0},  // a continuation byte missing
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::CharLength(c.bytes, 0), c.length) << c.bytes;
}

TEST(Utf8Test, CutsAtACharacterBoundaryAndRepairsBrokenText) {
    EXPECT_EQ(Utf8::Prefix("abc\xE2\x82\xAC", 4), "abc");
    EXPECT_EQ(Utf8::Prefix("abc\xE2\x82\xAC", 6), "abc\xE2\x82\xAC");
    EXPECT_EQ(Utf8::Prefix("abcdef", 3), "abc");
    EXPECT_EQ(Utf8::Repaired("ok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(Utf8::Repaired("a\xFF"
                             "b\xE2\x82"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
