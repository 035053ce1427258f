// Scene objects: lifecycle order, activation, destruction at the end of the frame, Instantiate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine_all.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

// The handlers of all components in these tests append here, so its order is the order in which
// the engine called them. It outlives each test, which is why the fixture clears it.
std::vector<std::string> g_calls;

class Probe : public Cloneable<Probe> {
  public:
    // Read when a handler runs. A tag set after AddComponent on an active object comes too late
    // for Awake and OnEnable, which have already been logged as "p".
    std::string tag = "p";
    GameObject* partner = nullptr;  // a reference Instantiate must redirect
    void RemapReferences(const CloneMap& map) override { map.Remap(partner); }

  protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

using Calls = std::vector<std::string>;

}  // namespace

class LifecycleTest : public testing_support::EngineTest {
  protected:
    LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, CallsAwakeEnableStartUpdateDisableDestroyInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // On an active object both calls happen inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(g_calls, (Calls{"p.Awake", "p.OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(g_calls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
    g_calls.clear();
    Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    RunFrames(1);
    // A marked object still gets the Update of its last frame; OnDisable and OnDestroy follow when
    // that frame ends.
    EXPECT_EQ(g_calls, (Calls{"p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(engine_->objectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>();
    RunFrames(1);
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    // The child wakes inside the parent's SetActive call, without a frame being run.
    EXPECT_EQ(g_calls, (Calls{"p.Awake", "p.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "p.OnDisable");
    // The child's own flag stays set while its parent is inactive; only the state derived from the
    // hierarchy changes.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesButNotItsObject) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    RunFrames(1);
    g_calls.clear();
    p->set_enabled(false);
    RunFrames(2);
    EXPECT_EQ(g_calls, (Calls{"p.OnDisable"}));
    p->set_enabled(true);
    RunFrames(1);
    // Start does not come a second time: it belongs to a component's first frame, not to each
    // enabling.
    EXPECT_EQ(g_calls, (Calls{"p.OnDisable", "p.OnEnable", "p.Update"}));
}

namespace {
/// Enables another component from its Update, once.
class Waker : public Cloneable<Waker> {
  public:
    Component* target = nullptr;

  protected:
    void Update() override {
        g_calls.push_back("waker.Update");
        // Clearing the target keeps later frames from enabling it again.
        if (target) target->set_enabled(true), target = nullptr;
    }
};
}  // namespace

TEST_F(LifecycleTest, UpdatesKeepCreationOrderWhateverOrderComponentsAreEnabledIn) {
    Probe* probes[3];
    for (int i = 0; i < 3; ++i) {
        probes[i] = GameObject::Create("o")->AddComponent<Probe>();
        probes[i]->tag = std::string(1, static_cast<char>('a' + i));
    }
    auto* waker = GameObject::Create("w")->AddComponent<Waker>();
    RunFrames(1);
    probes[0]->set_enabled(false);
    probes[2]->set_enabled(false);
    // Off and on again: a list that appended whatever was enabled would now put c behind the
    // waker. The expected order still has c before it.
    probes[2]->set_enabled(true);
    g_calls.clear();
    RunFrames(1);
    EXPECT_EQ(g_calls, (Calls{"b.Update", "c.Update", "waker.Update"}));

    // Enabled from a later component's Update: the list shifts under the pass, nobody runs twice,
    // and the earlier one takes its creation-order place from the next frame.
    waker->target = probes[0];
    g_calls.clear();
    RunFrames(2);
    // In the first frame the pass is already at the waker when a is enabled, so a gets OnEnable
    // but no Update. In the second frame a comes first, as the oldest of the four.
    EXPECT_EQ(g_calls, (Calls{"b.Update", "c.Update", "waker.Update", "a.OnEnable", "a.Update", "b.Update",
                              "c.Update", "waker.Update"}));
}

TEST_F(LifecycleTest, InstantiateCopiesTheSubtreeAndWakesItWhole) {
    GameObject* tmpl = GameObject::CreateTemplate("bubble");
    GameObject* child = GameObject::Create("text-value", &tmpl->transform());
    child->transform().set_localPosition({0, 0.5f, 0});
    auto* probe = tmpl->AddComponent<Probe>();
    probe->tag = "t";
    probe->partner = child;
    RunFrames(1);
    EXPECT_TRUE(g_calls.empty()) << "templates never wake";

    GameObject* holder = GameObject::Create("holder");
    holder->transform().set_position({3, 4, 0});
    GameObject* copy = Instantiate(*tmpl, &holder->transform());
    // The tag reads "t" even in Awake, so the fields are copied before the clone wakes.
    EXPECT_EQ(g_calls, (Calls{"t.Awake", "t.OnEnable"}));
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    // Without the remapping in Probe::RemapReferences the copy's partner would still be the
    // template's own child.
    EXPECT_EQ(copied->partner, copy->FindChild("text-value"))
        << "references into the subtree follow the copy";
    // The holder's (3, 4, 0) plus the child's local (0, 0.5, 0), with the copy itself sitting at
    // the holder's origin.
    EXPECT_EQ(copy->FindChild("text-value")->transform().position(), (Vec3{3, 4.5f, 0}));
    // The path works because a copy keeps the template's name without a suffix.
    EXPECT_EQ(holder->transform().Find("bubble/text-value"), &copied->partner->transform());
}

TEST_F(LifecycleTest, DelayedDestroyHappensAfterItsTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // Stops a little short of the half second, and the next run ends a little past it, so that the
    // length of a frame cannot decide the result.
    RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOthersAndRefsGoNull) {
    struct Chain : Cloneable<Chain> {
        GameObject* next = nullptr;
        void OnDestroy() override {
            if (next) Destroy(next);
        }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Chain>()->next = b;
    Ref<GameObject> rb(b);
    Destroy(a);
    // A single frame must remove both: b is marked only while a is being destroyed, yet it goes in
    // the same pass.
    RunFrames(1);
    EXPECT_FALSE(rb);
    EXPECT_EQ(engine_->objectCount(), 0u);
}

TEST_F(LifecycleTest, FindsChildrenByNameAndPath) {
    GameObject* root = GameObject::Create("content");
    GameObject* icon = GameObject::Create("icon", &root->transform());
    GameObject* noti = GameObject::Create("noti-moves", &icon->transform());
    GameObject* text = GameObject::Create("text", &noti->transform());
    EXPECT_EQ(root->FindChild("icon/noti-moves/text"), text);
    EXPECT_EQ(root->FindChild("icon"), icon);
    EXPECT_EQ(root->FindChild("icon/missing"), nullptr);
    // GameObject::Find starts its path with the root's own name, whereas FindChild takes a path
    // below the object it is called on.
    EXPECT_EQ(GameObject::Find("content/icon/noti-moves"), noti);
}

namespace {
/// On destroy, records whether the objects tagged "doomed" and its partner can still be found.
class Witness : public Cloneable<Witness> {
  public:
    // A Ref turns null when its object is destroyed; a raw pointer would dangle and could not be
    // tested.
    Ref<GameObject> partnerRef;
    // Points at a vector owned by the test. It has to be set before the object is destroyed, since
    // OnDestroy writes through it unchecked.
    std::vector<bool>* seen = nullptr;

  protected:
    void OnDestroy() override {
        seen->push_back(GameObject::FindWithTag("doomed") != nullptr);
        seen->push_back(static_cast<bool>(partnerRef));
        Destroy(GameObject::Create("made-while-destroying"));  // joins the same pass
    }
};
}  // namespace

// The end-of-frame pass sweeps the engine's lists once; every object it destroyed is gone to the
// game at once, for the OnDestroy handlers later in the pass too.
TEST_F(LifecycleTest, ObjectsDestroyedInOnePassAreGoneForTheHandlersAfterThem) {
    std::vector<bool> seen;
    GameObject* first = GameObject::Create("first");
    first->set_tag("doomed");
    first->AddComponent<Probe>()->tag = "first";
    GameObject* second = GameObject::Create("second");
    auto* w = second->AddComponent<Witness>();
    w->partnerRef = first;
    w->seen = &seen;
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Probe>()->tag = "keeper";
    Probe* dropped = keeper->AddComponent<Probe>();
    dropped->tag = "dropped";
    RunFrames(1);
    // The order matters: the first object must already be gone when the second one's OnDestroy
    // looks for it.
    Destroy(first);
    Destroy(second);
    Destroy(dropped);  // a component alone, in the same frame
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, false})) << "the first is neither found by tag nor alive";
    ASSERT_EQ(engine_->objectCount(), 1u) << "the one made while destroying went in the same pass";
    EXPECT_EQ(engine_->objects().front().get(), keeper);
    g_calls.clear();
    RunFrames(1);
    // The keeper had two probes. The dropped one no longer updates, while its object and the other
    // probe carry on.
    EXPECT_EQ(g_calls, (Calls{"keeper.Update"})) << "only the one left is updated";
}
