/*
 * Packs generated RGBA pages into temporary files, reads them back through ReadAtlasPage and
 * compares what its callback receives. A packed page is a run of strips of up to 32 rows, each a
 * 4-byte length followed by an LZ4 block. Page makes both the pixels and the file bytes, Read
 * gathers the callback's row numbers and pixels, and FirstRows gives the row numbers to expect.
 */
#include <gmock/gmock.h>
#include <lz4.h>

#include "engine/assets/AtlasPage.h"
#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using Testing::TemporaryFolder;

constexpr int STRIP_ROWS = 32;

/// A page in which no two rows are alike, packed as the baker packs one. `damaged` strips unpack to too few bytes.
struct Page {
  int width, height;
  std::vector<uint8_t> rgba;

  Page(int width, int height) : width(width), height(height), rgba(size_t{4} * width * height) {
    // Both page widths make a row a multiple of 256 bytes long, so i * 7 alone would repeat in
    // each row. The row index times 13 sets neighbours apart: in the 64-wide page byte 0 is 0 and
    // byte 256 is 13.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / (4 * width) * 13);
  }

  std::string Packed(std::optional<int> damaged = {}) const {
    std::string packed;
    for (int row = 0, strip = 0; row < height; row += STRIP_ROWS, ++strip) {
      // An empty `damaged` equals no strip. At width 64 a full strip is 8192 bytes, a damaged one
      // 4096, and the last strip, of 4 rows, 1024.
      const int size = 4 * width * std::min(STRIP_ROWS, height - row) / (strip == damaged ? 2 : 1);
      std::string block(LZ4_compressBound(size), '\0');
      const auto source = reinterpret_cast<const char*>(&rgba[size_t{4} * width * row]);
      // The buffer starts at LZ4's worst-case size and shrinks to the bytes really written, which
      // the length in front must match.
      block.resize(LZ4_compress_default(source, block.data(), size, static_cast<int>(block.size())));
      const auto length = static_cast<uint32_t>(block.size());
      packed += std::string(reinterpret_cast<const char*>(&length), sizeof length) + block;
    }
    return packed;
  }
};

struct Reading {
  bool isWhole;
  std::vector<int> firstRows;
  std::vector<uint8_t> rgba;
};

Reading Read(const std::string& file, int width, int height) {
  Reading reading;
  reading.isWhole = ReadAtlasPage(file, width, height, [&](int firstRow, std::span<const uint8_t> rows) {
    reading.firstRows.push_back(firstRow);
    reading.rgba.insert(reading.rgba.end(), rows.begin(), rows.end());
  });
  return reading;
}

std::vector<int> FirstRows(int strips) {
  std::vector<int> rows;
  for (int strip = 0; strip < strips; ++strip) rows.push_back(strip * STRIP_ROWS);
  return rows;
}

// A small page is unpacked strip after strip, and a large one on several threads.
const Page PAGES[] = {{64, 100}, {1024, 1100}};

TEST(AtlasPage, GivesEachStripInOrderFromTheBottom) {
  const TemporaryFolder folder;
  for (const Page& page : PAGES) {
    Files::Write(folder / "page.lz4", page.Packed());
    const Reading reading = Read(folder / "page.lz4", page.width, page.height);
    EXPECT_TRUE(reading.isWhole);
    EXPECT_EQ(reading.firstRows, FirstRows((page.height + STRIP_ROWS - 1) / STRIP_ROWS));
    EXPECT_TRUE(reading.rgba == page.rgba) << page.width;
  }
}

TEST(AtlasPage, ADamagedPageGivesTheStripsBeforeTheDamageAndFails) {
  const TemporaryFolder folder;
  for (const Page& page : PAGES) {
    const std::string whole = page.Packed();
    // A count of -1 leaves the number of strips unchecked. With 32 rows too many asked for, the
    // last strip of the 64-wide page holds 4 rows where 32 are due.
    const struct {
      std::string bytes;
      int height, strips;
    } cases[] = {
        {"", page.height, 0},
        {whole.substr(0, whole.size() / 2), page.height, -1},
        {page.Packed(2), page.height, 2},
        {whole, page.height + STRIP_ROWS, -1},
    };
    for (const auto& [bytes, height, strips] : cases) {
      Files::Write(folder / "page.lz4", bytes);
      const Reading reading = Read(folder / "page.lz4", page.width, height);
      EXPECT_FALSE(reading.isWhole);
      if (strips >= 0) EXPECT_EQ(reading.firstRows, FirstRows(strips)) << page.width;
      // Only the bytes that arrived are compared, so partial output has to be a true beginning of
      // the page.
      EXPECT_TRUE(std::equal(reading.rgba.begin(), reading.rgba.end(), page.rgba.begin())) << page.width;
    }
  }
  EXPECT_FALSE(Read(folder / "missing.lz4", 64, 100).isWhole);
}

TEST(AtlasPage, ATakerThatThrowsEndsTheReading) {
  const TemporaryFolder folder;
  const Page& large = PAGES[1];
  Files::Write(folder / "page.lz4", large.Packed());
  int taken = 0;
  EXPECT_THROW(ReadAtlasPage(folder / "page.lz4", large.width, large.height,
                             [&](int, std::span<const uint8_t>) {
                               // The exception must reach the caller and end the calls, so the
                               // count stays at 3 even on the page that is large enough for
                               // threads.
                               if (++taken == 3) throw std::runtime_error("taken enough");
                             }),
               std::runtime_error);
  EXPECT_EQ(taken, 3);
}

}  // namespace
}  // namespace Engine
