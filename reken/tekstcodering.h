#pragma once
// Text of files written elsewhere (recipe files, loggers' exports), to UTF-8:
// files that say UTF-8 but hold Windows-1252 bytes (an export from an old
// Windows program), ISO-8859-1, and the HTML entities (&nbsp;, &eacute;) that
// recipe programs put into XML text.

#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool isUtf8(std::string_view tekst);

// Every byte as its Windows-1252 character: ASCII as it is, 0x80–0x9F the
// printable characters Windows puts there (€, ‘ ’, “ ”, –, —, …), the five
// bytes Windows-1252 leaves undefined as the C1 control of that number, and
// 0xA0–0xFF as ISO-8859-1. ISO-8859-1 text reads the same, apart from control
// bytes that no text file holds.
std::string windows1252NaarUtf8(std::string_view tekst);

// The text with the named HTML entities that recipe programs write (&nbsp;,
// &deg;, &eacute;, &euro;, &ndash;, …, the ISO-8859-1 set and the common
// punctuation) replaced by their characters; a no-break space becomes a plain
// space. An unknown name (&lol9;) stays as it is, character for character:
// nothing is expanded that the text does not spell out.
std::string vervangHtmlEntiteiten(std::string_view tekst);

// UTF-16 text (without its byte order mark), little- or big-endian, as UTF-8; a
// lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string utf16NaarUtf8(std::string_view tekst, bool grootEinde);
