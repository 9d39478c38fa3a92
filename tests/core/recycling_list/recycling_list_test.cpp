/*
 * Scrolls lists of numbered cells and compares what is on screen with positions computed in the
 * test. Make builds a window of 1000 by 1000 with a Content object, a ScrollView and a NumberList,
 * then hands over items numbered from 0. NumberCell records the item it was last given, which lets
 * Showing find the cell for an item.
 */
#include <numeric>

#include "core/recycling_list/base_controller.h"
#include "engine/base/yaml.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

using RecyclingList::Direction;

struct NumberCell final : RecyclingList::BaseCell<int> {
  void UpdateContent(const int& item) override { shown = item; }
  int shown = -1;
};

struct NumberList final : RecyclingList::BaseController<int> {
  // Uneven sizes cycle through 100, 190 and 280, so a cell's place cannot be found by multiplying
  // its index.
  float GetCellSize(int index) const override { return uneven ? 100 + index % 3 * 90 : defaultCellSize; }
  bool uneven = false;
};

class RecyclingListTest : public RunTest {
 protected:
  void Make(int count, Direction direction = Direction::Vertical, bool reverse = false, bool uneven = false) {
    RunLocal<ComponentRegistry>().Add<NumberCell>("NumberCell");
    Object& window = MakeBox(MakeCanvas(), {500, 500}, {1000, 1000});
    // Stays inactive until the fields below are set, so that activation finds them in place.
    window.SetActive(false);
    content = &Object::Create("Content", &window);
    window.Add<ScrollView>().content = content;
    list = &window.Add<NumberList>();
    list->scrollDirection = direction;
    list->scrollReverse = reverse;
    list->uneven = uneven;
    list->cellObject = std::make_shared<Template>("Cell", ParseYaml("components: {NumberCell: {}}"));
    window.SetActive(true);
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    list->SetCellData(items);
    Step();
  }

  NumberCell* Showing(int item) const {
    for (NumberCell* cell : content->GetAllInChildren<NumberCell>()) {
      if (cell->shown == item) return cell;
    }
    return nullptr;
  }

  Object* content = nullptr;
  NumberList* list = nullptr;
};

TEST_F(RecyclingListTest, KeepsOnlyTheCellsThatCoverTheWindow) {
  Make(100);
  // 100 cells of 200 and 99 gaps of 20 make 21980. Cells start at 0, 220, 440, 660 and 880, so
  // five cover the window.
  EXPECT_EQ(content->Size().y, 21980);
  EXPECT_EQ(content->Children().size(), 5u);

  Make(3);
  EXPECT_EQ(content->Size().y, 1000);
  EXPECT_EQ(content->GetAllInChildren<NumberCell>().size(), 3u);
}

TEST_F(RecyclingListTest, EveryItemInViewIsShownInItsPlaceWhereverItScrolls) {
  for (int variant = 0; variant < 8; ++variant) {
    // Bits 0, 1 and 2 choose horizontal, reverse and uneven. Rising means that items advance
    // towards larger screen coordinates, left to right or, reversed, bottom to top; scrolling on
    // then moves the content in the negative direction.
    const bool horizontal = variant & 1, reverse = variant & 2, rising = horizontal != reverse;
    const int axis = horizontal ? 0 : 1;
    Make(100, horizontal ? Direction::Horizontal : Direction::Vertical, reverse, variant & 4);
    for (const float offset : {0, 2200, 2150, 2300, 15000, 14990, 700, 0}) {
      Vec2 position;
      position[axis] = rising ? -offset : offset;
      content->SetAnchoredPosition(position);
      if (offset == 700) list->ReloadData(false);
      Step();
      float edge = -offset;
      for (int item = 0; edge < 1000; edge += list->GetCellSize(item++) + 20) {
        // At offset 2200 with even cells, item 9 ends at -20 and is skipped, and item 10 begins
        // exactly at 0.
        if (edge + list->GetCellSize(item) <= 0) continue;
        ASSERT_TRUE(Showing(item)) << "variant " << variant << ", offset " << offset << ", item " << item;
        const Rect bounds = ScreenBounds(Showing(item)->Self());
        EXPECT_NEAR(rising ? bounds.min[axis] : 1000 - bounds.max[axis], edge, 0.01f);
        EXPECT_NEAR(bounds.Size()[1 - axis], 1000, 0.01f);
      }
      EXPECT_LE(content->Children().size(), 7u);
    }
  }
}

TEST_F(RecyclingListTest, ARefreshStaysInPlaceAndNewItemsStartOver) {
  Make(100);
  content->SetAnchoredPosition({0, 2200});
  Step();
  // Spoils the shown value, so finding 11 afterwards proves that ReloadData rewrote the cell
  // without a frame passing.
  Showing(11)->shown = -1;
  list->ReloadData(false);
  EXPECT_TRUE(Showing(11));
  EXPECT_EQ(content->AnchoredPosition().y, 2200);

  list->SetCellData(std::vector<int>(50, 777));
  Step();
  EXPECT_EQ(content->AnchoredPosition().y, 0);
  EXPECT_TRUE(Showing(777));
  EXPECT_FALSE(Showing(11));
}

}  // namespace
}  // namespace tg
