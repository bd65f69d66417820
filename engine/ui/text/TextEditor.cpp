/*
 * Edits a string of whole code points, with the caret kept between 0 and its length. Moving and
 * erasing go by the caret stops that `Unicode` finds, so a letter and its accents are passed or
 * removed together.
 */
#include "engine/ui/text/TextEditor.h"

#include <algorithm>

#include "engine/ui/text/Unicode.h"

namespace Engine {

std::string TextEditor::GetText() const { return Unicode::Encode(_characters); }

void TextEditor::Insert(std::string_view text, bool multiLine, size_t limit) {
  for (const char32_t character : Unicode::Decode(text)) {
    // Checked for each character, so a paste that is too long is cut at the limit rather than
    // refused.
    if (limit > 0 && _characters.size() >= limit) return;
    if (!Unicode::IsControl(character) || (multiLine && character == U'\n')) _characters.insert(_caret++, 1, character);
  }
}

void TextEditor::Clear() {
  _characters.clear();
  _caret = 0;
}

void TextEditor::EraseBackward() {
  const size_t end = _caret;
  MoveLeft();
  _characters.erase(_caret, end - _caret);
}

void TextEditor::EraseForward() { _characters.erase(_caret, Unicode::NextCaretStop(_characters, _caret) - _caret); }

void TextEditor::MoveTo(size_t place) { _caret = std::min(place, _characters.size()); }

void TextEditor::MoveLeft() { _caret = Unicode::PreviousCaretStop(_characters, _caret); }

void TextEditor::MoveRight() { _caret = Unicode::NextCaretStop(_characters, _caret); }

}  // namespace Engine
