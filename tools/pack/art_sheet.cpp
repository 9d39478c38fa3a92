/*
 * Reads an SVG sheet of symbols into sprite measures and has rsvg-convert draw all of them into
 * one picture. The XML is flattened into a list of elements, which the reference check and the
 * symbol reader both go through. The layout then gives each symbol its place and builds the SVG
 * text that the rendering later uses. Faults carry the file and line of their element; those of
 * one symbol are caught in Read, so the others still get through.
 */
#include "art_sheet.h"

#include <fmt/core.h>
#include <libxml/parser.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <glm/common.hpp>
#include <sstream>

#include "engine/base/files.h"
#include "skyline.h"

namespace tg {
namespace {

const char* Text(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

// Holds copies of the texts, so it outlives the XML document it was read from.
struct Element {
  std::string Get(const std::string& name, const std::string& fallback = {}) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
  }
  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(where + ": " + message); }
  template <std::size_t N>
  std::array<float, N> Numbers(const std::string& name, const std::string& fallback = {}) const {
    std::istringstream in(Get(name, fallback));
    std::array<float, N> numbers{};
    for (float& number : numbers) in >> number;
    // There must be exactly N numbers with white space between them. For four, "0 0 64" fails for
    // want of one, "0 0 64 64 5" for the word left over, and "0,0,64,64" at its first comma. A
    // missing attribute without a fallback reads as empty and fails too.
    if (std::string more; !in || in >> more) Fail(fmt::format("{} needs {} number(s)", name, N));
    return numbers;
  }

  std::string tag, where;
  std::map<std::string, std::string> attributes;
};

// A parent goes in before its children, which keeps the order of the file. `element` must not be
// used after the recursive call, as the vector may have moved its contents by then.
void Flatten(const xmlNode* node, const std::string& path, std::vector<Element>& elements) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    Element& element = elements.emplace_back(Element{Text(node->name), fmt::format("{}:{}", path, xmlGetLineNo(node))});
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
      // libxml2 keeps an attribute's value in child nodes, and an empty value has none.
      const xmlNode* value = attribute->children;
      element.attributes[Text(attribute->name)] = value && value->content ? Text(value->content) : "";
    }
    Flatten(node->children, path, elements);
  }
}

// In the order of the file, so the root is first.
std::vector<Element> ParseElements(const std::string& xml, const std::string& path) {
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(xml.data(), std::ssize(xml), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR), xmlFreeDoc);
  // The parser was told to print no errors, so the last one is fetched here. Only the first line
  // of its message is kept.
  if (!document) {
    const xmlError* error = xmlGetLastError();
    const std::string message = error ? error->message : "the file is empty";
    throw ContentError(fmt::format("{}:{}: {}", path, error ? error->line : 1, message.substr(0, message.find('\n'))));
  }
  std::vector<Element> elements;
  Flatten(xmlDocGetRootElement(document.get()), path, elements);
  return elements;
}

// The renderer would pass over these faults and draw something else.
void CheckReferences(const std::vector<Element>& elements, Report& report) {
  // All ids are gathered before any reference is looked at, so an element may refer to a later
  // one. They are kept with the '#' that references carry.
  std::set<std::string> ids;
  for (const Element& element : elements) {
    const std::string id = element.Get("id");
    if (!id.empty() && !ids.insert("#" + id).second) report.Add(element.where + ": the id '" + id + "' is given twice");
  }
  for (const Element& element : elements) {
    for (const auto& [name, value] : element.attributes) {
      if (name != "href" && !value.starts_with("url(")) continue;
      // "url(#glow)" gives "#glow", and whatever follows the bracket is dropped. An xlink:href
      // counts as well, since libxml2 keeps the prefix apart from the name.
      const std::string target = name == "href" ? value : value.substr(4, value.find(')') - 4);
      if (!ids.contains(target)) report.Add(element.where + ": the sheet has no '" + target + "'");
    }
  }
}

