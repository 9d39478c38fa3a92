/*
 * Packs a small content folder written by the fixture and checks the result by loading it as the
 * game would. Put writes a source file; Build packs the folder, opens a new run on the output and
 * returns the faults. The tests then look at sprites, templates, fault messages or the write times
 * of the files made. Each test has a temporary folder of its own, and a later Build in it finds
 * the cache of the former.
 */
#include "pack.h"

#include <gmock/gmock.h>

#include <cstring>

#include "bitmap.h"
#include "common/temp_folder.h"
#include "core/resources/resource_loader.h"
#include "core/resources/resource_loader_config.h"
#include "engine/assets/builtin.h"
#include "engine/base/files.h"
#include "engine/render/page_bands.h"
#include "engine/run/run.h"
#include "engine/scene/binder.h"
#include "engine/scene/registry.h"
#include "engine/skeletons/skeleton_animation.h"
#include "sources.h"

namespace tg {
namespace {

// Puts the sprite's whole page together from its bands, so that texels outside the sprite can be
// read too.
Bitmap PageOf(const Sprite& sprite) {
  PageBands bands(sprite.texture->packed, "page");
  Bitmap page({bands.width, bands.height});
  // Stops at the first band of a further level; only level 0 has the size that the page was given.
  while (bands.Next() && bands.level == 0)
    std::memcpy(&page.rgba[bands.top * bands.width], bands.rgba.data(), bands.rgba.size());
  return page;
}

// Gives templates a sprite and a term to refer to, so that a wrong field, sprite or term can be
// provoked.
struct Probe : Component {
  void Bind(Binder& bind) override {
    bind.Field("sprite", sprite);
    bind.Term("term", term);
  }

  SpritePtr sprite;
  std::string term;
};

// The registry belongs to a run, so Build hands this to Pack and also calls it for the run it
// opens afterwards.
void RegisterTestComponents() {
  RunLocal<ComponentRegistry>().Add<Probe>("Probe");
  RunLocal<ComponentRegistry>().Add<SkeletonAnimation>("SkeletonAnimation");
}

std::string Sheet(const std::string& symbols) {
  return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + symbols + "</svg>";
}

class PackTest : public testing::Test {
 protected:
  PackTest() {
    Put("data/Languages.yaml", "{en: English, zh: 中文}");
    Put("terms/common.yaml", "1: {en: One, zh: 一}");
    // The flag is red above blue, and paints far beyond its box.
    Put("art/Reward.svg", Sheet("<symbol id='flag' viewBox='-10 -30 40 40' data-density='0.5' data-slice='1 2 3 4'>"
                                "<rect x='-99' y='-99' width='200' height='200' fill='#00f'/>"
                                "<rect x='-99' y='-99' width='200' height='89' fill='#f00'/></symbol>"
                                "<symbol id='blank' viewBox='0 0 8 8'/>"
                                "<symbol id='dot' viewBox='0 0 8 8' data-atlas='Ui'/>"));
    Put("art/Far.svg", Sheet("<symbol id='hill' viewBox='0 0 8 8'/>"));
    Put("skeletons/Figure.yaml", "{bones: {root: {}}, slots: {s: {bone: root, sprite: Reward/flag}}, clips: {}}");
    Put("templates/Items/Base.yaml", "components: {Probe: {}}");
  }

  void Put(const std::string& name, const std::string& text) { WriteFile(options.content + "/" + name, text); }
  std::set<std::string> Build() {
    // The old run was opened on the output folder, so it ends before Pack writes there again.
    run.reset();
    Report report;
    Pack(options, {RegisterTestComponents, [](const ReferenceCheck&) {}}, report);
    run.emplace(RunSetup{.contentDir = options.out});
    RegisterTestComponents();
    ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
    return report.Faults();
  }

