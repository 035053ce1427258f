#include "popups/menu_popups.h"

#include "popups/new_feature_popup.h"
#include "popups/popup_ads_coin.h"
#include "popups/popup_bonus_gift.h"
#include "popups/popup_booster_offer.h"
#include "popups/popup_daily_reward.h"
#include "popups/popup_gift.h"
#include "popups/popup_level_stars.h"
#include "popups/popup_lucky_spin.h"
#include "popups/popup_lucky_spin_gift.h"
#include "popups/popup_manager.h"
#include "popups/popup_piggy.h"
#include "popups/popup_play_game.h"
#include "popups/popup_quest.h"
#include "popups/popup_rate_us.h"
#include "popups/popup_rescue_collection.h"
#include "popups/popup_settings.h"
#include "popups/popup_treasure_key.h"

namespace hexpop {

PopupManager* BuildMenuPopups(engine::Transform* canvas) {
    PopupManager* host = PopupManager::Build(canvas);
    // One line per popup: each builds itself under the host and registers its own type.
    PopupPlayGame::Build(*host);
    // Built before the reward popup, so the rewards they pay show over them (siblings draw in order).
    PopupDailyReward::Build(*host);
    PopupLuckySpin::Build(*host);
    PopupLuckySpinGift::Build(*host);
    PopupPiggy::Build(*host);
    PopupQuest::Build(*host);
    PopupBonusGift::Build(*host);
    PopupAdsCoin::Build(*host);
    PopupRateus::Build(*host);
    PopupRescueCollection::Build(*host);
    PopupTreasureKey::Build(*host);
    PopupGift::Build(*host);
    PopupSettings::Build(*host);
    PopupBoosterOffer::Build(*host);
    NewFeaturePopup::Build(*host);
    PopupLevelStars::Build(*host);
    return host;
}

}  // namespace hexpop
