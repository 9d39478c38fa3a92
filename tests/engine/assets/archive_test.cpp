/*
 * Writes archives into a temporary folder and follows an asset from the file to its last holder.
 * Opening an archive puts its assets within reach of a search by name, and closing it takes them
 * out again. Between the two the archive keeps what it has loaded until an unload is asked for.
 * The later tests damage the file, the packed bytes or the YAML source and expect an error that
 * names the place or is of the right type.
 */
#include "engine/assets/archive.h"

#include "common/temp_folder.h"
#include "engine/assets/builtin.h"
#include "engine/assets/packed_asset.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "engine/base/yaml.h"
#include "support/run_test.h"
#include "support/thrown.h"

namespace tg {
namespace {

class ArchiveTest : public RunTest {
 protected:
  // Must stay declared before the file path, whose initializer reads it.
  TempFolder folder;
  std::string file = folder.path + "/a.ab";
  std::string zip = BuildZip({{"note", PackBytes(AssetKind::Bytes, "hello there")}});
};

TEST_F(ArchiveTest, AssetsAreWithinReachOnlyWhileTheirArchiveIsOpen) {
  // The text in front is eight bytes long, and Open is told to begin after it.
  WriteFile(file, "8 bytes!" + zip);
  auto archive = Archive::Open(file, 8);
  const auto note = std::dynamic_pointer_cast<const BytesAsset>(FindAsset("note"));
  ASSERT_TRUE(note);
  EXPECT_EQ(archive->LoadAsset("note"), note);
  EXPECT_FALSE(archive->LoadAsset("other"));
  archive.reset();
  EXPECT_FALSE(FindAsset("note"));
  // The asset itself lives on through this pointer; closing the archive ended only the search by
  // name.
  EXPECT_EQ(note->bytes, "hello there");
}

TEST_F(ArchiveTest, WhatNobodyHoldsIsFreedAtTheEndOfTheFrameAndLoadsAgain) {
  WriteFile(file, BuildZip({{"note", PackBytes(AssetKind::Bytes, "a")}, {"kept", PackBytes(AssetKind::Bytes, "b")}}));
  const auto archive = Archive::Open(file);
  const std::weak_ptr<const Asset> note = FindAsset("note");
  const AssetPtr<Asset> kept = FindAsset("kept");
  EXPECT_FALSE(note.expired()) << "the archive keeps what it has loaded";

  // This only asks for the unload. The release comes with the step, and it passes over kept
  // because the test still holds it.
  UnloadUnusedAssets();
  EXPECT_FALSE(note.expired()) << "an object destroyed in this frame may still hold it";
  Step();
  EXPECT_TRUE(note.expired());
  EXPECT_EQ(FindAsset("kept"), kept);
  EXPECT_EQ(std::dynamic_pointer_cast<const BytesAsset>(FindAsset("note"))->bytes, "a");
}

TEST_F(ArchiveTest, DamageIsAnErrorThatNamesTheFile) {
  const auto load = [&] { Archive::Open(file)->LoadAsset("note"); };
  EXPECT_TRUE(Thrown(load).starts_with(file)) << "missing";
  WriteFile(file, zip.substr(0, zip.size() / 2));
  EXPECT_TRUE(Thrown(load).starts_with(file)) << "cut short";
  // The name and all sizes still fit, so only a check of the contents can notice this change.
  zip[zip.find("hello")] = 'j';
  WriteFile(file, zip);
  EXPECT_TRUE(Thrown(load).starts_with(file)) << "one byte changed";
}

TEST_F(ArchiveTest, APackedValueKeepsItsPlacesAndIsNeverReadPastItsEnd) {
  Value source = ParseYaml("name: 锡\n\nlist:\n  - 1\n  - ~\n", "a.yaml");
  // The packed value now mixes items from two sources, and each must keep its own file and line.
  source.items.push_back(ParseYaml("\nbase: {}", "b.yaml")["base"]);
  const std::string packed = PackValue(AssetKind::Data, source);

  const Value value = std::dynamic_pointer_cast<const DataAsset>(UnpackAsset("data", packed))->value;
  EXPECT_EQ(value["name"].AsText(), "锡");
  EXPECT_EQ(value["list"].items.at(0).Where(), "a.yaml:4");
  EXPECT_EQ(value["list"].items.at(1).kind, Value::Kind::Null);
  EXPECT_EQ(value["base"].Where(), "b.yaml:2");
  // Tries every shorter length, down to nothing, so that the data breaks off once inside each
  // field.
  for (std::size_t size = 0; size < packed.size(); ++size) {
    EXPECT_THROW(UnpackAsset("data", packed.substr(0, size)), ContentError) << size;
  }
}

TEST(YamlTest, FaultsNameTheirLine) {
  for (const char* text : {"a: 1\na: 2", "a: 1\nb: {c: ]", "a: 1\nb: &loop [*loop]"}) {
    EXPECT_TRUE(Thrown([&] { ParseYaml(text, "x.yaml"); }).starts_with("x.yaml:2: ")) << text;
  }
}

}  // namespace
}  // namespace tg
