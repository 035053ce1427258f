// The art cache: clips know their length before any sample exists, an entry read back equals the
// one made, and a damaged, foreign or unwritable cache only costs making the art again.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "art/art_cache.h"
#include "art/sound_recipes.h"
#include "art/synth.h"
#include "platform/engine/log.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

/// Uses `folder` as the art cache for the test's length and collects the cache's log lines.
class CacheFolder {
  public:
    // The sink and the cache folder are global state, so one CacheFolder at a time can be in use.
    // The sink captures this, which ties it to the object's lifetime. Other log lines are dropped,
    // so the tests can count warnings exactly.
    explicit CacheFolder(const fs::path& folder) {
        art::cache::SetFolder(folder);
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) {
            if (line.starts_with("art cache")) warnings.emplace_back(line);
        });
    }
    // Takes the sink off before the vector it writes to is destroyed, and sets an empty folder,
    // which means no cache, so that the next test does not inherit this one. The tests declare the
    // TempDir first, so this runs while it still exists.
    ~CacheFolder() {
        engine::Debug::SetSink(nullptr);
        art::cache::SetFolder({});
    }
    std::vector<std::string> warnings;
};

// The view of a literal leaves out its closing zero, so "payload" becomes seven bytes.
std::vector<std::byte> Bytes(std::string_view text) {
    auto b = std::as_bytes(std::span(text.data(), text.size()));
    return {b.begin(), b.end()};
}

/// Reads entry kind/key for `recipe` into a string, or "<miss>".
std::string Read(std::string_view key, std::uint64_t recipe) {
    std::vector<std::byte> meta;
    std::string payload;
    // Load tells the callback how many bytes the payload has and writes them where the returned
    // pointer leads. The string must therefore be resized before its data() is taken, and not
    // touched again until Load returns.
    if (!art::cache::Load("test", key, recipe, meta, [&](std::size_t n) -> void* {
            payload.resize(n);
            return payload.data();
        }))
        return "<miss>";
    // The bar keeps the two parts apart: meta "m" with "payload" reads as "m|payload", and an
    // entry without meta as "|new". A hit is thus never an empty string, even when both parts are
    // empty.
    return std::string(reinterpret_cast<const char*>(meta.data()), meta.size()) + "|" + payload;
}

TEST(ArtCache, AnEntryReadsBackForItsOwnRecipeOnly) {
    TempDir dir;
    CacheFolder cache(dir.path() / "hexpop");
    // Neither an absent entry nor one of another recipe is damage: the last check of this test
    // wants no log line for either.
    EXPECT_EQ(Read("pop", 7), "<miss>");
    art::cache::Store("test", "pop", 7, Bytes("m"), Bytes("payload"));
    EXPECT_EQ(Read("pop", 7), "m|payload");
    EXPECT_EQ(Read("pop", 8), "<miss>") << "another recipe's entry is stale, not used";
    // The entry's file is named by kind and key alone (test/pop.bin in the next test), so recipe 8
    // is stored over recipe 7.
    art::cache::Store("test", "pop", 8, {}, Bytes("new"));
    EXPECT_EQ(Read("pop", 8), "|new");
    EXPECT_TRUE(cache.warnings.empty());
}

TEST(ArtCache, ADamagedEntryIsLoggedAndMadeAgain) {
    TempDir dir;
    CacheFolder cache(dir.path());
    const fs::path file = dir.path() / "test" / "pop.bin";
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 3); }},
        {"a flipped byte",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Opening for both reading and writing keeps the old content. The byte before the
             // last is overwritten, so the length stays right and only the content can give the
             // damage away.
             io.seekp(-2, std::ios::end);
             io.put('X');
         }},
        {"not an entry",
         [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "garbage garbage garbage"; }},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // One cache serves all the cases, so earlier lines must go for the count of one below to
        // belong to this damage.
        cache.warnings.clear();
        // Each case begins by storing a good entry over what the case before left behind.
        art::cache::Store("test", "pop", 1, {}, Bytes("payload"));
        d.apply(file);
        EXPECT_EQ(Read("pop", 1), "<miss>");
        ASSERT_EQ(cache.warnings.size(), 1u);
        EXPECT_NE(cache.warnings[0].find("damaged"), std::string::npos) << cache.warnings[0];
        // Storing has to work over the damaged file as it lies there; nothing deletes it first.
        art::cache::Store("test", "pop", 1, {}, Bytes("payload"));
        EXPECT_EQ(Read("pop", 1), "|payload") << "made again";
    }
}

TEST(ArtCache, AnUnwritableFolderRunsWithoutACache) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    TempDir dir;
    fs::create_directories(dir.path() / "locked");
    ::chmod((dir.path() / "locked").c_str(), 0500);
    // The folder hexpop does not exist yet. Mode 0500 lets its parent be entered and read but not
    // written, so creating it must fail.
    CacheFolder cache(dir.path() / "locked" / "hexpop");
    art::cache::Store("test", "pop", 1, {}, Bytes("payload"));
    EXPECT_EQ(Read("pop", 1), "<miss>");
    // The failed store and the read after it make one line between them, not one each.
    ASSERT_EQ(cache.warnings.size(), 1u);
    EXPECT_NE(cache.warnings[0].find("running without a cache"), std::string::npos);
    art::cache::Store("test", "pop", 1, {}, Bytes("payload"));
    EXPECT_EQ(cache.warnings.size(), 1u) << "said once";
    ::chmod((dir.path() / "locked").c_str(), 0700);
}

