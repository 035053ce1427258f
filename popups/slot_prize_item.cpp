/*
 * Builds the picture and caption of a slot prize and pays the prize once drawn. Both sides work
 * from the same kind of payout list, but the item pictures only its first entry while PaySlotPrize
 * goes through them all.
 */
#include "popups/slot_prize_item.h"

#include <string>

#include "art/ui_sprites.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "popups/reward_display.h"
#include "popups/reward_table.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kItemIcon{220, 220}, kIconAt{0, 25}, kCaptionAt{0, -115};
}  // namespace

engine::GameObject* BuildSlotPrizeItem(engine::Transform* parent, int prize, SlotPayoutFn payout,
                                       engine::Vec2 captionSize) {
    // For prize 9 the function is not called and the list stays empty, which leads to the surprise
    // look below.
    const std::vector<SlotPrizes::Payout> pays =
        prize == 9 ? std::vector<SlotPrizes::Payout>{} : payout(prize);
    engine::RectTransform* item = ui::Node("prize-" + std::to_string(prize), parent, kSlotPrizeSize);
    // An empty list or an unknown reward index gives a null row, and with it the gift picture and
    // "SURPRISE!".
    const RewardRow* row = pays.empty() ? nullptr : RewardFor(pays[0].rewardIndex);
    engine::Image* icon = ui::MakeImage("icon", &item->transform(), kItemIcon, kIconAt,
                                        engine::Color::White(), row ? RewardPicture(*row) : art::Ui().gift);
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    ui::MakeText("text", &item->transform(), row ? RewardCaption(*row, pays[0].amount) : "SURPRISE!",
                 captionSize, kCaptionAt, 34, true, engine::Color::White(), Palette::kOutlineColor);
    item->gameObject().SetActive(false);
    return &item->gameObject();
}

void PaySlotPrize(const std::vector<SlotPrizes::Payout>& pays, bool show) {
    for (const SlotPrizes::Payout& p : pays) {
        if (show) {
            // The popup gets the raw index, whereas the direct path looks up the row first and
            // skips an index outside the table.
            MainController::ShowRewardPopup(p.rewardIndex, p.amount);
        } else if (const RewardRow* row = RewardFor(p.rewardIndex)) {
            PayReward(*row, p.amount);
        }
    }
}

}  // namespace hexpop