  TempFolder folder;
  // Its paths are made from `folder`, which must therefore be declared first. `run` comes last and
  // so ends before the folder goes.
  PackOptions options{.content = folder.path + "/content",
                      .mainFont = MAIN_FONT,
                      .fallbackFont = FALLBACK_FONT,
                      .cache = folder.path + "/cache",
                      .scratch = folder.path + "/scratch",
                      .out = folder.path + "/out"};
  std::optional<tg::Run> run;
};

TEST_F(PackTest, ASpriteKeepsItsMeasuresAndIsFramedByItsOwnEdge) {
  ASSERT_THAT(Build(), testing::IsEmpty());
  const SpritePtr flag = ResourceLoader::LoadRewardSprite("flag");
  // SVG counts y downwards and the sprite upwards, so -30 to 10 becomes -10 to 30. The slice 1 2 3
  // 4 is left, top, right and bottom, hence 1 and 4 at the minimum, 3 and 2 at the maximum.
  EXPECT_EQ(flag->Bounds().min, Vec2(-10, -10));
  EXPECT_EQ(flag->Bounds().max, Vec2(30, 30));
  EXPECT_EQ(flag->borderMin, Vec2(1, 4));
  EXPECT_EQ(flag->borderMax, Vec2(3, 2));

  const Bitmap page = PageOf(*flag);
  const auto texel = [&](Vec2 uv, Texels offset) {
    const Texels at = Texels(uv * Vec2(page.size)) + offset;
    return page.rgba.at(at.y * page.size.x + at.x);
  };
  // 40 units at a density of 0.5 make 20 texels. The height is negative because uv.min is the
  // bottom left, while the rows of the page run downwards.
  EXPECT_EQ(flag->uv.Size() * Vec2(page.size), Vec2(20, -20));
  // Both offsets lead to the fourth texel outside the box on each axis. Red is in the lowest byte
  // of a texel, so 0xffff0000 is blue.
  EXPECT_EQ(texel(flag->uv.min, {-4, 3}), 0xffff0000) << "blue beyond the bottom left";
  EXPECT_EQ(texel(flag->uv.max, {3, -4}), 0xff0000ff) << "red beyond the top right";
  EXPECT_EQ(texel(ResourceLoader::LoadRewardSprite("blank")->uv.Center(), {}), 0u);
}

TEST_F(PackTest, ATemplateBringsWhatItNeedsAndNoMore) {
  Put("templates/Items/Toy.yaml", "{components: {SkeletonAnimation: {skeleton: Figure}}}");
  Put("templates/Builtin/Sky.yaml", "{extends: Items/Base, sprite: Far/hill}");
  ASSERT_THAT(Build(), testing::IsEmpty());

  // Asked before Toy is loaded, since Toy needs this sprite through the skeleton Figure.
  EXPECT_FALSE(FindAsset(Sprite::PathOf("Reward/flag")));
  EXPECT_NO_THROW(RequireBuiltin<Template>(Template::PathOf("Builtin/Sky"))->Instantiate());
  EXPECT_NO_THROW(ResourceLoader::LoadItem("Toy")->Instantiate());
  // The sheet is Reward, but data-atlas puts `dot` in Ui, so it is there without a load and both
  // ways lead to the same sprite.
  EXPECT_EQ(RequireBuiltin<Sprite>(Sprite::PathOf("Reward/dot")), ResourceLoader::LoadRewardSprite("dot"));
  // Sky has been built from this template, which still cannot be loaded itself.
  EXPECT_FALSE(ResourceLoader::LoadResource<Template>(Template::PathOf("Items/Base")));
}

TEST_F(PackTest, ReportsEveryFaultWithItsFileAndLine) {
  const std::map<std::string, std::string> faultsOnLine2 = {
      {"art/Broken.svg", Sheet("<g>")},
      {"art/Huge.svg", Sheet("<symbol id='a' viewBox='0 0 4000 8'/>")},
      {"art/Loose.svg", Sheet("<use href='other.svg#a'/>")},
      {"art/Twin.svg", Sheet("<symbol id='a' viewBox='0 0 4 4' data-name='Far/hill'/>")},
      {"skeletons/Bald.yaml", "bones: {root: {}}\nslots: {s: {bone: root, sprite: Reward/wig}}\nclips: {}"},
      {"templates/Items/Clip.yaml", "components: {SkeletonAnimation: {skeleton: Figure}}\nclip: dance"},
      {"templates/Items/Component.yaml", "\ncomponents: {Nothing: {}}"},
      {"templates/Items/Field.yaml", "extends: Items/Base\nspirte: Reward/flag"},
      {"templates/Items/Sprite.yaml", "extends: Items/Base\nsprite: Reward/none"},
      {"templates/Items/Term.yaml", "extends: Items/Base\nterm: 99"},
      {"terms/glyph.yaml", "\n2: {en: 🤖, zh: 二}"},
      {"terms/language.yaml", "\n3: {en: Three}"},
      {"terms/places.yaml", "\n4: {en: '{0} left', zh: 剩余}"},
      {"terms/twice.yaml", "\n1: {en: One, zh: 一}"},
  };
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [name, text] : faultsOnLine2) {
    Put(name, text);
    expected.push_back(testing::StartsWith(options.content + "/" + name + ":2: "));
  }
  // One fault for each file and no others, so a broken file must neither hide the faults of the
  // rest nor cause more.
  EXPECT_THAT(Build(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(PackTest, AnEditRedoesOnlyWhatItTouches) {
  const auto writeTimes = [&] {
    std::map<std::string, std::filesystem::file_time_type> times;
    for (const std::string& made : {options.cache, options.out}) {
      for (const SourceFile& file : ListFiles(made, "")) times[file.name] = std::filesystem::last_write_time(file.path);
    }
    return times;
  };
  Build();
  const auto first = writeTimes();
  Build();
  // Without an edit, the second build must not write any file again.
  EXPECT_TRUE(writeTimes() == first);

  Put("art/Far.svg", Sheet("<symbol id='hill' viewBox='0 0 8 8'><rect width='8' height='8'/></symbol>"));
  Build();
  const SpritePtr hill = ResourceLoader::LoadResource<Sprite>(Sprite::PathOf("Far/hill"));
  // A rectangle without a fill is black in SVG, so an opaque black texel proves that the edit
  // reached the page.
  EXPECT_EQ(PageOf(*hill).rgba.front(), 0xff000000);
  EXPECT_EQ(writeTimes().size(), first.size()) << "what was replaced is gone";
}

}  // namespace
}  // namespace tg