TEST(ArtCache, AFileInTheWayOfTheFolderRunsWithoutACache) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so a plain file already holds the
    // name when the cache is pointed at it.
    std::ofstream(dir.path() / "hexpop") << "a file";
    CacheFolder cache(dir.path() / "hexpop");
    art::cache::Store("test", "pop", 1, {}, Bytes("payload"));
    EXPECT_EQ(Read("pop", 1), "<miss>");
    ASSERT_EQ(cache.warnings.size(), 1u);
    EXPECT_NE(cache.warnings[0].find("running without a cache"), std::string::npos);
}

TEST(ArtCache, ASpriteReadBackEqualsTheSpriteDrawn) {
    TempDir dir;
    CacheFolder cache(dir.path());
    int drawn = 0;
    auto draw = [&] {
        ++drawn;
        auto t = std::make_shared<engine::Texture>(3, 2, "dot");
        // Neighbouring bytes differ by 7, so pixels read back shifted by a byte would not compare
        // equal.
        for (std::size_t i = 0; i < t->rgba.size(); ++i) t->rgba[i] = static_cast<std::uint8_t>(i * 7);
        return t;
    };
    auto first = art::cache::Texture("dot", 0, draw);
    auto second = art::cache::Texture("dot", 0, draw);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(second->width, 3);
    EXPECT_EQ(second->height, 2);
    EXPECT_EQ(second->name, "dot");
    EXPECT_EQ(second->rgba, first->rgba);
    EXPECT_NE(second->id, first->id) << "each texture its own, for the backends' caches";
    // The same name with recipe 1 must not be answered from the entry stored for recipe 0.
    art::cache::Texture("dot", 1, draw);
    EXPECT_EQ(drawn, 2) << "another recipe draws again";
}

// A clip's length comes from a dry run of its recipe; its samples only from a device asking.
TEST(ArtCache, ClipsAreMadeOnlyWhenPlayedAndReadBackTheSame) {
    TempDir dir;
    CacheFolder cache(dir.path());
    struct Case {
        const char* name;
        art::sound::Recipe recipe;
    };
    int effectRuns = 0;
    const art::sound::Recipe effect = art::sound::EffectRecipes().front().second;
    // The comma operator counts the call and then returns the recipe's own result, so the counter
    // does not alter the sound.
    for (const Case& c : {Case{"effect", [&] { return ++effectRuns, effect(); }},
                          Case{"music_ingame", art::sound::IngameMusic}}) {
        SCOPED_TRACE(c.name);
        auto clip = art::sound::OnDemand(c.name, c.recipe);
        // Made before the first clip is played, when no samples are stored yet, so it has to look
        // for the entry when it is asked to play and not when it is created.
        auto secondRun = art::sound::OnDemand(c.name, c.recipe);  // as the next process would make it
        EXPECT_TRUE(clip->samples.empty()) << "nothing synthesized before a device plays it";
        const std::size_t frames = clip->frameCount();
        EXPECT_GT(frames, 0u);
        const std::vector<float> made = clip->Samples();
        // One float per frame: the clips are mono.
        EXPECT_EQ(made.size(), frames) << "the dry run's length is the rendered one";
        // Compared exactly, so length() has to agree with this very division, not with a rounded
        // duration.
        EXPECT_EQ(clip->length(), static_cast<float>(frames) / 44100.f);
        EXPECT_TRUE(fs::exists(dir.path() / "clips" / (std::string(c.name) + ".bin")));
        EXPECT_EQ(secondRun->Samples(), made);
    }
    EXPECT_EQ(effectRuns, 3) << "two dry runs and one synthesis: the second clip read the cache";
    EXPECT_TRUE(cache.warnings.empty());
}

/// Reads a streamed clip whole, in pieces of an odd size, as a device would.
std::vector<float> ReadInPieces(engine::ClipReader& reader, std::size_t frames) {
    // The buffer is five frames longer than the clip, so a reader that runs past the end gives a
    // longer result. With 1000 frames the requests are 333, 333, 333 and 6; the last yields 1, the
    // next yields 0 and ends the loop, and 1000 samples remain.
    std::vector<float> out(frames + 5, -9.f);
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t n =
            reader.Read(at, std::span(out).subspan(at, std::min<std::size_t>(333, out.size() - at)));
        if (n == 0) break;
        at += n;
    }
    // Cuts off the -9 filler that no read has reached.
    out.resize(at);
    return out;
}

