#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A text being typed, with its caret. Places are counted in characters.
class TextEditor final {
 public:
  std::string GetText() const;
  size_t GetLength() const { return _characters.size(); }
  size_t GetCaret() const { return _caret; }

  /// Types at the caret. Control characters are left out, line breaks too unless `multiLine`, and so is whatever
  /// would make the text longer than `limit` (0 for no limit).
  void Insert(std::string_view text, bool multiLine, size_t limit);
  void Clear();
  void EraseBackward();
  void EraseForward();

  void MoveTo(size_t place);
  void MoveLeft();
  void MoveRight();

 private:
  std::u32string _characters;
  size_t _caret = 0;
};

}  // namespace Engine
