/*
 * Keeps pictures as bytes in memory or as atlas files, and brings the graphics driver's copy up to
 * date when `Bind` is called. Changes only mark rows as stale and take a new revision; the next
 * `Bind` sends those rows, with colours multiplied by alpha. Page files already hold multiplied
 * colours, so their rows go to the driver as read, and `GetPixels` divides them back. A page may
 * also travel ahead: `FromFile` lists it, `SendAhead` hands it to the context thread, and `Bind`
 * collects the result. The counters and the list have no lock; the context thread's work writes
 * only into its `Upload`.
 */
#include "engine/render/Texture.h"

#include <cstring>
#include <optional>

#include "engine/assets/AtlasPage.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/ContextThread.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

// Counted from each texture's current size, whether or not its pixels are in memory, so whatever
// changes a size must change the sum too.
size_t totalBytes = 0, liveCount = 0;
uint64_t lastRevision = 0;
/// Atlas pages that have not been drawn or sent ahead yet.
std::vector<std::weak_ptr<Texture>> unsent;
// `SendAhead` clears this even when unwanted pages stay listed, so those alone do not call for
// another round.
bool hasNewPages = false;

// The leading `size_t` keeps the product from overflowing an `int`. With a row number as the
// height, this is also the offset at which that row starts.
size_t BytesOf(int width, int height) { return size_t{4} * width * height; }
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
Color ColorAt(const uint8_t* p) { return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f}; }

