// The friends' album: which cells show a friend and which stay locked for the rescued kinds
// (in any order, with stray values), and a tap on a freed friend playing one of its animations.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/rescue_girl_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "popups/popup_rescue_collection.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Fills the player's list of rescued kinds, opens the album and reads its four cells back as a
// short text, with F for a friend and a dash for a lock. Each case gets a fresh opening, since
// OpenWith first closes an album that is still open. The tap test then clicks cell backgrounds and
// follows the names of the animations being played.
class RescueCollectionTest : public MenuPopupsTest {
  protected:
    RescueCollectionTest() : MenuPopupsTest(false) {
        album = host->PopupObject(PopupType::RescueCollection)->GetComponent<PopupRescueCollection>();
    }
    void OpenWith(std::vector<int> rescued) {
        if (host->IsOpen(PopupType::RescueCollection)) {
            album->m_btnClose->Click();
            Settle();
        }
        MainModel::player.playerRescueGirls = std::move(rescued);
        Open(PopupType::RescueCollection);
        Settle();
    }
    // Also checks that a cell shows either its friend or its lock. Both or neither fails with the
    // cell's number, even where the text itself would match.
    std::string Shown() const {
        std::string cells;
        for (int i = 0; i < PopupRescueCollection::kKinds; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const bool friendShown = album->m_charactersCell[k]->activeSelf();
            EXPECT_NE(friendShown, album->m_locks[k]->activeSelf()) << "a friend or a lock, cell " << i;
            cells += friendShown ? 'F' : '-';
        }
        return cells;
    }
    PopupRescueCollection* album = nullptr;
};

// Kinds 12 to 15 belong to cells 0 to 3, so 14 lights the third cell and {15, 12} the last and the
// first. Values outside that range, such as 99, -1 and 3, must be passed over without touching a
// cell.
TEST_F(RescueCollectionTest, EachRescuedKindShowsItsFriendAndTheOthersStayLocked) {
    struct Case {
        std::vector<int> rescued;
        const char* cells;
    };
    const Case cases[] = {
        {{}, "----"},
        {{14}, "--F-"},  // only the third friend
        {{15, 12}, "F--F"},
        {{12, 13, 14, 15}, "FFFF"},
        {{99, -1, 3, 13}, "-F--"},
    };
    for (const Case& c : cases) {
        OpenWith(c.rescued);
        EXPECT_EQ(Shown(), c.cells) << c.cells;
    }
}

TEST_F(RescueCollectionTest, ATapOnAFreedFriendPlaysOneOfItsAnimationsAndALockedCellNothing) {
    OpenWith({13});
    RescueGirlObject* freed = album->m_characterRescue[1];
    RescueGirlObject* locked = album->m_characterRescue[0];
    // Turns the friend away first, with the flag and a mirrored scale, so that the tap has
    // something to put right.
    freed->isOnLeft = true;
    freed->transform().set_localScale({-1, 1, 1});
    const std::string lockedBefore = locked->skeleton->currentAnimationName();
    std::vector<std::string> played;
    // The animation is drawn anew at each tap, so twelve taps are collected: a few repeats are
    // fine, and just a run of twelve equal draws would fail. The locked cell is tapped as often.
    for (int i = 0; i < 12; ++i) {
        album->m_cellBackgrounds[1]->GetComponent<engine::Button>()->Click();
        played.push_back(freed->skeleton->currentAnimationName());
        album->m_cellBackgrounds[0]->GetComponent<engine::Button>()->Click();
    }
    EXPECT_FALSE(freed->isOnLeft);
    EXPECT_GT(freed->transform().localScale().x, 0) << "facing the player again";
    for (const std::string& name : played)
        EXPECT_NE(std::find(PopupRescueCollection::anim.begin(), PopupRescueCollection::anim.end(), name),
                  PopupRescueCollection::anim.end())
            << name;
    // std::unique merges only neighbours that are equal, so the names are sorted before the
    // different ones are counted.
    std::sort(played.begin(), played.end());
    EXPECT_GT(std::unique(played.begin(), played.end()) - played.begin(), 1) << "drawn, not always the same";
    EXPECT_EQ(locked->skeleton->currentAnimationName(), lockedBefore) << "a locked cell plays nothing";
}

}  // namespace
}  // namespace popups_testing
