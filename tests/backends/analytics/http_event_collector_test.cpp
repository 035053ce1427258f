// The HTTP collector against a collector started here on 127.0.0.1: batches by count and by
// time in the batch-capture format, a refused batch retried with nothing lost or doubled, a
// collector that never answers, events that outlive a restart, and the player's opt-out.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "backends/analytics/analytics_sinks.h"
#include "backends/analytics/http_event_collector.h"
#include "tests/support/support.h"

namespace {

using namespace engine::analytics;
using nlohmann::json;

/// A collector on a free port: answers POST /batch/ with the queued statuses, then 200.
class CollectorServer {
  public:
    // Each request uses up one queued status, so {500, 503} refuses the first two requests and
    // accepts those after them.
    explicit CollectorServer(std::deque<int> statuses = {}) : statuses_(std::move(statuses)) {
        server_.Post("/batch/", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads while the test reads the results, so the
            // statuses and both lists are touched only under this lock.
            std::lock_guard lock(mutex_);
            int status = 200;
            if (!statuses_.empty()) {
                status = statuses_.front();
                statuses_.pop_front();
            }
            // With exceptions turned off, a malformed body becomes a discarded JSON value instead
            // of throwing inside the handler. Sorting into accepted or refused depends on the
            // status alone.
            json body = json::parse(req.body, nullptr, false);
            (status == 200 ? accepted_ : refused_).push_back(body);
            res.status = status;
            res.set_content("{\"status\":1}", "application/json");
        });
        // Binding happens here, before the thread starts, so the port is known once the
        // constructor returns and url() can use it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CollectorServer() {
        // stop() makes listen_after_bind return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy made under the lock, so the caller can walk it while further requests arrive.
    std::vector<json> accepted() {
        std::lock_guard lock(mutex_);
        return accepted_;
    }
    std::size_t refused() {
        std::lock_guard lock(mutex_);
        return refused_.size();
    }
    /// The names of every accepted event, in the order received.
    std::vector<std::string> acceptedNames() {
        // Works on the copy from accepted() and takes no lock itself; the mutex is not recursive,
        // so holding it across that call would deadlock.
        std::vector<std::string> names;
        for (const json& batch : accepted())
            for (const json& e : batch["batch"]) names.push_back(e["event"]);
        return names;
    }

  private:
    httplib::Server server_;
    std::mutex mutex_;
    std::deque<int> statuses_;
    std::vector<json> accepted_, refused_;
    int port_ = 0;
    std::thread thread_;
};

/// Accepts connections (the kernel does) and never answers.
class SilentSocket {
  public:
    // The port is left at 0 so that the kernel picks a free one, and getsockname reads it back.
    // Nothing calls accept: a client can connect and send its request, then waits until its own
    // timeout.
    SilentSocket() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentSocket() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Each test gets its own fixture and so its own folder. Collectors built one after another within
// a test share the outbox in it, which is how a restart is played.
class HttpEventCollectorTest : public ::testing::Test {
  protected:
    // With the default batchSeconds of 0 events are due at once, and the 10 ms first retry keeps
    // refusal tests quick. Tests that need events to stay put raise one of the two.
    CollectorOptions Options(const std::string& url, double batchSeconds = 0) {
        CollectorOptions o;
        o.url = url;
        o.apiKey = "project-key";
        o.outbox = dir.path() / kOutboxFile;
        o.batchSeconds = batchSeconds;
        o.firstRetrySeconds = 0.01;
        o.timeoutSeconds = 5;
        return o;
    }
    // Adds events E<from> up to but not including E<to>, the same half-open range as Names(), so a
    // test can compare both directly. The number also goes into game_level.
    static void Add(HttpEventCollector& collector, int from, int to) {
        for (int i = from; i < to; ++i)
            collector.Add(
                FromAnalytics(Clock::now(), "E" + std::to_string(i), {{"game_level", std::int64_t{i}}}),
                "install-1");
    }
    /// Polls as the frame loop would until `done` holds (a generous limit; the test fails past it).
    static bool Until(HttpEventCollector& collector, const std::function<bool()>& done) {
        // Running out of time returns false instead of failing here, so callers wrap the call in
        // ASSERT_TRUE. The collector is polled before each check because `done` looks at what
        // polling has moved on.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < limit) {
            collector.Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i < to; ++i) names.push_back("E" + std::to_string(i));
        return names;
    }