SheetSymbol ReadSymbol(const Element& element, const Element& root, const std::string& sheetName) {
  SheetSymbol symbol{.id = element.Get("id"), .where = element.where};
  if (symbol.id.empty()) element.Fail("a symbol needs an id");
  symbol.spriteName = element.Get("data-name", sheetName + "/" + symbol.id);
  // The symbol's own atlas wins, then that of the root, then the name of the sheet.
  symbol.atlas = element.Get("data-atlas", root.Get("data-atlas", sheetName));

  const auto [x, y, width, height] = element.Numbers<4>("viewBox");
  symbol.size = {width, height};
  // Besides asking for whole pixels, this keeps the divisions below from meeting a width or height
  // of zero.
  if (width < 1 || height < 1 || symbol.size != glm::floor(symbol.size)) element.Fail("the size must be whole pixels");
  // The pivot is the origin of the viewBox, counted from the lower left while SVG counts y
  // downwards. A viewBox of "-32 -64 64 64" gives (0.5, 0), the middle of the lower edge.
  symbol.pivot = {-x / width, (y + height) / height};

  const auto [left, top, right, bottom] = element.Numbers<4>("data-slice", "0 0 0 0");
  // Opposite borders may meet but not overlap.
  if (std::min({left, top, right, bottom}) < 0 || left + right > width || top + bottom > height) {
    element.Fail("the slice borders do not fit into the sprite");
  }
  symbol.borderMin = {left, bottom};
  symbol.borderMax = {right, top};

  // The density is texels per unit of the viewBox: a side of 64 at 1.5 becomes 96. `size` keeps
  // the measure before scaling.
  const Vec2 extent = glm::round(symbol.size * element.Numbers<1>("data-density", root.Get("data-density", "1"))[0]);
  // 2032 less a margin of 4 on both sides leaves 2024, so even the largest sprite fits on a page
  // with its margins.
  constexpr int kLargest = kMaxPageSize - 2 * kSpriteMargin;
  if (std::min(extent.x, extent.y) < 1 || std::max(extent.x, extent.y) > kLargest) {
    element.Fail(fmt::format("at this density a side is not between 1 and {} texels", kLargest));
  }
  symbol.extent = extent;
  return symbol;
}

// Gives every symbol its place, and wraps the sheet into a picture that shows each there. The picture is kept small,
// since every translucent shape costs the renderer a layer of its size.
std::string LayOut(const std::string& xml, std::vector<SheetSymbol>& symbols) {
  // Placing the tallest first packs more tightly. The sort is stable, so symbols of equal height
  // keep the order of the file. The caller's list stays in this new order.
  std::ranges::stable_sort(symbols, std::greater(), [](const SheetSymbol& symbol) { return symbol.extent.y; });
  int width = 1024;
  for (const SheetSymbol& symbol : symbols) width = std::max(width, symbol.extent.x + Skyline::kGrid);
  // The width is fixed, while the height is as good as unlimited, so a place is taken for granted
  // below.
  Skyline skyline({width, INT_MAX});
  // Starts at one texel, so that a sheet without symbols still makes a picture of valid size.
  Texels size(1);
  std::string uses;
  for (SheetSymbol& symbol : symbols) {
    symbol.place = skyline.Place(symbol.extent).value();
    size = glm::max(size, symbol.place + symbol.extent);
    // Each symbol is drawn at its own size and scaled by the nested <svg>. Its sides may be
    // stretched unequally, because the extent was rounded to whole texels.
    uses += fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="0 0 {w} {h}" preserveAspectRatio="none">)"
                        R"(<use href="#{id}" width="{w}" height="{h}"/></svg>)",
                        symbol.place.x, symbol.place.y, symbol.extent.x, symbol.extent.y, fmt::arg("id", symbol.id),
                        fmt::arg("w", symbol.size.x), fmt::arg("h", symbol.size.y));
  }
  // The text is taken from "<svg" onwards, since an XML declaration may not stand inside a
  // document. Within <defs> the sheet itself is not drawn, only the uses after it.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>{}</svg>)",
                     size.x, size.y, xml.substr(xml.find("<svg")), uses);
}

}  // namespace

ArtSheet ArtSheet::Read(const SourceFile& file, Report& report) {
  const std::string xml = ReadFile(file.path);
  const std::vector<Element> elements = ParseElements(xml, file.path);
  if (elements.front().tag != "svg") elements.front().Fail("expected <svg>");
  CheckReferences(elements, report);

  ArtSheet sheet{.path = file.path};
  for (const Element& element : elements) {
    if (element.tag != "symbol") continue;
    report.Try([&] { sheet.symbols.push_back(ReadSymbol(element, elements.front(), file.name)); });
  }
  // Has to follow the reading of all symbols, as it sorts them and fills in their places.
  sheet.svg = LayOut(xml, sheet.symbols);
  return sheet;
}

// The picture is drawn under a draft name and renamed when complete, so a failed run never leaves
// half a picture at `pngPath`.
void ArtSheet::Render(const std::string& pngPath) const {
  std::string program = "rsvg-convert", input = pngPath + ".svg", draft = pngPath + ".part",
              output = "--output=" + draft;
  WriteFile(input, svg);
  char* arguments[] = {program.data(), output.data(), input.data(), nullptr};
  pid_t child = 0;
  // Stays -1 if the program cannot be started, so that case ends in the same error as a failed
  // drawing.
  int status = -1;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
  // Comes before the check, so that the input is removed after a failure too.
  std::filesystem::remove(input);
  if (status != 0) throw ContentError(path + ": rsvg-convert is missing or could not draw it");
  std::filesystem::rename(draft, pngPath);
}

}  // namespace tg
