/*
 * Keeps the level score and turns it into bar progress and stars. A score event reaches AddScore,
 * which slides the bar to the new total and reports when the slide ends; the total-score event
 * then makes OnGetStars fly out the stars not yet awarded. Stars are judged by the bar's current
 * value rather than by the score field, so they follow the animation. SetMaxScore must run first,
 * since it sets the bar's range and the fractions that GetStarIndex compares with. On level
 * completion the result is compared with the stored best and the next screen is chosen.
 */
#include "board/score_calculator.h"

#include <algorithm>

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "services/board_sound.h"

namespace hexpop {

// Groups digits in threes and gives an empty string for 0. A comma goes in wherever the digits
// left are a multiple of three: 1234567 gets one at index 1 (six left) and one at index 4 (three
// left), giving "1,234,567".
std::string FormatScore(int value) {
    if (value == 0) return "";
    const bool negative = value < 0;
    // Widened before negating, because the lowest int has no positive counterpart in int.
    std::string digits =
        std::to_string(negative ? -static_cast<long long>(value) : static_cast<long long>(value));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

void ScoreCalculator::OnEnable() {
    // Remembers where the template star sits, as the start of each copy's flight in MoveStar.
    if (tmpStars) tmpStarStart_ = tmpStars->transform().localPosition();
    subscriptions_ += GameController::onScoreUpdateEvent.Subscribe([this](int p) { AddScore(p); });
    subscriptions_ += GameController::onTotalScoreUpdateEvent.Subscribe([this] { OnGetStars(); });
    subscriptions_ += GameController::onLevelCompleteEvent.Subscribe([this] { OnLevelComplete(); });
}

void ScoreCalculator::Start() {
    currentLevel = MainModel::attempt.currentLevel;
    if (txt_score) txt_score->text = FormatScore(MainModel::attempt.currentScore);
    SetMaxScore(MainModel::attempt.levelMaxScore);
}

// Points a clone's references at its own children; without this it would move the original's bar
// and stars.
void ScoreCalculator::RemapReferences(const engine::CloneMap& map) {
    map.Remap(scoreProgress);
    map.Remap(starProgress1);
    map.Remap(starProgress2);
    map.Remap(txt_score);
    for (auto& s : stars) map.Remap(s);
    for (auto& s : starsSfx) map.Remap(s);
    map.Remap(tmpStars);
}

namespace {
float Fraction(int threshold, int max) {
    // A maximum of 0 gives 0 instead of a division by zero, and SetMaxScore then falls back to its
    // default fractions.
    return max == 0 ? 0.f : std::clamp(static_cast<float>(threshold) / max, 0.f, 1.f);
}

void PlaceMarker(engine::Slider* marker, float fraction) {
    if (!marker) return;
    marker->set_value(fraction);
    // Anchored at its fraction of the bar (pivot there too), so the tick stands where the bar's
    // fill reaches that star.
    if (auto* rect = marker->GetComponent<engine::RectTransform>())
        rect->Set({fraction, 0.5f}, {fraction, 0.5f}, {fraction, 0.5f}, rect->sizeDelta, {0, 0});
}

/// Puts a star icon over the bar at `fraction`, `dx` canvas units aside, keeping its height.
void PlaceStar(engine::GameObject* star, float fraction, float dx) {
    auto* rect = star ? star->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const engine::Vec2 at = rect->anchoredPosition();
    rect->Set({fraction, 0.5f}, {fraction, 0.5f}, {0.5f, 0.5f}, rect->sizeDelta, {dx, at.y});
}

float Width(const engine::GameObject* g) {
    const auto* rect = g ? g->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.x : 0.f;
}
}  // namespace

// Derives the star fractions from the attempt's thresholds, lays out ticks and icons, and empties
// the bar. A fraction of 0 is replaced by 0.1 or 0.6, so a missing threshold does not award a star
// at zero score.
void ScoreCalculator::SetMaxScore(int max) {
    const float f1 = Fraction(MainModel::attempt.levelStar1, max);
    starScore1 = f1 <= 0 ? 0.1f : f1;
    const float f2 = Fraction(MainModel::attempt.levelStar2, max);
    starScore2 = f2 <= 0 ? 0.6f : f2;
    PlaceMarker(starProgress1, starScore1);
    PlaceMarker(starProgress2, starScore2);
    // The stars stand over their ticks; the third just past the bar's end, which is its mark.
    // Thresholds close together would stack the icons: a star then steps left of its tick, just
    // enough to stand clear of the next one.
    const float bar = scoreProgress ? Width(&scoreProgress->gameObject()) : 0.f;
    const float star = Width(stars[2]);
    const float third = bar + star / 2;
    // Worked from right to left, as each star's limit depends on the one after it. With a 400 wide
    // bar, 54 wide stars and fractions 0.83 and 0.92, the third is centred at 427, the second
    // stays at 368, and the first moves from 332 to 314.
    const float second = std::min(starScore2 * bar, third - star);
    const float first = std::min(starScore1 * bar, second - star);
    // PlaceStar anchors at the fraction, so it is given only the sideways step: 0 when there is
    // room, negative when the star had to move left.
    PlaceStar(stars[0], starScore1, first - starScore1 * bar);
    PlaceStar(stars[1], starScore2, second - starScore2 * bar);
    PlaceStar(stars[2], 1, star / 2);
    if (scoreProgress) {
        scoreProgress->maxValue = static_cast<float>(max);
        scoreProgress->set_value(0);
    }
}

// Tests the highest star first. With a maximum of 6000 and thresholds of 1000 and 3000, a bar at
// 3100 is about 0.52, past 0.5, so the answer is 2. A maximum of 0 earns none.
int ScoreCalculator::GetStarIndex() const {
    if (!scoreProgress) return 0;
    const float max = scoreProgress->maxValue;
    const float v = max == 0 ? 0.f : std::clamp(scoreProgress->value() / max, 0.f, 1.f);
    if (v >= 1) return 3;
    if (v >= starScore2) return 2;
    if (v >= starScore1) return 1;
    return 0;
}

void ScoreCalculator::AddScore(int point) {
    score += point;
    if (scoreProgress) {
        engine::Ref<engine::Slider> bar(scoreProgress);
        // The bar heads for the running total, not for the points just added, while the text shows
        // the total at once. The Ref lets the tween outlive the slider.
        engine::DOTween::To([bar] { return bar ? bar->value() : 0.f; },
                            [bar](float v) {
                                if (bar) bar->set_value(v);
                            },
                            static_cast<float>(score), 0.4f)
            .SetEase(engine::Ease::Linear)
            .SetTarget(&scoreProgress->gameObject())
            .OnComplete([] { GameController::OnUpdateTotalScore(); });
    }
    if (txt_score) txt_score->text = FormatScore(score);
}

void ScoreCalculator::OnGetStars() {
    const int n = GetStarIndex();
    // One large gain can pass several thresholds, so each star not yet awarded gets its own
    // flight.
    for (int i = 0; i < n; ++i)
        if (!checkStars[i]) MoveStar(i);
}

namespace {
constexpr float kTrailLife = 0.6f;
}  // namespace

void ScoreCalculator::MoveStar(int i) {
    BoardSound::Play(std::string(GameConstant::AUDIO_PLAY_STAR) + std::to_string(i + 1));
    // Marked before the flight and before the early return, so later score updates cannot launch
    // the same star again.
    checkStars[i] = true;
    engine::GameObject* icon = stars[i];
    if (!tmpStars || !icon) return;
    // The copy is a child of the icon, so the local origin that ends its path is the icon's
    // centre.
    engine::GameObject* copy = engine::Instantiate(*tmpStars, &icon->transform());
    copy->transform().set_localPosition(tmpStarStart_);
    copy->SetActive(true);
    engine::Transform& t = copy->transform();
    engine::Ref<engine::GameObject> ref(copy);
    engine::Ref<engine::GameObject> iconRef(icon);
    engine::Ref<engine::GameObject> sfx(starsSfx[i]);
    engine::SpritePtr lit = m_spriteStars.empty() ? nullptr : m_spriteStars[0];
    const engine::Vec3 start = tmpStarStart_;
    auto seq = engine::DOTween::Sequence();
    seq.SetTarget(copy);
    seq.Append(engine::DOScale(t, 3.f, 0.3f).SetEase(engine::Ease::OutBack));
    seq.AppendCallback([ref] {
        if (!ref) return;
        if (engine::GameObject* trail = ref->FindChild("Star_fx")) {
            // Taken off the copy, the trail no longer follows its scaling and flight and has its
            // own lifetime.
            trail->transform().SetParent(ref->transform().parent());
            trail->SetActive(true);
            engine::Destroy(trail, kTrailLife);  // a flash where the star rises, not a disc left behind
        }
    });
    seq.Append(engine::DOScale(t, 1.f, 0.25f).SetEase(engine::Ease::OutSine));
    seq.AppendInterval(0.5f);
    seq.Append(engine::DOLocalPath(t, {start, start + engine::Vec3{200, 10, 0}, engine::Vec3{}}, 0.8f,
                                   engine::PathType::CatmullRom)
                   .SetEase(engine::Ease::InQuint));
    // Runs about 1.85 seconds in (0.3 + 0.25 + 0.5 + 0.8): only on landing does the icon take the
    // lit sprite, and the flying copy is then destroyed.
    seq.AppendCallback([ref, iconRef, sfx, lit] {
        BoardSound::Play(GameConstant::AUDIO_GET_STAR);
        if (iconRef && lit)
            if (auto* image = iconRef->GetComponent<engine::Image>()) image->sprite = lit;
        if (sfx) sfx->SetActive(true);
        if (ref) engine::Destroy(ref.get());
    });
}

void ScoreCalculator::OnLevelComplete() {
    const int n = GetStarIndex();
    // Read before SaveLevelStar, so highestStars holds the best from before this playthrough.
    const int h = MainModel::GetLevelStar(currentLevel);
    if (MainModel::attempt.levelResult) {
        MainModel::attempt.levelResult->highestStars = h;
        MainModel::attempt.levelResult->currentPlaythroughStars = n;
    }
    if (h < n) {
        MainModel::SaveLevelStar(n);
        // Reached only when the stored best was beaten; the piggy screen then opens instead of the
        // result and star popup below.
        if (MainModel::CanShowPiggy()) {
            GameController::OnPiggyOpen();
            return;
        }
    }
    GameController::OnLevelResultOpen();
    GameController::StarPopup(n);
}

}  // namespace hexpop
