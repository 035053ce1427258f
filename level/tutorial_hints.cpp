/*
 * Chooses the hint a tutorial event brings and keeps a stored flag from showing it again. A fixed
 * table holds the hints; HintFor picks one by event, level and attempt flags, and gives null once
 * that hint has been seen. Tutorial calls ForgetSeenTutorials when it is enabled, so hints already
 * dismissed start nothing, and MarkHintSeen when a hint ends. The pointers handed out lead into
 * the table, so callers may keep and compare them.
 */
#include "level/tutorial_hints.h"

#include "model/main_model.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {
namespace K = StoredKeys;
constexpr HintEvent Gameplay = HintEvent::Gameplay, Item = HintEvent::Item;
// Picture names the target here, so the event of that name is spelled HintEvent::Picture in the
// table and the switch.
constexpr HintTarget AimHand = HintTarget::AimHand, BounceHand = HintTarget::BounceHand,
                     SwapButton = HintTarget::SwapButton, Button = HintTarget::Booster,
                     Picture = HintTarget::Picture;

constexpr std::string_view kReminder = "Don't forget to use the item!";

// Levels 9, 19 and 29 have two Item rows each, which event and level cannot tell apart. HintFor
// finds those by name, so a row renamed here must be renamed there too.
const TutorialHint kHints[] = {
    {"aim", 1, Gameplay, AimHand, "Tap and hold to aim and pop all of the bubbles", {}, &K::tutorialAimSeen},
    {"swap", 2, Gameplay, SwapButton, "Tap here to switch bubbles", {}, &K::tutorialSwapSeen},
    {"bomb", 3, Item, Button,
     "You've just dropped 20+ bubbles, use the bomb to blast everything in a radius of 2!", Booster::Bomb,
     &K::tutorialBombSeen},
    {"bounce",
     4,
     Gameplay,
     BounceHand,
     "Aim to side to bounce off walls and pop all of the bubbles!",
     {},
     &K::tutorialBounceSeen},
    {"metal", 7, HintEvent::Picture, Picture, "Check It!", {}, &K::tutorialMetalSeen},
    // Level 9 explains the beam twice: when the combo bar starts filling, and when it is full.
    {"beam-charge", 9, Item, Button, "If you made 7 combo, you can get the beam!", Booster::Beam,
     &K::tutorialBeamChargeSeen},
    {"beam", 9, Item, Button, "You've just made 7 combo, use the beam to blast everything in its path!",
     Booster::Beam, &K::tutorialBeamSeen},
    {"ice", 15, HintEvent::Picture, Picture, "Check It!", {}, &K::tutorialIceSeen},
    {"rainbow", 19, Item, Button, "New item, Rainbow is unlocked\nUnlimited use on this level only",
     Booster::Rainbow, &K::tutorialRainbowSeen},
    {"rainbow-reminder", 19, Item, Button, kReminder, Booster::Rainbow, nullptr},
    {"lightning", 29, Item, Button, "New item, Lightning is unlocked\nUnlimited use on this level only",
     Booster::Lightning, &K::tutorialLightningSeen},
    {"lightning-reminder", 29, Item, Button, kReminder, Booster::Lightning, nullptr},
    {"black-hole", 69, HintEvent::Picture, Picture, "Check It!", {}, &K::tutorialBlackHoleSeen},
};

const TutorialHint* Find(std::string_view name) {
    for (const TutorialHint& hint : kHints)
        if (hint.name == name) return &hint;
    return nullptr;
}

// Null stays null, and a reminder, having no flag, passes however often it was dismissed.
const TutorialHint* Unseen(const TutorialHint* hint) { return hint && !HintSeen(*hint) ? hint : nullptr; }
}  // namespace

std::span<const TutorialHint> TutorialHints() { return kHints; }

bool HintSeen(const TutorialHint& hint) { return hint.seen && StoredKeys::Peek(*hint.seen); }

void MarkHintSeen(const TutorialHint& hint) {
    // A hint already stored returns here, which spares a second write and save.
    if (!hint.seen || HintSeen(hint)) return;
    StoredKeys::Write(*hint.seen, true);
    engine::PlayerPrefs::Save();
}

const TutorialHint* HintFor(HintEvent event, int level, const LevelAttempt& attempt) {
    // The two-step and intro-then-reminder levels choose by what the attempt has been through.
    if (event == Item && level == 9)
        return Unseen(Find(attempt.newProgressItemLevel ? "beam-charge" : "beam"));
    // TutorialNewItemOnClick clears newItemLevel when the introduction is dismissed, so a later
    // item event in that attempt gets the reminder.
    if (event == Item && (level == 19 || level == 29)) {
        const bool intro = attempt.newItemLevel;
        return Unseen(Find(level == 19 ? (intro ? "rainbow" : "rainbow-reminder")
                                       : (intro ? "lightning" : "lightning-reminder")));
    }
    // The first row that fits decides: if it was seen, the answer is null and no later row is
    // tried.
    for (const TutorialHint& hint : kHints)
        if (hint.event == event && hint.level == level) return Unseen(&hint);
    return nullptr;
}

void ForgetSeenTutorials(int level, LevelAttempt& attempt) {
    auto seen = [](std::string_view name) {
        const TutorialHint* hint = Find(name);
        return hint && HintSeen(*hint);
    };
    for (const TutorialHint& hint : kHints) {
        if (hint.level != level || !hint.seen || !HintSeen(hint)) continue;
        switch (hint.event) {
            case Gameplay:
                attempt.tutorialGameplayLevel = false;
                break;
            case HintEvent::Picture:
                attempt.newObjLevel = false;
                break;
            case Item:
                if (level == 19 || level == 29) {
                    // The reminders belong to the attempt that introduced the booster.
                    attempt.newItemLevel = false;
                    attempt.movesCount = -1;
                } else if (level != 9 || (seen("beam-charge") && seen("beam"))) {
                    // On level 9 one flag serves both beam hints: with only beam-charge seen it
                    // stays set, with both seen it goes. On level 3 the bomb hint alone decides.
                    attempt.newProgressItemLevel = false;
                }
                break;
        }
    }
}

}  // namespace hexpop
