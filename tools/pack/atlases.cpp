#include "atlases.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <filesystem>
#include <glm/common.hpp>

#include "art_sheet.h"
#include "cache.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "parallel.h"
#include "skyline.h"

namespace tg {
namespace {

// The interface's atlas is built in, so that it is there before any archive is open.
constexpr const char* kBuiltinAtlas = "Ui";

struct Cutout {
  const SheetSymbol* symbol;
  std::string sheetPng;
  Texels place;  // On its page.
};

struct Page {
  Texels size;
  std::vector<Cutout> cutouts;
  std::string atlas, assetPath, file;
};

// Empty texels cost as much memory and loading time as full ones. A side is an odd number of steps, so it halves evenly
// for the first mipmaps but is no power of two: software GL would stop for several frames to compile its shaders anew
// for the first such page.
Texels SizeAround(const std::vector<Cutout>& cutouts) {
  constexpr int kStep = 16;
  Texels end(0);
  for (const Cutout& cutout : cutouts) end = glm::max(end, cutout.place + cutout.symbol->extent + kSpriteMargin);
  return ((end + kStep - 1) / kStep | 1) * kStep;
}

// Takes from `waiting` all that fits on the smallest page that holds it, or on a full-size one.
Page FillPage(std::vector<Cutout>& waiting) {
  for (Texels size(64, 64);; (size.x == size.y ? size.x : size.y) *= 2) {
    const bool largest = size.y >= kMaxPageSize;
    Page page;
    Skyline skyline(glm::min(size, kMaxPageSize));
    std::vector<Cutout> left;
    for (const Cutout& cutout : waiting) {
      if (const auto place = skyline.Place(cutout.symbol->extent + 2 * kSpriteMargin)) {
        page.cutouts.emplace_back(cutout).place = *place + kSpriteMargin;
      } else {
        left.push_back(cutout);
        if (!largest) break;
      }
    }
    if (left.empty() || largest) {
      waiting = std::move(left);
      page.size = SizeAround(page.cutouts);
      return page;
    }
  }
}

// All that decides the page's texels.
std::string Describe(const Page& page) {
  std::string text = fmt::format("{} {} {}", page.size.x, page.size.y, kSpriteMargin);
  for (const auto& [symbol, sheetPng, place] : page.cutouts) {
    text += fmt::format(" {} {} {} {}", sheetPng, symbol->id, place.x, place.y);
  }
  return text;
}

void Compose(const Page& page) {
  Bitmap picture(page.size);
  std::map<std::string, Bitmap> sheets;
  for (const auto& [symbol, sheetPng, place] : page.cutouts) {
    if (!sheets.contains(sheetPng)) sheets.emplace(sheetPng, Bitmap::FromPng(ReadFile(sheetPng)));
    picture.PasteExtruded(sheets.at(sheetPng), symbol->place, symbol->extent, place, kSpriteMargin);
  }
  WriteFile(page.file, picture.ToPage());
}

void AddPage(const Page& page, Catalog& catalog, Report& report) {
  const std::string archive = ArchiveName("atlas/" + page.atlas);
  const bool builtin = page.atlas == kBuiltinAtlas;
  catalog.Add(page.assetPath, {PackBytes(AssetKind::Texture, ReadFile(page.file)), archive, page.file, {}, builtin});
  for (const Cutout& cutout : page.cutouts) {
    const SheetSymbol& symbol = *cutout.symbol;
    const Vec2 topLeft = Vec2(cutout.place) / Vec2(page.size);
    const Vec2 bottomRight = Vec2(cutout.place + symbol.extent) / Vec2(page.size);
    Sprite sprite;
    sprite.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    sprite.size = symbol.size;
    sprite.pivot = symbol.pivot;
    sprite.borderMin = symbol.borderMin;
    sprite.borderMax = symbol.borderMax;
    const CatalogEntry entry{PackSprite(sprite, page.assetPath), archive, symbol.where, {page.assetPath}, builtin};
    report.Try([&] { catalog.Add(Sprite::PathOf(symbol.spriteName), entry); });
  }
}

}  // namespace

void AddAtlases(const std::string& artFolder, const std::string& cacheFolder, Catalog& catalog, Report& report) {
  const std::vector<SourceFile> files = ListFiles(artFolder, ".svg");
  std::vector<ArtSheet> sheets(files.size());
  xmlInitParser();  // Before any thread uses it.
  InParallel(files.size(), report, [&](std::size_t i) { sheets[i] = ArtSheet::Read(files[i], report); });
  std::erase_if(sheets, [](const ArtSheet& sheet) { return sheet.symbols.empty(); });

  Cache cache(cacheFolder);
  std::vector<std::string> sheetPngs;
  for (const ArtSheet& sheet : sheets) sheetPngs.push_back(cache.PathFor(sheet.path + sheet.svg, ".png"));
  InParallel(sheets.size(), report, [&](std::size_t i) {
    if (!std::filesystem::exists(sheetPngs[i])) sheets[i].Render(sheetPngs[i]);
  });

  std::map<std::string, std::vector<Cutout>> atlases;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (!std::filesystem::exists(sheetPngs[i])) continue;
    for (const SheetSymbol& symbol : sheets[i].symbols) atlases[symbol.atlas].push_back({&symbol, sheetPngs[i]});
  }
  std::vector<Page> pages;
  for (auto& [atlas, waiting] : atlases) {
    std::ranges::stable_sort(waiting, std::greater(), [](const Cutout& cutout) { return cutout.symbol->extent.y; });
    for (int number = 0; !waiting.empty(); ++number) {
      Page& page = pages.emplace_back(FillPage(waiting));
      page.atlas = atlas;
      page.assetPath = fmt::format("Assets/MainResources/Atlases/{}-{}.png", atlas, number);
      page.file = cache.PathFor(atlas + Describe(page), ".bands");
    }
  }
  InParallel(pages.size(), report, [&](std::size_t i) {
    if (!std::filesystem::exists(pages[i].file)) Compose(pages[i]);
  });

  for (const Page& page : pages) report.Try([&] { AddPage(page, catalog, report); });
  cache.Prune();
}

}  // namespace tg