void Store(uint8_t* pixel, Color color) {
  for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. The size
// must be a multiple of 4, or the loop would step over its end.
void Premultiply(std::span<uint8_t> rgba) {
  for (uint8_t *p = rgba.data(), *end = p + rgba.size(); p != end; p += 4) {
    if (p[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) p[channel] = static_cast<uint8_t>((p[channel] * p[3] + 127) / 255);
  }
}

/// Where nothing is left of the colour, it becomes white.
void Unpremultiply(std::span<uint8_t> rgba) {
  for (uint8_t *p = rgba.data(), *end = p + rgba.size(); p != end; p += 4) {
    if (p[3] == 255) continue;
    // Rounding has lost something by now: the 100 that came from 200 at alpha 128 returns as 25564
    // / 128, which is 199. The limit of 255 catches a colour greater than its alpha, which would
    // not fit a byte.
    for (int channel = 0; channel < 3; ++channel) {
      p[channel] = p[3] == 0 ? 255 : static_cast<uint8_t>(std::min(255, (p[channel] * 255 + p[3] / 2) / p[3]));
    }
  }
}

bool IsAllOpaque(std::span<const uint8_t> rgba) {
  for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
    if (rgba[alpha] != 255) return false;
  }
  return true;
}

/// An atlas page read and sent to the graphics driver by the context thread, ahead of its first drawing.
class Upload final {
 public:
  // Started last, since the work writes into the other fields.
  Upload(const std::string& file, int width, int height) {
    // The work holds `this`, so an `Upload` must stay where it was made; the file name is copied.
    _errand = Gl::ContextThread::RunAside([this, file, width, height] { Send(file, width, height); });
  }
  Upload(const Upload&) = delete;
  /// The work may still be under way, and writes into this.
  ~Upload() { Finish(); }

  bool IsUnderWay() const { return _errand != nullptr; }

  /// Waits for the page. None when it failed, or had not started and is left to the caller, who is then sooner.
  std::optional<std::pair<Gl::TextureName, bool>> Finish() {
    // The errand is cleared first, so a second call, such as the destructor's, returns at once.
    // `_isSent` may be read only after the errand says that it ran, since until then the other
    // thread may be writing it.
    if (!_errand || !std::exchange(_errand, nullptr)->Finish() || !_isSent) return std::nullopt;
    return std::pair(std::move(_name), _isOpaque);
  }

 private:
  void Send(const std::string& file, int width, int height) {
    _name = Gl::TextureName::Create(GL_RGBA8, width, height);
    _isSent = ReadAtlasPage(file, width, height, [&](int firstRow, std::span<const uint8_t> rows) {
      _isOpaque = _isOpaque && IsAllOpaque(rows);
      const auto count = static_cast<GLsizei>(rows.size() / BytesOf(width, 1));
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    });
    // A texture bound in the thread's context would outlive its deletion in the main one, storage and all.
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  Gl::TextureName _name;
  // When the work throws, `_isSent` stays false, and `Finish` gives none.
  bool _isOpaque = true, _isSent = false;
  Gl::ContextThread::ErrandPtr _errand;
};

}  // namespace

// `GetPixels` and `Bind` are const yet fill this in, which the pointer to it allows.
struct Texture::State {
  /// Has no bytes while the picture is only in `file`.
  Pixels pixels;
  std::string file;

  Gl::TextureName name;
  /// The rows that have changed since they were last sent.
  int staleFrom = 0, staleTo = 0;
  bool isOpaque = true, repeats = false, isWrapStale = false;
  uint64_t revision = ++lastRevision;
  std::unique_ptr<Upload> upload;

  /// A page that was sent ahead becomes the driver's copy, unless its pixels have been read since: a first drawing
  /// then sends those, as it always does.
  void TakeUpload() {
    auto sent = std::exchange(upload, nullptr)->Finish();
    if (!sent || name || !pixels.rgba.empty()) return;
    // No rows are stale in a page that was never read into memory, so `Bind` has only the wrapping
    // left to set.
    name = std::move(sent->first);
    isOpaque = sent->second;
    isWrapStale = true;
  }

  // Keeps a single range, whose end is exclusive: rows 0 to 2 and then 10 to 12 become 0 to 12,
  // and those between are sent again. An empty range is replaced, not merged, or its 0 would draw
  // every later range down to the first row.
  void MarkStale(int from, int to) {
    const bool wasFresh = staleFrom == staleTo;
    staleFrom = wasFresh ? from : std::min(staleFrom, from);
    staleTo = wasFresh ? to : std::max(staleTo, to);
  }
};

Texture::Texture(int width, int height) : _width(width), _height(height), _state(std::make_unique<State>()) {
  totalBytes += BytesOf(width, height);
  ++liveCount;
}

Texture::~Texture() {
  totalBytes -= BytesOf(_width, _height);
  --liveCount;
}

TexturePtr Texture::Create(int width, int height, Color color) {
  Pixels pixels{width, height, std::vector<uint8_t>(BytesOf(width, height))};
  uint8_t pixel[4];
  Store(pixel, color);
  for (size_t i = 0; i < pixels.rgba.size(); i += 4) std::memcpy(&pixels.rgba[i], pixel, 4);
  return Create(std::move(pixels));
}

TexturePtr Texture::Create(Pixels pixels) {
  // Starts at no size, so that `SetPixels` adds all of the bytes to the sum.
  auto texture = std::make_shared<Texture>(0, 0);
  texture->SetPixels(std::move(pixels));
  return texture;
}

TexturePtr Texture::Decode(std::string_view bytes) {
  auto pixels = DecodeImage(bytes);
  return pixels ? Create(std::move(*pixels)) : nullptr;
}

TexturePtr Texture::Load(const std::string& path) {
  const SpritePtr sprite = Sprite::Load(path);
  if (!sprite) return nullptr;
  const Rect whole{{0, 0}, {1, 1}};
  // A sprite that fills its page shares the page's own texture, so changing the result changes
  // what the sprite shows. Otherwise the result is a separate copy.
  return sprite->uv == whole && sprite->visible == whole ? sprite->texture : Create(sprite->ReadPixels());
}

TexturePtr Texture::FromFile(std::string file, int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->_state->file = std::move(file);
  // Held weakly, so that waiting here does not keep a page alive.
  unsent.push_back(texture);
  hasNewPages = true;
  return texture;
}

bool Texture::HasUnsentPages() { return hasNewPages && Gl::ContextThread::TakesErrands(); }

void Texture::SendAhead(const std::set<const Texture*>& wanted) {
  hasNewPages = false;
  std::vector<TexturePtr> pages;
  std::erase_if(unsent, [&](const std::weak_ptr<Texture>& page) {
    const TexturePtr texture = page.lock();
    // Pages that are gone, drawn, on their way or already in memory leave the list for good.
    if (!texture || texture->_state->name || texture->_state->upload || !texture->_state->pixels.rgba.empty())
      return true;
    if (!wanted.contains(texture.get())) return false;
    pages.push_back(texture);
    return true;
  });
  // The largest first, since they would keep a drawing waiting longest; a drawing takes on itself a page whose
  // turn has not come.
  std::ranges::stable_sort(pages, std::greater{},
                           [](const TexturePtr& page) { return BytesOf(page->_width, page->_height); });
  for (const TexturePtr& page : pages) {
    auto upload = std::make_unique<Upload>(page->_state->file, page->_width, page->_height);
    // No thread takes errands any more. The remaining pages have left the list, and are read at
    // their first `Bind`.
    if (!upload->IsUnderWay()) return;
    page->_state->upload = std::move(upload);
  }
}

const Pixels& Texture::GetPixels() const {
  Pixels& pixels = _state->pixels;
  // An atlas page is read here once and then stays in memory. Rows that the reading does not
  // deliver remain zero, and so become transparent white.
  if (pixels.rgba.empty()) {
    pixels = {_width, _height, std::vector<uint8_t>(BytesOf(_width, _height))};
    ReadAtlasPage(_state->file, _width, _height, [&](int firstRow, std::span<const uint8_t> rows) {
      std::ranges::copy(rows, &pixels.rgba[BytesOf(_width, firstRow)]);
    });
    Unpremultiply(pixels.rgba);
  }
  return pixels;
}

void Texture::SetPixels(Pixels pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != BytesOf(pixels.width, pixels.height)) {
    throw std::invalid_argument("the pixels of a texture do not fit its size");
  }
  // Waits for the upload if it has started, and drops it otherwise.
  _state->upload = nullptr;
  // The driver's storage has a fixed size, so it is kept only for a picture of the same size.
  if (pixels.width != _width || pixels.height != _height) _state->name = {};
  // When the picture shrinks, the unsigned difference wraps round, and the sum still comes out
  // right.
  totalBytes += pixels.rgba.size() - BytesOf(_width, _height);
  _width = pixels.width;
  _height = pixels.height;
  _state->pixels = std::move(pixels);
  _state->staleFrom = 0;
  _state->staleTo = _height;
  _state->revision = ++lastRevision;
}

