#include "engine/physics/SpriteTracing.h"

#include <chipmunk/chipmunk.h>
extern "C" {
#include <chipmunk/cpMarch.h>
#include <chipmunk/cpPolyline.h>
}

#include <array>
#include <future>
#include <glm/common.hpp>
#include <map>
#include <thread>

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

// tools/bake/atlas.py makes the same grid.
constexpr int CELLS = 48;
constexpr double TOLERANCE_CELLS = 0.6;
// Soft shadows stay outside.
constexpr uint8_t SOLID_ALPHA = 110;
constexpr unsigned MOST_TRACERS = 4;

/// Which cells of a picture hold anything solid, so that a thin leg is not lost; with an empty border that closes every
/// path.
using Grid = std::array<std::array<bool, CELLS + 2>, CELLS + 2>;

Grid SolidCells(const Pixels& pixels) {
  Grid grid{};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.rgba[(y * pixels.width + x) * 4 + 3] < SOLID_ALPHA) continue;
      // In a picture smaller than the grid, a pixel covers several cells.
      for (int row = y * CELLS / pixels.height; row * pixels.height < (y + 1) * CELLS; ++row) {
        for (int column = x * CELLS / pixels.width; column * pixels.width < (x + 1) * CELLS; ++column)
          grid[row + 1][column + 1] = true;
      }
    }
  }
  return grid;
}

/// The grids that were baked for a sticker sheet, by sprite name.
struct Silhouettes {
  std::map<std::string, std::string> sprites;

  void Describe(Fields& fields) { fields("sprites", sprites); }
};

/// Without a baked grid, the sprite's whole page has to be decoded.
Grid SolidCells(const Sprite& sprite) {
  static std::map<std::string, Silhouettes> folders;
  const std::string folder = sprite.path.substr(0, sprite.path.size() - sprite.name.size());
  if (!folders.contains(folder)) {
    FromJson(Resources::ReadFile("pictures/" + folder + "silhouettes.json").value_or("{}"), folders[folder]);
  }
  const std::string& baked = folders[folder].sprites[sprite.name];
  if (baked.size() != size_t{CELLS} * CELLS) return SolidCells(sprite.ReadPixels());
  Grid grid{};
  for (int cell = 0; cell < CELLS * CELLS; ++cell) grid[cell / CELLS + 1][cell % CELLS + 1] = baked[cell] == '1';
  return grid;
}

cpFloat SampleCell(cpVect cell, void* grid) {
  return (*static_cast<Grid*>(grid))[std::lround(cell.y)][std::lround(cell.x)];
}

void CollectSegment(cpVect from, cpVect to, void* lines) {
  cpPolylineSetCollectSegment(from, to, static_cast<cpPolylineSet*>(lines));
}

Path Simplified(cpPolyline* line) {
  const std::unique_ptr<cpPolyline, decltype(&cpPolylineFree)> simple(cpPolylineSimplifyCurves(line, TOLERANCE_CELLS),
                                                                      cpPolylineFree);
  Path path;
  // The last corner repeats the first.
  for (int i = 0; i + 1 < simple->count; ++i) {
    const Vec2 cell(simple->verts[i].x, simple->verts[i].y);
    path.push_back(glm::clamp((cell - 0.5f) / static_cast<float>(CELLS), 0.f, 1.f));
  }
  return path;
}

/// Positive for a path that runs counter-clockwise.
float SignedArea(const Path& path) {
  float area = 0;
  for (size_t from = path.size() - 1, to = 0; to < path.size(); from = to++)
    area += path[from].x * path[to].y - path[to].x * path[from].y;
  return area / 2;
}

std::vector<Path> Trace(Grid grid) {
  const auto free = [](cpPolylineSet* set) { cpPolylineSetFree(set, cpTrue); };
  const std::unique_ptr<cpPolylineSet, decltype(free)> lines(cpPolylineSetNew());
  cpMarchSoft(cpBBNew(0, 0, CELLS + 1, CELLS + 1), CELLS + 2, CELLS + 2, 0.5, CollectSegment, lines.get(), SampleCell,
              &grid);

  std::vector<Path> paths;
  for (int i = 0; i < lines->count; ++i) {
    // A hole runs the other way round.
    if (Path path = Simplified(lines->lines[i]); SignedArea(path) > 0) paths.push_back(std::move(path));
  }
  std::ranges::stable_sort(paths, std::greater(), SignedArea);
  return paths;
}

/// The paths of a sprite, by its path. Those traced ahead wait in the result of the thread that traces them, until
/// they are first asked for.
struct Traced {
  std::vector<Path> paths;
  std::shared_future<std::vector<std::vector<Path>>> pending;
  size_t index = 0;
};

std::map<std::string, Traced> traced;

}  // namespace

std::vector<Path> TraceSprite(const Sprite& sprite) {
  if (sprite.path.empty()) return Trace(SolidCells(sprite.ReadPixels()));
  const auto [found, isNew] = traced.try_emplace(sprite.path);
  Traced& entry = found->second;
  if (isNew) {
    entry.paths = Trace(SolidCells(sprite));
  } else if (entry.pending.valid()) {
    entry.paths = std::exchange(entry.pending, {}).get()[entry.index];
  }
  return entry.paths;
}

void TraceAhead(const std::vector<SpritePtr>& sprites) {
  // The grids are read here, since reading them is cheap and touches shared state; only the tracing moves.
  std::vector<std::pair<Grid, Traced*>> work;
  for (const SpritePtr& sprite : sprites) {
    if (!sprite || sprite->path.empty() || traced.contains(sprite->path)) continue;
    work.emplace_back(SolidCells(*sprite), &traced[sprite->path]);
  }
  const size_t tracers =
      std::min<size_t>(work.size(), std::clamp(std::thread::hardware_concurrency(), 1u, MOST_TRACERS));
  for (size_t tracer = 0; tracer < tracers; ++tracer) {
    std::vector<Grid> grids;
    for (size_t i = tracer; i < work.size(); i += tracers) {
      work[i].second->index = grids.size();
      grids.push_back(work[i].first);
    }
    const auto pending = std::async(std::launch::async, [grids = std::move(grids)] {
                           std::vector<std::vector<Path>> paths;
                           for (const Grid& grid : grids) paths.push_back(Trace(grid));
                           return paths;
                         }).share();
    for (size_t i = tracer; i < work.size(); i += tracers) work[i].second->pending = pending;
  }
}

}  // namespace Engine
