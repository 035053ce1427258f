// The level map as a player sees it: where it opens, what each page and node shows, the avatar,
// and how many page cells exist while the whole map scrolls by.

#include <gtest/gtest.h>

#include <string>

#include "art/map_art.h"
#include "art/ui_sprites.h"
#include "menu/map_scene_data.h"
#include "menu/rotate_avatar.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/map_fixture.h"

namespace map_testing {
namespace {

// A null pointer counts as not shown. The check is activeInHierarchy, so an object under an
// inactive parent is not shown either, whatever its own switch says.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// Adds one for a star whose object is shown and whose sprite is the lit one. Hidden and unlit
// stars add nothing, so 0 fits a locked node as well as an open one without stars.
int StarsShownLit(const LevelButton& b) {
    int lit = 0;
    for (const engine::Image* star : {b.LeftStar, b.MiddleStar, b.RightStar})
        lit += Shown(&star->gameObject()) && star->sprite == art::Ui().starLit;
    return lit;
}

/// The view's centre in canvas units, and where a cell's middle sits.
float CellMiddle(const LevelPage& page) { return MapTest::Centre(page).y; }

engine::GameObject* AvatarGroup() { return engine::GameObject::Find("map-canvas/level-map/avatar/group"); }

class MapViewTest : public MapTest {};

// Entries count from the top of the map and pages from the bottom, so page 1 is entry 186. With no
// level done the next level is 1, and the map has to open near its lower end.
TEST_F(MapViewTest, ANewPlayerSeesPageOneCentredWithLevelOneOpenAndNoAvatar) {
    OpenMap(0);
    ASSERT_NE(Page(186), nullptr);
    EXPECT_NEAR(CellMiddle(*Page(186)), kViewAt.y, 1) << "page 1 (entry 186) in the middle";
    LevelButton* one = Node(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(Shown(one->m_glow));
    EXPECT_FALSE(Shown(one->Lock));
    // An open node shows its stars even when none is earned: they are there but unlit. The locked
    // nodes below hide their middle star instead.
    EXPECT_TRUE(Shown(&one->LeftStar->gameObject()) && Shown(&one->RightStar->gameObject()));
    EXPECT_EQ(StarsShownLit(*one), 0);
    EXPECT_TRUE(one->button->interactable);
    for (int level = 2; level <= 6; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(Shown(Node(level)->Lock));
        EXPECT_FALSE(Shown(&Node(level)->MiddleStar->gameObject()));
        EXPECT_FALSE(Node(level)->button->interactable);
        EXPECT_FALSE(Shown(Node(level)->m_glow));
    }
    // The avatar belongs to the highest done level. A new player has none, so there is no active
    // button and the group is still hidden ten frames later.
    EXPECT_EQ(map->activeButton.get(), nullptr);
    RunFrames(10);
    EXPECT_FALSE(Shown(AvatarGroup()));
}

TEST_F(MapViewTest, AReturningPlayerSeesTheNextLevelHighlightedAndTheAvatarOnTheHighestDoneLevel) {
    engine::PlayerPrefs::SetInt("400-stars", 2);
    engine::PlayerPrefs::SetInt("399-stars", 3);
    int refreshes = 0;
    auto refreshed = MainController::onLoadMainSceneEvent.Subscribe([&] { ++refreshes; });
    OpenMap(400);
    // The stars stored for levels 400 and 399 add up to 2 + 3 = 5, and the refresh event is raised
    // once while the map opens.
    EXPECT_EQ(MainModel::player.totalStars, 5) << "the map counted more stars than were stored";
    EXPECT_EQ(refreshes, 1);
    // (401 - 1) / 6 = 66 full pages lie below level 401, so it is on page 67 with levels 397 to
    // 402. Counted from the top that is entry 186 - 67 + 1 = 120.
    const int entry = EntryForLevel(401);
    ASSERT_NE(Page(entry), nullptr);
    EXPECT_NEAR(CellMiddle(*Page(entry)), kViewAt.y, 1);
    EXPECT_TRUE(Shown(Node(401)->m_glow));
    EXPECT_FALSE(Shown(Node(400)->m_glow));
    EXPECT_EQ(StarsShownLit(*Node(400)), 2);
    EXPECT_EQ(StarsShownLit(*Node(399)), 3);
    EXPECT_EQ(StarsShownLit(*Node(401)), 0);
    EXPECT_FALSE(Shown(Node(401)->Lock));
    EXPECT_TRUE(Shown(Node(402)->Lock));
    EXPECT_EQ(Node(401)->numberText->text, "401");
    for (int level = 397; level <= 402; ++level) {
        // Subtracting the page's centre takes the scroll position out and leaves the node's place
        // inside its page. Level 397 uses place (397 - 1) % 6 = 0 and level 402 uses place 5.
        const engine::Vec2 offset = Centre(*Node(level)) - Centre(*Page(entry));
        EXPECT_NEAR(offset.x, MapSceneData::NodePlace((level - 1) % 6).x, 0.5f) << level;
        EXPECT_NEAR(offset.y, MapSceneData::NodePlace((level - 1) % 6).y, 0.5f) << level;
    }

    // The active button is the highest done level, 400, not the glowing next one, 401. The avatar
    // group has 30 frames to appear on it.
    ASSERT_NE(map->activeButton.get(), nullptr);
    EXPECT_EQ(map->activeButton->m_index, 400);
    RunFrames(30);
    ASSERT_TRUE(Shown(AvatarGroup()));
    const engine::Vec3 at = AvatarGroup()->transform().position();
    const engine::Vec3 node = Node(400)->transform().position();
    EXPECT_NEAR(at.x, node.x, 0.01f);
    EXPECT_NEAR(at.y, node.y, 0.01f);
}

// 186 pages of six nodes make 1116 places for 1115 levels. With 1115 done there is no next level,
// so the map centres the top level page and the glow stays where it is.
TEST_F(MapViewTest, TheBlankPagesTheLastPageAndTheHighlightAtTheEnd) {
    OpenMap(1115);
    ASSERT_NE(Page(1), nullptr);
    EXPECT_NEAR(CellMiddle(*Page(1)), kViewAt.y, 1) << "the top level page in the middle";
    LevelPage* top = Page(0);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Shown(top->m_comingsoon));
    EXPECT_TRUE(Shown(top->m_line));
    EXPECT_FALSE(Shown(top->m_nodes));

    LevelPage* last = Page(1);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(Shown(last->m_comingsoon));
    EXPECT_TRUE(Shown(last->m_nodes));
    EXPECT_TRUE(Shown(Node(1115)->m_glow)) << "the highlight stays on the last level";
    // The top level page starts at 6 * 185 + 1 = 1111, so its slot 5 has index 1116, one past the
    // last level. Its group's alpha hides it, while its neighbour 1115 keeps alpha 1.
    LevelButton* slot = last->Buttons()[5];
    EXPECT_EQ(slot->m_index, 1116);
    EXPECT_EQ(slot->m_group->alpha, 0.f);
    EXPECT_EQ(Node(1115)->m_group->alpha, 1.f);
    // The hidden slot keeps its place but takes no tap.
    Tap(Centre(*slot->m_icon));
    EXPECT_TRUE(loaded.empty());

    View().JumpTo(kMapEntries - 1, MapScrollView::Alignment::Lower);
    RunFrames(2);
    LevelPage* bottom = Page(kMapEntries - 1);
    ASSERT_NE(bottom, nullptr);
    EXPECT_FALSE(Shown(bottom->m_comingsoon));
    EXPECT_FALSE(Shown(bottom->m_line));
    EXPECT_FALSE(Shown(bottom->m_nodes));
    // The active button is chosen among the nodes bound at the moment. Level 1115 has scrolled out
    // of reach, so the choice falls on the last node of page 2, 2 * 6 = 12.
    ASSERT_NE(map->activeButton.get(), nullptr);
    EXPECT_EQ(map->activeButton->m_index, 12) << "the highest level of the pages bound now (1 and 2)";
}

TEST_F(MapViewTest, MarkersFollowTheRecordsAndTheBadgeChangesEveryTwentyFourLevels) {
    OpenMap(0);
    LevelButton* b = Node(1);
    const std::vector<engine::SpritePtr> badges(art::Map().node.begin(), art::Map().node.end());
    ASSERT_EQ(b->m_sprites, badges);
    // The badge is ((level - 1) / 24) % 5. Levels 24 and 25 sit on either side of a change, level
    // 121 gives 120 / 24 = 5 and wraps to 0, and level 1115 gives 46 % 5 = 1.
    const struct {
        int level;
        std::size_t badge;
    } pictures[] = {{1, 0}, {24, 0}, {25, 1}, {48, 1}, {49, 2}, {120, 4}, {121, 0}, {1115, 1}};
    for (const auto& c : pictures) {
        SCOPED_TRACE(c.level);
        b->SetActive(c.level, false, false, false, false, 0, false);
        EXPECT_EQ(b->m_icon->sprite, badges[c.badge]);
    }
    b->SetActive(30, true, true, false, true, 3, true);
    EXPECT_TRUE(Shown(b->GiftLevel));
    EXPECT_FALSE(Shown(b->GiftDropLevel));
    EXPECT_TRUE(Shown(b->HardLevel));
    EXPECT_FALSE(Shown(b->Lock));
    EXPECT_EQ(StarsShownLit(*b), 3);
    // The same button is set again with the gift, gift-drop, hard and lock markers all reversed. A
    // marker left over from the call before would fail here, which matters because page cells are
    // reused for other levels.
    b->SetActive(31, false, false, true, false, 0, false);
    EXPECT_FALSE(Shown(b->GiftLevel));
    EXPECT_TRUE(Shown(b->GiftDropLevel));
    EXPECT_FALSE(Shown(b->HardLevel));
    EXPECT_TRUE(Shown(b->Lock));
}

TEST_F(MapViewTest, ScrollingTheWholeMapKeepsAFewPageCellsEachShowingItsEntryAndItsGround) {
    OpenMap(0);
    View().JumpTo(0, MapScrollView::Alignment::Upper);
    RunFrames(1);
    // The highest number of pooled cells seen so far, updated after every frame of the scroll and
    // compared with the limit at the end.
    int most = View().pooledCells();
    // Page Down until the bottom, checking every frame which pages the cells show.
    for (int press = 0; press < 400 && View().scrollPosition() < View().maxScroll(); ++press) {
        // Fourteen frames follow a key press, so cells are also checked while the view is between
        // two resting places. The limit of 400 presses ends the loop if the bottom is never
        // reached.
        backend.PressKey(engine::KeyCode::PageDown);
        for (int f = 0; f < 14; ++f) {
            RunFrames(1);
            most = std::max(most, View().pooledCells());
            for (int entry = 1; entry <= kLevelPages; ++entry)
                if (LevelPage* page = Page(entry)) {
                    ASSERT_EQ(page->Index, entry);
                    // The first node ties the cell's content to its entry: entry 186 must start
                    // with level 1 and entry 1 with level 6 * 185 + 1 = 1111. A reused cell that
                    // kept its old levels would fail.
                    ASSERT_EQ(page->Buttons()[0]->m_index, 6 * (kLevelPages - entry) + 1)
                        << "entry " << entry;
                    // Its ground is there (made when the page was bound) and is its own.
                    const int number = kLevelPages - entry + 1;
                    const std::string ground =
                        (MapSceneData::BlendsUp(number) ? "map_blend_up_" : "map_landscape_") +
                        std::to_string(MapSceneData::LandscapeOf(number));
                    // Sprite and texture are checked before the texture's name is read, since
                    // either pointer may be null.
                    ASSERT_TRUE(page->m_ground->sprite && page->m_ground->sprite->texture)
                        << "entry " << entry;
                    ASSERT_EQ(page->m_ground->sprite->texture->name, ground) << "entry " << entry;
                }
        }
    }
    // Shows that the loop ended at the bottom of the map and not at its press limit.
    EXPECT_NEAR(View().scrollPosition(), View().maxScroll(), 1);
    EXPECT_LE(most, 8);
}

TEST_F(MapViewTest, BackToTheNextLevelEasesThereAndTheMapCountsAsScrollingOnTheWay) {
    OpenMap(40);
    // The opening position is centred on the next level, so it serves as the target the way back
    // has to reach.
    const float home = View().scrollPosition();
    EXPECT_FALSE(map->scrolling());
    View().JumpTo(0, MapScrollView::Alignment::Upper);
    RunFrames(1);
    map->JumpToNextLevel();  // the menu's Home key
    RunFrames(3);
    // Three frames in, the move is still running. The wait after it is the full easing time plus
    // 0.1 s, so the position and the flag are read once the map has come to rest.
    EXPECT_TRUE(map->scrolling());
    RunSeconds(MapSceneData::kHomeSeconds + 0.1f);
    EXPECT_NEAR(View().scrollPosition(), home, 0.5f);
    EXPECT_FALSE(map->scrolling());
}

TEST_F(MapViewTest, TheAvatarHangsBelowItsNodeInTheUpperHalfAndStandsAboveItInTheLowerHalf) {
    OpenMap(400);
    auto* avatar = engine::GameObject::Find("map-canvas/level-map/avatar")->GetComponent<RotateAvatar>();
    // Level 400 sits above the middle of the view when its page is centred.
    RunSeconds(4);
    const float upper = AvatarGroup()->transform().localRotation();
    // The angle field holds the resting angle without the wobble and must be close to 180. The
    // group's own rotation includes the wobble and may differ by its amplitude.
    EXPECT_NEAR(avatar->angle, 180, 1);
    EXPECT_NEAR(upper, 180, MapSceneData::kAvatarWobble + 0.01f);
    EXPECT_NEAR(avatar->mask->rotation(), 0, 0.01f) << "the face stays upright";
    // Scrolled so that it sits low in the view, the pin turns the shorter way to stand upright.
    View().ScrollToPosition(View().scrollPosition() - 600, 0);
    RunSeconds(4);
    ASSERT_LT(AvatarGroup()->GetComponent<engine::RectTransform>()->anchoredPosition().y, 0);
    // Upright may be reached as 0 or as a full turn of 360, so the angle is compared through
    // ShorterArc, which gives 0 for both.
    EXPECT_NEAR(RotateAvatar::ShorterArc(avatar->angle, 0), 0, 1);
    EXPECT_NEAR(avatar->mask->rotation(), 0, 0.01f);

    // The result is the signed turn from the first angle to the second. From 170 to -170 the plain
    // difference is -340, and adding 360 gives 20; the opposite direction gives -20. A half turn
    // from 0 stays +180.
    EXPECT_FLOAT_EQ(RotateAvatar::ShorterArc(170, -170), 20);
    EXPECT_FLOAT_EQ(RotateAvatar::ShorterArc(-170, 170), -20);
    EXPECT_FLOAT_EQ(RotateAvatar::ShorterArc(0, 180), 180);
    EXPECT_FLOAT_EQ(RotateAvatar::ShorterArc(360, 0), 0);
}

}  // namespace
}  // namespace map_testing
