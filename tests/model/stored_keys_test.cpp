// The stored-key table: every row written and read back gives the values again, and an empty store
// gives the defaults (the struct members' initializers), bar the two rows that keep what they hold.

#include "model/stored_keys.h"

#include <gtest/gtest.h>

#include "tests/model/model_fixture.h"

using hexpop::PlayerProgress;
using hexpop::RemoteValues;
using namespace hexpop::StoredKeys;

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// A state whose every row holds a value unlike its default and unlike the other rows'.
template <typename State>
State Unusual() {
    State s;
    int n = 100;
    for (const Row<State>& row : Rows<State>()) {
        n += 10;
        std::visit(Overloaded{
                       [&](int State::*f) { s.*f = n; },
                       [&](bool State::*f) { s.*f = !(s.*f); },
                       [&](std::vector<int> State::*f) {
                           s.*f = {n, 0, -n};
                       },
                       [&](std::vector<bool> State::*f) {
                           s.*f = {true, false, true};
                       },
                       [&](std::string State::*f) { s.*f = "text " + std::to_string(n); },
                       [&](const QuestTriple<State>& q) {
                           s.*q.type = n;
                           s.*q.stage = n + 1;
                           s.*q.count = n + 2;
                       },
                       [&](const BoosterCharges<State>& c) { (s.*c.pool)[c.booster] = n; },
                   },
                   row.field);
    }
    return s;
}

template <typename State>
void SaveEveryRow(const State& s) {
    for (const Row<State>& row : Rows<State>()) Save(row, s);
}

class StoredKeysTest : public model_testing::ModelTest {};

}  // namespace

TEST_F(StoredKeysTest, EveryRowSavedLoadsBackIntoAFreshState) {
    const PlayerProgress player = Unusual<PlayerProgress>();
    ASSERT_NE(player, PlayerProgress{});
    SaveEveryRow(player);
    PlayerProgress loadedPlayer;
    LoadAll(loadedPlayer);
    EXPECT_EQ(loadedPlayer, player);

    const RemoteValues remote = Unusual<RemoteValues>();
    ASSERT_NE(remote, RemoteValues{});
    SaveEveryRow(remote);
    RemoteValues loadedRemote;
    LoadAll(loadedRemote);
    EXPECT_EQ(loadedRemote, remote);
}

TEST_F(StoredKeysTest, AnEmptyStoreLoadsTheDefaults) {
    model_testing::LogCapture log;
    PlayerProgress player = Unusual<PlayerProgress>();
    LoadAll(player);
    // The quest triple is read only from three pieces, the challenge set only into an empty list.
    PlayerProgress expected;
    const PlayerProgress unusual = Unusual<PlayerProgress>();
    expected.playerQuestType = unusual.playerQuestType;
    expected.playerQuestProgress = unusual.playerQuestProgress;
    expected.playerQuestObjectiveProgress = unusual.playerQuestObjectiveProgress;
    expected.challengeLevels = unusual.challengeLevels;
    EXPECT_EQ(player, expected);

    RemoteValues remote = Unusual<RemoteValues>();
    LoadAll(remote);
    EXPECT_EQ(remote, RemoteValues{});
    EXPECT_TRUE(log.lines.empty()) << "an absent key is no fault";
}