Color Texture::GetPixel(int x, int y) const {
  return ColorAt(&GetPixels().rgba[BytesOf(_width, std::clamp(y, 0, _height - 1)) + 4 * std::clamp(x, 0, _width - 1)]);
}

Color Texture::Sample(Vec2 uv) const {
  // Pixel centres lie at halves: in a width of 4, 0.5 becomes 1.5, an equal mix of pixels 1 and 2.
  // At 0 the corner is -1, and clamping makes both neighbours pixel 0, even in a texture that
  // repeats.
  const Vec2 at = uv * Size() - 0.5f, corner{std::floor(at.x), std::floor(at.y)}, share = at - corner;
  const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
  const auto row = [&](int rowY) { return Lerp(GetPixel(x, rowY), GetPixel(x + 1, rowY), share.x); };
  return Lerp(row(y), row(y + 1), share.y);
}

std::vector<Color> Texture::GetBlock(int x, int y, int width, int height) const {
  std::vector<Color> colors;
  colors.reserve(static_cast<size_t>(width) * height);
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) colors.push_back(GetPixel(column, row));
  }
  return colors;
}

// Colours that do not match the given size make the other overload throw, but an empty list does
// nothing.
void Texture::SetBlock(int x, int y, int width, int height, const std::vector<Color>& colors) {
  Pixels block{width, height, std::vector<uint8_t>(4 * colors.size())};
  for (size_t i = 0; i < colors.size(); ++i) Store(&block.rgba[4 * i], colors[i]);
  SetBlock(x, y, block);
}

void Texture::SetBlock(int x, int y, const Pixels& block) {
  if (block.rgba.empty()) return;
  if (x < 0 || y < 0 || x + block.width > _width || y + block.height > _height ||
      block.rgba.size() != BytesOf(block.width, block.height)) {
    throw std::out_of_range("a block of pixels does not lie inside its texture");
  }
  // Called for its effect: a page must be in memory before part of it is overwritten.
  GetPixels();
  for (int row = 0; row < block.height; ++row) {
    std::memcpy(&_state->pixels.rgba[BytesOf(_width, y + row) + 4 * x], &block.rgba[BytesOf(block.width, row)],
                BytesOf(block.width, 1));
  }
  _state->MarkStale(y, y + block.height);
  _state->revision = ++lastRevision;
}

void Texture::SetRepeats(bool repeats) {
  if (std::exchange(_state->repeats, repeats) == repeats) return;
  _state->isWrapStale = true;
  _state->revision = ++lastRevision;
}
size_t Texture::TotalBytes() { return totalBytes; }
size_t Texture::Count() { return liveCount; }
bool Texture::IsOpaque() const { return _state->isOpaque; }
uint64_t Texture::Revision() const { return _state->revision; }

void Texture::Bind() const {
  State& state = *_state;
  if (state.upload) state.TakeUpload();
  if (state.name) {
    glBindTexture(GL_TEXTURE_2D, state.name);
  } else {
    // New storage holds nothing of the picture yet, so every row and the wrapping must be sent.
    state.name = Gl::TextureName::Create(GL_RGBA8, _width, _height);
    state.isWrapStale = true;
    state.MarkStale(0, _height);
  }
  if (std::exchange(state.isWrapStale, false)) {
    const GLint wrap = state.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
  }
  if (state.staleFrom == state.staleTo) return;

  const int from = std::exchange(state.staleFrom, 0), to = std::exchange(state.staleTo, 0);
  // Sending the whole picture judges its opacity afresh. Sending a part can only turn it false,
  // since the other rows are not looked at again.
  state.isOpaque |= to - from == _height;
  const auto send = [&](int firstRow, std::span<const uint8_t> rows) {
    state.isOpaque = state.isOpaque && IsAllOpaque(rows);
    const auto count = static_cast<GLsizei>(rows.size() / BytesOf(_width, 1));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  };
  // Here the range is the whole page, because `SetBlock` reads the pixels into memory before it
  // marks a part.
  if (state.pixels.rgba.empty()) {
    if (ReadAtlasPage(state.file, _width, _height, send)) return;
    Log::Error("The picture {} is damaged", state.file);
  }

  // In strips, which stay in the processor's cache between the two passes.
  constexpr int STRIP_ROWS = 32;
  const uint8_t* pixels = GetPixels().rgba.data();
  std::vector<uint8_t> strip;
  for (int row = from; row < to; row += STRIP_ROWS) {
    // A copy, since the pixels in memory keep their straight alpha. Rows 10 to 80 go as 10 to 42,
    // 42 to 74 and 74 to 80.
    strip.assign(pixels + BytesOf(_width, row), pixels + BytesOf(_width, std::min(row + STRIP_ROWS, to)));
    Premultiply(strip);
    send(row, strip);
  }
}

}  // namespace Engine
