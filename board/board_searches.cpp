// The board searches of MainModel: neighbour arithmetic, colour clusters, the remaining-colour
// list and level texts.

#include <algorithm>
#include <vector>

#include "board/ball_object.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"

namespace hexpop {

namespace {

/// Walks b's neighbours: unprocessed bubbles go to the pending queue, marked processed;
/// phased-out ghosts are marked and skipped by colour searches.
void Spread(BallObject& b, bool matchColor, std::deque<BallObject*>& pending) {
    for (const TilePtr& tile : b.GetNeighborList()) {
        BallObject* n = tile ? tile->GetBallObj() : nullptr;
        if (!n) continue;
        // Marked but not queued: a colour search neither collects a phased-out ghost here nor
        // spreads through it.
        if (matchColor && n->IsPhasedOutGhost()) {
            n->m_processed = true;
            continue;
        }
        if (n->m_processed) continue;
        pending.push_back(n);
        // Marking on entry to the queue, not on removal, keeps a bubble with several queued
        // neighbours from being queued twice.
        n->m_processed = true;
    }
}

}  // namespace

// Breadth-first search from obj, through matching colours or, without matchColor, through every
// connected bubble. With reset false, bubbles already marked processed are not queued again. An
// obj that is no bubble gives an empty result before any reset. forceFall reports that soap was
// collected.
std::deque<engine::GameObject*> MainModel::FindCluster(engine::GameObject* obj, bool matchColor, bool reset,
                                                       bool skip, bool& forceFall) {
    forceFall = false;
    std::deque<engine::GameObject*> result;
    BallObject* s = BallObject::Of(obj);
    if (!s) return result;
    if (reset) GameController::ResetGridProperties();

    std::deque<BallObject*> pending{s};
    s->m_processed = true;
    const engine::Color target = s->color;
    // Objects added by the soap rule; only these can reach the result twice.
    std::vector<engine::GameObject*> soapAdded;
    auto inSoapAdded = [&](engine::GameObject* g) {
        return std::find(soapAdded.begin(), soapAdded.end(), g) != soapAdded.end();
    };

    // Only soap directly beside the start bubble acts. It brings in its neighbours whatever their
    // colour, but a second soap among them is merely collected and does not pass the effect on.
    if (matchColor) {
        std::vector<BallObject*> soaps;
        for (const TilePtr& tile : s->GetNeighborList()) {
            BallObject* n = tile ? tile->GetBallObj() : nullptr;
            if (!n || n->m_removed || !n->m_isBubbleSoap) continue;
            if (inSoapAdded(&n->gameObject())) continue;
            n->m_processed = true;
            result.push_back(&n->gameObject());
            soapAdded.push_back(&n->gameObject());
            soaps.push_back(n);
            forceFall = true;
        }
        for (BallObject* soap : soaps)
            for (const TilePtr& tile : soap->GetNeighborList()) {
                BallObject* n = tile ? tile->GetBallObj() : nullptr;
                if (!n || n->m_removed || inSoapAdded(&n->gameObject())) continue;
                // Not marked processed yet, so the search below can still reach a matching bubble
                // here and spread onward from it.
                result.push_back(&n->gameObject());
                soapAdded.push_back(&n->gameObject());
            }
    }

    while (!pending.empty()) {
        BallObject* b = pending.front();
        pending.pop_front();
        engine::GameObject* g = &b->gameObject();
        if (skip && b->m_removed) continue;
        // A rejected bubble keeps its mark, so a later search without reset will not queue it
        // either.
        if (matchColor && !b->MatchesColor(target)) continue;
        // The start bubble is itself a neighbour of the soap, so it is usually in the result
        // already; it still has to spread.
        if (!inSoapAdded(g)) result.push_back(g);
        Spread(*b, matchColor, pending);
    }
    if (soapAdded.empty()) return result;  // every member was marked on the way
    // Catches up on the marks left out for the soap's neighbours, so every bubble in the result
    // ends up processed.
    for (engine::GameObject* g : result)
        if (BallObject* b = BallObject::Of(g)) b->m_processed = true;
    return result;
}

// Searches from the ghost's position but with the bullet's colour, and returns the bullet in place
// of the ghost. If either object is no bubble, the result is empty and nothing is reset.
std::deque<engine::GameObject*> MainModel::FindClusterForGhost(engine::GameObject* ghostObj,
                                                               engine::GameObject* bulletObj, bool matchColor,
                                                               bool reset, bool skip) {
    std::deque<engine::GameObject*> result;
    BallObject* ghost = BallObject::Of(ghostObj);
    BallObject* bullet = BallObject::Of(bulletObj);
    if (!ghost || !bullet) return result;
    if (reset) GameController::ResetGridProperties();
    std::deque<BallObject*> pending{ghost};
    ghost->m_processed = true;
    const engine::Color target = bullet->color;
    // A phased-out ghost is accepted as the start whatever its colour. The exemption ends after
    // that first bubble, so its neighbours must match the bullet as usual. It does not override
    // skip: a removed ghost still yields an empty cluster.
    bool force = ghost->IsPhasedOutGhost();
    while (!pending.empty()) {
        BallObject* b = pending.front();
        pending.pop_front();
        engine::GameObject* g = &b->gameObject();
        const bool accepted = (!skip || !b->m_removed) && (force || !matchColor || b->MatchesColor(target));
        if (!accepted) continue;
        // The bullet takes the ghost's place in the cluster.
        result.push_back(g == ghostObj ? bulletObj : g);
        Spread(*b, matchColor, pending);
        force = false;
    }
    return result;
}

// Keeps each colour once, in the order first reported.
void MainModel::UpdateRemainPoolColor(int color) {
    if (std::find(attempt.remainPoolColor.begin(), attempt.remainPoolColor.end(), color) ==
        attempt.remainPoolColor.end())
        attempt.remainPoolColor.push_back(color);
}

// The level is a name, not a number: "12" loads "Levels/level-12".
engine::Resources::TextLoad MainModel::GetLevelTextAssests(const std::string& level) {
    return engine::Resources::LoadTextChecked("Levels/level-" + level);
}

}  // namespace hexpop
