// Sequences: where items land on the timeline, callback order, loops and ease on the timeline,
// and what killing, completing and rewinding do to the children. One headless frame is 1/60 s.

#include "tests/platform/engine/tween_fixture.h"

using namespace engine;

TEST_F(TweenTest, SequenceItemsRunAtTheirTimelinePositions) {
    TweenRef seq = DOTween::Sequence();
    // Times on the timeline: a runs 0 to 0.5 and b joins it at 0; the interval moves the end to
    // 0.75, where cb1 and c are placed. Insert puts d at 0, but its own delay holds its start
    // until 0.2. The sequence ends at 0.75 + 0.5 = 1.25.
    seq.Append(DOMoveX(t(), 1, 0.5f).OnStart(Note("a start")).OnComplete(Note("a done")))
        .Join(DOScale(t(), 2, 0.25f).OnComplete(Note("b done")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("cb1"))
        .InsertCallback(0.1f, Note("cb0"))
        .Append(DOMoveY(t(), 1, 0.5f).OnStart(Note("c start")))
        .Insert(0, DOLocalRotate(t(), 30, 0.1f).SetDelay(0.2f).OnStart(Note("d start")))
        .OnComplete(Note("seq done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    RunSeconds(1.5f);
    // The stamps are seconds times 60, so 0.75 s is frame 45. An item at time 0 reports frame 1,
    // the first frame that updates it. At equal times the item added first comes first, so cb1
    // precedes c.
    EXPECT_EQ(events, (std::vector<std::string>{"a start@1", "cb0@6", "d start@12", "b done@15", "a done@30",
                                                "cb1@45", "c start@45", "seq done@75"}));
    EXPECT_EQ(t().position(), Vec3(1, 1, 0));
    EXPECT_EQ(t().localRotation(), 30);
}

TEST_F(TweenTest, PrependShiftsWhatIsThereAndJoinFollowsTheLastPlacedTween) {
    TweenRef seq = DOTween::Sequence();
    // Prepend moves x to 0.25 and puts y at 0. Join then aligns with y, the tween placed last, and
    // not with x at the end of the timeline. PrependInterval shifts all three by another 0.25, so
    // y and its partner start at 0.25 and x at 0.5, ending at 1.
    seq.Append(Value(1, 0.5f).OnStart(Note("x")))
        .Prepend(DOScale(t(), 2, 0.25f).OnStart(Note("y")))
        .Join(DOMoveX(t(), 3, 0.5f).OnStart(Note("joined y")))
        .PrependInterval(0.25f)
        .InsertCallback(0.25f, Note("second at 0.25"))
        .InsertCallback(0.2f, Note("first"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    RunSeconds(1);
    // The callback for 0.2 was inserted last yet fires first, because time decides before
    // insertion order. At 0.25 the callback follows the two tweens that were already there.
    EXPECT_EQ(events,
              (std::vector<std::string>{"first@12", "y@15", "joined y@15", "second at 0.25@15", "x@30"}));
}

TEST_F(TweenTest, SequencedTweensTakeTheirStartValuesWhenReached) {
    TweenRef seq = DOTween::Sequence();
    // The second move is relative to where the first one leaves the object: 5 + 10 = 15. Reading
    // its start when the sequence is built would give 0 + 10 = 10 instead.
    seq.Append(DOMoveX(t(), 5, 0.5f)).Append(DOMoveX(t(), 10, 0.5f).SetRelative());
    RunSeconds(1);
    EXPECT_EQ(t().position().x, 15);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceLoopsAndEaseApplyToItsTimeline) {
    int restartCalls = 0, yoyoCalls = 0;
    float yoyo = 0;
    TweenRef restart = DOTween::Sequence();
    // The callback sits at the end of a 0.5 s timeline, so three restarting loops take 1.5 s and
    // pass it three times.
    restart.Append(Value(1, 0.5f)).AppendCallback([&] { ++restartCalls; }).SetLoops(3);
    TweenRef back = DOTween::Sequence();
    back.Append(DOTween::To([&] { return yoyo; }, [&](float x) { yoyo = x; }, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++yoyoCalls; })
        .SetLoops(2, LoopType::Yoyo);
    RunSeconds(0.75f);
    // At 0.75 s both sequences are 0.25 s into their second loop. The restarting one is half way
    // up and the yoyo one half way down, so both values read 0.5 and the final values below are
    // what tell them apart.
    EXPECT_NEAR(value, 0.5f, 1e-3f) << "second loop starts again from the start";
    EXPECT_NEAR(yoyo, 0.5f, 1e-3f) << "second loop plays backwards";
    RunSeconds(0.75f);
    EXPECT_EQ(restartCalls, 3);
    EXPECT_EQ(yoyoCalls, 1) << "callbacks fire when the timeline passes them forwards";
    EXPECT_EQ(value, 1);
    EXPECT_EQ(yoyo, 0);

    float eased = 0;
    TweenRef seq = DOTween::Sequence();
    seq.Append(DOTween::To([&] { return eased; }, [&](float x) { eased = x; }, 1, 1).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    RunSeconds(0.5f);
    // The ease bends the time of the whole timeline: half way through, InQuad puts the playhead at
    // 0.5² = 0.25 s, and the linear child shows that position directly.
    EXPECT_NEAR(eased, 0.25f, 1e-2f);
}

TEST_F(TweenTest, SequencesNestAndEndlessChildrenPlayOnce) {
    TweenRef inner = DOTween::Sequence();
    inner.AppendInterval(0.25f).AppendCallback(Note("inner"));
    TweenRef outer = DOTween::Sequence();
    // An endless child would leave the timeline without an end, so it counts as a single 0.5 s
    // loop. The nested sequence then starts at 0.5 and its callback falls at 0.5 + 0.25 = 0.75 s,
    // frame 45, just ahead of the outer one.
    outer.Append(Value(1, 0.5f).SetLoops(-1)).Append(inner).AppendCallback(Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
    RunSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"inner@45", "outer@45"}));
    // The nested sequence ends together with the outer one that owns it.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, KillingASequenceKillsItsChildren) {
    TweenRef child = Value(1, 1).OnComplete(Note("child done")).OnKill(Note("child killed"));
    TweenRef seq = DOTween::Sequence();
    seq.Append(child).AppendCallback(Note("late"));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1) << "a child is no longer a tween of its own";
    RunSeconds(0.5f);
    // Kill does not complete: the child's OnKill runs, its OnComplete and the later callback do
    // not, and the value stays where half a second left it.
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    RunSeconds(1);
    EXPECT_EQ(events, std::vector<std::string>{"child killed@30"});
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, ACallbackKillingItsSequenceStopsItAtOnce) {
    TweenRef seq = DOTween::Sequence();
    // All three items share the time 0.25, so the kill happens in the middle of the update that
    // would also run the other two. The update has to notice it before going on to the next item.
    // The lambda holds seq by reference, so seq must outlive the run.
    seq.InsertCallback(0.25f, [&] { seq.Kill(); })
        .InsertCallback(0.25f, Note("same time, after the kill"))
        .Insert(0.25f, Value(1, 0.5f));
    RunSeconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ADestroyedChildTargetDropsOutAndTheSequencePlaysOn) {
    auto* other = GameObject::Create("other");
    TweenRef seq = DOTween::Sequence();
    seq.Append(DOMoveX(other->transform(), 5, 0.5f).OnComplete(Note("never")))
        .Join(Value(1, 0.5f))
        .AppendCallback(Note("done"));
    RunSeconds(0.25f);
    // The move is lost half way, without its OnComplete, but its place on the timeline remains:
    // the joined tween still ends at 0.5 s and the last callback fires at frame 30.
    Destroy(other);
    RunSeconds(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"done@30"});
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, CompletingOrRewindingASequenceMovesEveryChild) {
    t().set_localScale({1, 1, 1});
    TweenRef seq = DOTween::Sequence();
    // Auto-kill is off because the test goes on using the sequence after completing it; a killed
    // one could not be asked whether it is complete.
    seq.Append(DOMoveX(t(), 4, 0.5f))
        .AppendCallback(Note("cb"))
        .Append(DOScale(t(), 3, 0.5f))
        .SetAutoKill(false)
        .OnComplete(Note("done"));
    RunSeconds(0.75f);
    // At this point the move has finished and the scale is half way. Rewind takes both back to
    // their start values and does not fire the callback it crosses on the way.
    seq.Rewind();
    EXPECT_EQ(t().position().x, 0);
    EXPECT_EQ(t().localScale(), Vec3(1, 1, 1));
    RunSeconds(0.5f);
    EXPECT_EQ(t().position().x, 0) << "paused after a rewind";
    seq.Complete();
    EXPECT_EQ(t().position().x, 4);
    EXPECT_EQ(t().localScale(), Vec3(3, 3, 3));
    // Complete runs the timeline forwards from 0 to its end within one call, so the callback fires
    // a second time, at frame 45 + 30 = 75, followed by OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"cb@30", "cb@75", "done@75"}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, SequencesRefuseItemsTheyCannotPlace) {
    // One frame is enough to make this tween started, and a sequence accepts fresh tweens alone.
    TweenRef started = Value(1, 1);
    RunFrames(1);
    TweenRef seq = DOTween::Sequence();
    TweenRef taken = Value(2, 1);
    // The first Append succeeds and gives the sequence its 1 s. The other two are refused: one
    // tween has already run, and a sequence cannot contain itself.
    seq.Append(taken).Append(started).Append(seq);
    TweenRef other = DOTween::Sequence();
    // A tween belongs to one sequence at a time, so the second sequence stays empty.
    other.Append(taken);
    EXPECT_FLOAT_EQ(seq.Duration(), 1) << "only the fresh tween joined";
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    RunFrames(1);
    seq.AppendInterval(5).Append(Value(3, 1));
    EXPECT_FLOAT_EQ(seq.Duration(), 1) << "a playing sequence is fixed";
    // Pausing or completing a child by itself would put it out of step with the timeline, so both
    // calls are ignored.
    taken.Pause();
    taken.Complete();
    EXPECT_TRUE(taken.IsPlaying()) << "a child follows its sequence";
    // Seven calls above are turned down, and at least five of them must leave a warning.
    EXPECT_GE(logLines.size(), 5u);
}