    testing_support::TempDir dir;
};

TEST_F(HttpEventCollectorTest, FiftyWaitingEventsGoAsOneBatchInTheCaptureFormat) {
    CollectorServer server;
    {
        // 600 seconds is far beyond the 15 seconds Until() waits, so only the count rule can send:
        // 120 events give two batches of 50 and leave 20.
        HttpEventCollector collector(Options(server.url(), /*batchSeconds=*/600));
        Add(collector, 0, 120);
        ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 100; }));
        const auto batches = server.accepted();
        ASSERT_EQ(batches.size(), 2u) << "the last 20 wait for the time rule";
        EXPECT_EQ(batches[0]["batch"].size(), 50u);
        EXPECT_EQ(batches[0]["api_key"], "project-key");
        const json& first = batches[0]["batch"][0];
        EXPECT_EQ(first["event"], "E0");
        EXPECT_EQ(first["properties"]["game_level"], 0) << "types kept";
        EXPECT_EQ(first["properties"]["distinct_id"], "install-1");
        EXPECT_EQ(first["properties"]["service"], "analytics");
        // 24 characters is UTC time with milliseconds, such as 2027-01-02T11:22:33.456Z; 36 is a
        // UUID's 32 hex digits and four hyphens.
        EXPECT_EQ(first["timestamp"].get<std::string>().size(), 24u);
        EXPECT_EQ(first["uuid"].get<std::string>().size(), 36u);
    }
    // The 20 waited in the outbox; the next start sends them once its batch time is up.
    {
        // The first collector is gone by now, closed by its block, and the same outbox path is
        // opened again. `sent` counts from zero for the new collector, hence 20 and not 120, while
        // the server still holds the earlier batches.
        HttpEventCollector collector(Options(server.url(), /*batchSeconds=*/0));
        ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 20; }));
        EXPECT_EQ(server.acceptedNames(), Names(0, 120));
    }
}

TEST_F(HttpEventCollectorTest, TheOldestEventsWaitingTheirTimeGoTogether) {
    CollectorServer server;
    HttpEventCollector collector(Options(server.url(), /*batchSeconds=*/0.05));
    // Three events are far short of the fifty that make a full batch, so only the 0.05 second wait
    // can send them.
    Add(collector, 0, 3);
    ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 3; }));
    EXPECT_EQ(server.acceptedNames(), Names(0, 3));
}

TEST_F(HttpEventCollectorTest, RefusedBatchesAreRetriedUntilTakenWithNothingLostOrDoubled) {
    // Two requests are refused with different server errors before one is taken, so the retry
    // itself has to survive a refusal.
    CollectorServer server({500, 503});
    HttpEventCollector collector(Options(server.url()));
    Add(collector, 0, 5);
    ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 5; }));
    // A second round after the recovery shows that the collector goes back to normal sending and
    // does not repeat the first five.
    Add(collector, 5, 7);
    ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 7; }));
    EXPECT_EQ(server.refused(), 2u);
    EXPECT_EQ(collector.stats().failures, 2);
    // Names are compared rather than batches, because with a batch time of 0 the split into
    // requests depends on timing.
    EXPECT_EQ(server.acceptedNames(), Names(0, 7));
    std::set<std::string> ids;
    for (const json& batch : server.accepted())
        for (const json& e : batch["batch"]) ids.insert(e["uuid"].get<std::string>());
    // Seven names and seven different uuids together mean that each event was taken once under an
    // id of its own.
    EXPECT_EQ(ids.size(), 7u);
}

TEST(RetryPauseTest, DoublesFromTheFirstPauseUpToFiveMinutes) {
    struct Case {
        double previous, expected;
    };
    // A previous pause of 0 means no failure yet and gives the first pause. From 256 doubling
    // would give 512, so the limit of 300 applies, and 300 stays there.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{128, 256}, Case{256, 300}, Case{300, 300}})
        EXPECT_EQ(NextRetryPause(c.previous, 1, 300), c.expected) << c.previous;
}

