#include "tekstcodering.h"

#include <gtest/gtest.h>

TEST(Tekstcodering, Utf8Herkennen)
{
    EXPECT_TRUE(isUtf8("gewoon ASCII"));
    EXPECT_TRUE(isUtf8("één °C € 𝄞"));
    EXPECT_FALSE(isUtf8("\xE9\xE9n"));          // Windows-1252 "één"
    EXPECT_FALSE(isUtf8("\xC0\xAF"));           // overlong '/'
    EXPECT_FALSE(isUtf8("\xED\xA0\x80"));       // a surrogate
    EXPECT_FALSE(isUtf8("\xF4\x90\x80\x80"));   // beyond U+10FFFF
    EXPECT_FALSE(isUtf8("te kort \xE2\x82"));
}

TEST(Tekstcodering, Windows1252)
{
    EXPECT_EQ(windows1252NaarUtf8("\xE9\xE9n \x80 \x91x\x92 \x96 \xB0"), "één € ‘x’ – °");
    // Bytes the code page leaves undefined keep their number, as C1 controls.
    EXPECT_EQ(windows1252NaarUtf8("\x81"), "\xC2\x81");
}

TEST(Tekstcodering, HtmlEntiteiten)
{
    EXPECT_EQ(vervangHtmlEntiteiten("18&#176;C&nbsp;&ndash;&deg;&eacute;&euro;&hellip;"), "18&#176;C –°é€…");
    // Unknown names and a bare ampersand stay as they are.
    EXPECT_EQ(vervangHtmlEntiteiten("&lol9; Fish & Chips &amp &toolongname;"), "&lol9; Fish & Chips &amp &toolongname;");
}

TEST(Tekstcodering, Utf16)
{
    EXPECT_EQ(utf16NaarUtf8(std::string("a\0\xE9\0\x34\xD8\x1E\xDD", 8), false), "aé𝄞");
    EXPECT_EQ(utf16NaarUtf8(std::string("\0a\xD8\x00", 4), true), "a\xEF\xBF\xBD");
}
