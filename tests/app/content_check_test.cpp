/*
 * Tests that CheckContent accepts sound content and names the culprit otherwise. Each test changes
 * a file, the digest list or the manifest, runs the check and matches the error text. Write and
 * Rename keep the digests in step, so a failure comes from the fault under test and not from a
 * stale digest.
 */
#include "app/content_check.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "common/temp_folder.h"
#include "core/resources/loader.h"
#include "core/resources/lookup_tables.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/content_digests.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "support/content.h"
#include "support/run_test.h"
#include "support/thrown.h"

namespace tg {
namespace {

using namespace ResourceFramework;
using testing::HasSubstr;

// A copy of the packed content that is changed consistently: the digest list is written anew each time, as if the
// content build had made the change.
class ContentCheckTest : public RunTest {
 protected:
  // The run restarts on the copy, so the loader and the check read the files that the tests
  // change.
  ContentCheckTest() {
    std::filesystem::copy(WithContent().contentDir, folder.path, std::filesystem::copy_options::recursive);
    Restart({.contentDir = folder.path});
    digests = ReadDigestList(list);
  }

  void Write(const std::string& name, const std::string& bytes) {
    WriteFile(folder.path + "/" + name, bytes);
    digests[name] = DigestOf(bytes);
    Relist();
  }
  void Relist() const { WriteFile(list, WriteDigestList(digests)); }

  // "manifest.ab" with one archive renamed.
  void Rename(const std::string& archive, const std::string& name) {
    // Only the manifest changes: each path held by the archive is assigned to the new name, while
    // the archive file keeps its old one.
    LookupTables tables =
        LookupTables::Read(Loader::GetFileUrl(ResourceManager::MANIFEST_BUNDLE), Loader::kArchiveOffset);
    for (auto& [path, holder] : tables.archiveOf) {
      if (holder == archive) holder = name;
    }
    // The prefix goes back in front of the zip because the tables are read from an offset into the
    // file.
    Write(manifest, "TINGUARD" + BuildZip(tables.Pack().Entries()));
  }

  TempFolder folder;
  // Members are initialised in order of declaration, so the folder must stand before this path.
  std::string list = folder.path + kDigestList;
  // The first character is dropped because Write puts its own slash before the name.
  std::string manifest = std::string(Loader::ArchiveFolder()).substr(1) + ResourceManager::MANIFEST_BUNDLE;
  DigestsByName digests;
};

TEST_F(ContentCheckTest, IntactContentPassesAndAnArchiveRebuiltIsAcceptedOnceItIsListed) {
  EXPECT_NO_THROW(CheckContent());
  Rename("atlas_ui.ab", "atlas_ui_again.ab");
  // The manifest now asks for an archive that the list does not have. Writing the old bytes under
  // the new name supplies both the file and its digest.
  EXPECT_THAT(Thrown(CheckContent), HasSubstr("atlas_ui_again.ab: missing from " + list));
  Write("AssetBundle/Android/atlas_ui_again.ab", ReadFile(folder.path + "/AssetBundle/Android/atlas_ui.ab"));
  EXPECT_NO_THROW(CheckContent());
}

// The settings open them in the browser, which must show the notes that were built.
TEST_F(ContentCheckTest, APrivacyNoteIsCheckedLikeTheArchives) {
  const std::string note = folder.path + "/privacy/en.html";
  // Written without touching the digest list, so the note no longer matches its digest.
  WriteFile(note, ReadFile(note) + "<p>Changed</p>");
  EXPECT_THAT(Thrown(CheckContent), HasSubstr(note + ": damaged"));
}

TEST_F(ContentCheckTest, RefusesNamesThatLeadOutsideTheFolder) {
  for (const std::string name : {"../outside.ab", "/etc/hostname", "AssetBundle/../../outside.ab"}) {
    digests[name] = DigestOf("");
    Relist();
    EXPECT_THAT(Thrown(CheckContent), HasSubstr(list + ":")) << name;
    // Each bad name is taken out again, so the next one is tested alone.
    digests.erase(name);
  }
  for (const std::string name : {"../../elsewhere.ab", "/etc/elsewhere.ab", "..\\elsewhere.ab"}) {
    SCOPED_TRACE(name);
    Rename("atlas_ui.ab", name);
    EXPECT_THAT(Thrown(CheckContent), HasSubstr("the archive '" + name + "' is outside"));
    // Without renaming it back, the next round would find no path held by "atlas_ui.ab" and would
    // change nothing.
    Rename(name, "atlas_ui.ab");
  }
}

}  // namespace
}  // namespace tg
