#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Unicode {

/// The characters of a UTF-8 text. Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);

bool IsLetter(char32_t character);
bool IsWhiteSpace(char32_t character);
/// Whether the character steers the text instead of showing: a line break, a tab, an escape code.
bool IsControl(char32_t character);

/// For each character, whether a line may begin with it. Knows the scripts that put no blanks between words.
std::vector<bool> FindLineStarts(std::u32string_view text);

/// The neighbouring places where a caret may stand: never between a letter and its accents.
size_t PreviousCaretStop(std::u32string_view text, size_t index);
size_t NextCaretStop(std::u32string_view text, size_t index);

}  // namespace Engine::Unicode
