#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

/// Whether the first letter belongs to a script that is written from right to left.
bool StartsRightToLeft(std::u32string_view text);
/// For each character its depth in runs of changing direction: odd for right to left. Empty when all run from left to
/// right.
std::vector<uint8_t> FindDirectionLevels(std::u32string_view text);
/// The indexes of one line's characters, from left to right.
std::vector<int32_t> VisualOrder(std::span<const uint8_t> levels);
/// The partner of a bracket; any other character stays.
char32_t Mirror(char32_t character);

/// The neighbouring places where a caret may stand: never between a letter and its accents.
size_t PreviousCaretStop(std::u32string_view text, size_t index);
size_t NextCaretStop(std::u32string_view text, size_t index);

}  // namespace Engine::Unicode
