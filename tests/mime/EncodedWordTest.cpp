/*
 * Checks DecodeEncodedWord, which takes a NUL-terminated heap text and returns a heap block. When
 * the text holds a word of the form =?charset?Q or B?text?=, the block is decoded; otherwise the
 * same block comes back, cut at its first CR or LF. Only the first decodable word is decoded:
 * blanks before the text are dropped, while text around the word stays and any later words stay
 * encoded. StrStrNoCase, a case-insensitive search returning a pointer into the haystack, is
 * checked separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/mime/MimeTestSupport.h"
#include "utilities/MimeCodec.h"

namespace {

TEST(DecodeEncodedWord, DecodesTheFirstEncodedWord) {
    // In Q text '_' becomes a space. The encoding letter may be either case, and the charset is
    // never checked, so "x" works.
    const TextCase cases[] = {
        {"Subject =?iso-8859-1?Q?caf=E9?= ok", "Subject caf\xE9 ok"},
        {"=?utf-8?B?w6k=?=", "\xC3\xA9"},
        {"=?x?Q?a_b?=", "a b"},
        {"=?iso-8859-1?Q?caf=E9_au_lait?=", "caf\xE9 au lait"},
        {"=?x?q?a?=", "a"},
        {"=?x?b?YQ==?=", "a"},
        {"   =?x?Q?a?=", "a"},
        {"  Re: =?x?Q?a?=", "Re: a"},
        {"a=?x?Q?b?=c", "abc"},
        {"=?x?Q?a?=\r\n", "a"},
        // A text that begins with a word decodes that word; the later words stay as they are.
        {"=?x?Q?a?= =?x?Q?b?=", "a =?x?Q?b?="},
        {"Subject: =?x?Q?a?= =?x?Q?=E9?=", "Subject: a =?x?Q?=E9?="},
        {"=?x?Q?=E9?=", "\xE9"},
        {"=?x?Q?abcQ?= z", "abcQ z"},
        // Where the structure breaks, the next "=?" is tried.
        {"=?x?Q?a?b?= =?y?Q?c?=", "=?x?Q?a?b?= c"},
        {"=?=?x?Q?a?=", "=?a"},
        {"=??Q?a?= =?x?Q?b?=", "=??Q?a?= b"},
        // Escapes take hex digits in either case; an invalid one is dropped, one cut short ends the text.
        {"=?utf-8?q?caf=c3=a9?=", "caf\xC3\xA9"},
        {"=?x?Q?a=3d=3D=eF?=", "a==\xEF"},
        {"=?x?Q?a=g1?=", "ag1"},
        {"=?x?Q?ab=?=", "ab"},
        {"=?x?Q?ab=4?=", "ab"},
        {"=?x?B?QQ*==?=", "A"},
        {"=?x?B?=QQ==?= z", " z"},
        {"x =?x?Q?a=00b?= y", "x a y"},  // the decoded text ends at its NUL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // HeapCopy gives the decoder a block of its own, and Block frees the block that comes
        // back.
        Block<char> result(DecodeEncodedWord(HeapCopy(c.input)));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(std::string(result.get()), c.expected);
    }
}

TEST(DecodeEncodedWord, ReturnsTheSameBlockWithoutADecodableWord) {
    const TextCase cases[] = {
        {"no word here", "no word here"},
        {"  leading blanks stay", "  leading blanks stay"},
        {"plain\r\n", "plain"},
        {"a\rb", "a"},
        {"=?x?Q?=E9", "=?x?Q?=E9"},
        {"=?x?Q?abc", "=?x?Q?abc"},
        {"=?x?Q?a?", "=?x?Q?a?"},
        {"=?x?Q", "=?x?Q"},
        {"=?x?", "=?x?"},
        {"=?", "=?"},
        {"=?x?Q?a b?", "=?x?Q?a b?"},
        {"=?x?Q?\?= rest", "=?x?Q?\?= rest"},  // an empty encoded text
        {"=?x?X?abc?= tail", "=?x?X?abc?= tail"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        char* text = HeapCopy(c.input);
        Block<char> result(DecodeEncodedWord(text));
        // Pointer identity shows that no new block was made, so Block frees the copy made on the
        // line above.
        EXPECT_EQ(result.get(), text);
        EXPECT_EQ(std::string(result.get()), c.expected);
    }
}

TEST(DecodeEncodedWord, NullGivesNull) { EXPECT_EQ(DecodeEncodedWord(nullptr), nullptr); }

TEST(StrStrNoCase, FindsTheFirstMatchWithinTheHaystack) {
    // An empty needle matches at offset 0. The bytes 0xE9 and 0xC9 are not matched as a case pair.
    const struct {
        const char* haystack;
        const char* needle;
        int offset;  // -1: no match
    } cases[] = {
        {"Hello", "LL", 2},    {"abc", "d", -1}, {"abc", "", 0},       {"ab", "abc", -1},
        {"xAbCabc", "abc", 1}, {"", "a", -1},    {"a=?Q?=", "q?=", 3}, {"\xE9", "\xC9", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.haystack);
        const char* found = StrStrNoCase(c.haystack, c.needle);
        // The match must point into the haystack itself, not into a copy.
        EXPECT_EQ(found, c.offset < 0 ? nullptr : c.haystack + c.offset);
    }
}

}  // namespace