TEST_F(HttpEventCollectorTest, ACollectorThatNeverAnswersKeepsTheEventsForTheNextStart) {
    {
        // Declared before the collector, so it is destroyed after it: the address stays silent,
        // rather than refusing connections, while the collector shuts down.
        SilentSocket silent;
        CollectorOptions o = Options(silent.url());
        // Shortened from 5 seconds so that the first failure comes soon.
        o.timeoutSeconds = 0.2;
        HttpEventCollector collector(o);
        Add(collector, 0, 4);
        ASSERT_TRUE(Until(collector, [&] { return collector.stats().failures >= 1; }));
        EXPECT_EQ(collector.stats().sent, 0);
        Add(collector, 4, 6);  // handed over while the collector is failing: stored on the way out
    }
    CollectorServer server;
    HttpEventCollector collector(Options(server.url()));
    // Six covers the four events whose request timed out and the two added after the failure; both
    // groups must have reached the outbox.
    ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 6; }));
    EXPECT_EQ(server.acceptedNames(), Names(0, 6)) << "each once, oldest first";
}

TEST_F(HttpEventCollectorTest, AnOutboxThatIsNotADatabaseIsKeptAsideAndANewOneServes) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // collector opens the file.
    std::ofstream(dir.path() / kOutboxFile) << "not a database at all, but long enough to be read as one";
    CollectorServer server;
    HttpEventCollector collector(Options(server.url()));
    Add(collector, 0, 2);
    ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 2; }));
    // Counts the files renamed with the .damaged- mark. Exactly one is expected: the bad file is
    // neither deleted nor set aside twice.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        kept += entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(kept, 1);
}

TEST_F(HttpEventCollectorTest, TheOptOutStopsBothSinksAndDeletesWhatWasNotSent) {
    {
        // One refusal followed by a 600 second pause holds the events in the outbox, so they are
        // still unsent when the opt-out comes.
        CollectorServer refusing({500});
        SinkOptions options;
        options.dataDir = dir.path();
        options.collectorUrl = refusing.url();
        options.collector = Options(refusing.url());
        options.collector.firstRetrySeconds = 600;  // after the refusal the events sit in the outbox
        Services services = MakeServices(options);
        services.analytics->SetInstallId("install-1");
        services.analytics->LogEvent("LOADING_START");
        services.attribution->SendEvent("LOADING_START", {});
        // Waiting for the failure makes sure that the request has come back before collection is
        // switched off.
        ASSERT_TRUE(Until(*services.sinks->collector(),
                          [&] { return services.sinks->collector()->stats().failures == 1; }));

        // Switched off through the analytics service alone, yet the attribution event after it
        // must not be written either.
        services.analytics->SetCollectionEnabled(false);
        services.analytics->LogEvent("LOADING_FINISH");
        services.attribution->SendEvent("LOADING_FINISH", {});
    }
    // Read after the block has destroyed the services. The two lines expected are the
    // LOADING_START events, one from each service.
    std::ifstream file(dir.path() / kEventsFile);
    int lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    EXPECT_EQ(lines, 2) << "nothing written after the opt-out";

    CollectorServer server;
    HttpEventCollector collector(Options(server.url()));
    // A fresh event serves as a marker. Anything left in the outbox would be sent as well and
    // appear beside E0 in the accepted names.
    Add(collector, 0, 1);
    ASSERT_TRUE(Until(collector, [&] { return collector.stats().sent == 1; }));
    EXPECT_EQ(server.acceptedNames(), Names(0, 1)) << "the outbox held nothing from before the opt-out";
}

TEST_F(HttpEventCollectorTest, ACollectorNamedLateTakesTheEventsFromThenOn) {
    CollectorServer server;
    SinkOptions options;
    options.dataDir = dir.path();
    // Only the collector's settings are given and collectorUrl stays unset, so no collector exists
    // until StartCollector is called, as the nullptr check below confirms.
    options.collector = Options(server.url());
    Services services = MakeServices(options);
    services.analytics->LogEvent("LOADING_START");
    EXPECT_EQ(services.sinks->collector(), nullptr);
    services.sinks->StartCollector(server.url());          // the remote value arrived
    services.sinks->StartCollector("http://127.0.0.1:1");  // a second one changes nothing
    services.analytics->LogEvent("LOADING_FINISH");
    ASSERT_TRUE(
        Until(*services.sinks->collector(), [&] { return services.sinks->collector()->stats().sent == 1; }));
    // LOADING_START was logged before there was a collector, and it is not sent afterwards.
    EXPECT_EQ(server.acceptedNames(), std::vector<std::string>{"LOADING_FINISH"});
}

}  // namespace