// The music is played from its cache entry in pieces; with no cache it is held once, as 16-bit.
TEST(ArtCache, AStreamedClipReadsAsTheClipRendered) {
    TempDir dir;
    CacheFolder cache(dir.path());
    int runs = 0;
    const art::sound::Recipe effect = art::sound::EffectRecipes().front().second;
    const art::sound::Recipe counted = [&] { return ++runs, effect(); };
    // Rendered under another name, so that it leaves no entry that the streamed clip could find;
    // the first play below must synthesize.
    const std::vector<float> made = art::sound::OnDemand("held", effect)->Samples();
    auto clip = art::sound::OnDemand("streamed", counted, art::sound::Playback::Streamed);
    ASSERT_TRUE(clip->openStream);
    // Forgets the dry run that measured the length, so the counts below are syntheses alone.
    runs = 0;
    {
        SCOPED_TRACE("first play: synthesized once, stored, then read from the file");
        auto reader = clip->openStream();
        ASSERT_TRUE(reader);
        EXPECT_EQ(ReadInPieces(*reader, clip->frames), made) << "exactly the samples, and no more";
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(clip->samples.empty()) << "the clip holds none of them";
    }
    {
        SCOPED_TRACE("a later play, a second voice at once: the file, no synthesis");
        auto a = clip->openStream(), b = clip->openStream();
        // The second voice is read to its end before the first begins, so neither may depend on
        // how far the other has got.
        EXPECT_EQ(ReadInPieces(*b, clip->frames), made);
        EXPECT_EQ(ReadInPieces(*a, clip->frames), made);
        EXPECT_EQ(runs, 1);
    }
    {
        SCOPED_TRACE("a damaged entry: logged, made again");
        const fs::path file = dir.path() / "clips" / "streamed.bin";
        std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(-6, std::ios::end);
        io.put('X');
        // Closing writes the changed byte out; without it openStream could still find the entry
        // whole.
        io.close();
        auto reader = clip->openStream();
        ASSERT_TRUE(reader);
        // The samples must be right although the entry was not, so the damage has to be found
        // before any of it is handed out.
        EXPECT_EQ(ReadInPieces(*reader, clip->frames), made);
        EXPECT_EQ(runs, 2);
        ASSERT_EQ(cache.warnings.size(), 1u);
        EXPECT_NE(cache.warnings[0].find("checksum"), std::string::npos) << cache.warnings[0];
    }
    {
        SCOPED_TRACE("no cache: held once as 16-bit, the same within its quantisation");
        // Turns the cache off in the middle of the test; the CacheFolder still collects the log
        // and clears the folder once more at its end.
        art::cache::SetFolder({});
        auto uncached = art::sound::OnDemand("streamed", counted, art::sound::Playback::Streamed);
        runs = 0;  // its dry run
        // Both voices are open before either is read, so the samples made for the first must be
        // kept and shared with the second.
        auto a = uncached->openStream(), b = uncached->openStream();
        EXPECT_EQ(runs, 1) << "synthesized once for both voices";
        const std::vector<float> got = ReadInPieces(*a, uncached->frames);
        ASSERT_EQ(got.size(), made.size());
        // Rounding to 16 bits is off by at most half a step, 0.5 / 32767 or about 0.000015; the
        // 1e-7 leaves room for float rounding.
        for (std::size_t i = 0; i < made.size(); ++i) ASSERT_NEAR(got[i], made[i], 0.5f / 32767 + 1e-7f) << i;
        EXPECT_EQ(ReadInPieces(*b, uncached->frames), got);
    }
}

// The echo works in place; it must equal the plain one that reads a copy of the dry signal.
TEST(ArtSynth, EchoInPlaceEqualsEchoFromACopy) {
    for (bool wrap : {false, true}) {
        for (float delay : {0.001f, 0.004f, 0.02f}) {
            SCOPED_TRACE(std::to_string(wrap) + " " + std::to_string(delay));
            art::synth::Buffer b(0.01f, wrap);  // 441 samples: the longest delay wraps more than once
            // Each seventh sample is flipped and halved, which roughens the sine so that an echo
            // landing one sample off would show.
            for (std::size_t i = 0; i < b.size(); ++i)
                b.samples()[i] = std::sin(0.05f * i) * (i % 7 ? 1.f : -0.5f);
            std::vector<float> want = b.samples();
            // The echoes are taken from this untouched copy. Reading them from want would echo the
            // echoes already added.
            const std::vector<float> dry = want;
            const long d = std::lround(delay * art::synth::kRate), n = static_cast<long>(want.size());
            float g = 0.4f;
            for (int r = 1; r <= 3; ++r, g *= 0.4f)
                for (long i = 0; i < n; ++i) {
                    // A delay of 0.02 s is 882 samples, twice the buffer. With wrap, each repeat
                    // lands back on its own sample (882 % 441 = 0); without it, all of them fall
                    // past the end and the signal stays dry.
                    long j = i + d * r;
                    if (wrap) j %= n;
                    if (j < n) want[static_cast<std::size_t>(j)] += dry[static_cast<std::size_t>(i)] * g;
                }
            b.Echo(delay, 0.4f, 3);
            // No tolerance: float sums depend on their order, so Echo must round just as this loop
            // does, with gains 0.4, 0.16 and 0.064.
            EXPECT_EQ(b.samples(), want);
        }
    }
}

}  // namespace
