// The HTTP remote configuration service against servers started here on 127.0.0.1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "backends/http/http_remote_config_service.h"
#include "model/remote_config_loader.h"
#include "platform/engine/game_object.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using engine::RemoteConfigFetchStatus;

namespace {

/// A document server on a free port of 127.0.0.1, answering GET /config.
class DocumentServer {
  public:
    // The handler keeps its own copies of status and body, because it runs later on the server's
    // thread, after the constructor's arguments are gone.
    explicit DocumentServer(int status, std::string body) {
        server_.Get("/config", [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
        // Binding happens before the thread starts, so the port is known to url() as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, hence the separate thread. The
        // wait that follows holds the constructor back until the server is really running, so a
        // test's first request finds it ready.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DocumentServer() {
        // stop() makes the blocking listen call return, and only then can join() finish.
        // Destroying a thread that is still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

/// A socket that accepts connections (the kernel does) but never reads or answers.
class SilentSocket {
  public:
    SilentSocket() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero initialisation leaves the port at 0, which asks the kernel to choose a free one;
        // getsockname then reads back which port that was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        // The kernel reports the port in network byte order, so it is converted before it goes
        // into a URL.
        port_ = ntohs(addr.sin_port);
    }
    ~SilentSocket() { ::close(fd_); }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

/// A port nothing listens on (bound, then released).
int ClosedPort() {
    // The number is copied into the return value before the destructor closes the socket, so the
    // caller gets a port whose listener is gone.
    SilentSocket s;
    return s.port();
}

class HttpRemoteConfigTest : public model_testing::ModelTest {
  protected:
    /// Fetches and activates with `options`; polls as the frame loop would until the fetch ends.
    std::unique_ptr<engine::RemoteConfigService> FetchWith(engine::HttpRemoteConfigOptions options,
                                                           bool& success) {
        auto service = engine::MakeHttpRemoteConfigService(std::move(options));
        // The defaults go in before the fetch, so that a failed one still leaves 8 to be read for
        // NOT_BACK_TO_MAIN.
        service->SetDefaults({{"NOT_BACK_TO_MAIN", std::int64_t{8}}, {"SHOW_ADS_BANNER", true}}, [] {});
        bool done = false;
        auto start = std::chrono::steady_clock::now();
        service->Fetch(0, [&](bool ok) {
            success = ok;
            done = true;
        });
        EXPECT_EQ(service->lastFetchStatus(), RemoteConfigFetchStatus::Pending);  // Fetch returned at once
        // The callback is delivered from Poll, so the loop has to keep calling it. The 20-second
        // cap turns a fetch that never ends into a failed expectation and not a hung test.
        while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            service->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done);
        // Taken before activation, so it covers the fetch alone; the failure test compares it with
        // its own bound.
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bool activated = false;
        // The flag passed to the callback is ignored, so failed fetches can take this path too;
        // what matters is that one Poll is enough to deliver it.
        service->Activate([&](bool) { activated = true; });
        service->Poll();
        EXPECT_TRUE(activated);
        return service;
    }
    static engine::HttpRemoteConfigOptions Url(std::string url, double timeout = 2) {
        engine::HttpRemoteConfigOptions o;
        o.url = std::move(url);
        o.timeoutSeconds = timeout;
        return o;
    }
    double elapsed = 0;
    model_testing::LogCapture log;
};

}  // namespace

TEST_F(HttpRemoteConfigTest, AGoodDocumentIsFetchedAndReadByType) {
    // 9000000000 is larger than a 32-bit integer can hold (2147483647), so BIG shows that the
    // value keeps its full 64 bits on the way.
    DocumentServer server(200,
                          R"({"NOT_BACK_TO_MAIN": 12, "LEVEL_TEST_7": "7b", "IS_SHOW_IN_APP_REVIEW": true,
                                   "BIG": 9000000000, "FRACTION": 2.5})");
    // Starts as the opposite of the expected result, so a callback that never ran cannot pass for
    // success. The failure test starts from true for the same reason.
    bool ok = false;
    auto service = FetchWith(Url(server.url()), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(service->lastFetchStatus(), RemoteConfigFetchStatus::Success);
    EXPECT_EQ(service->GetInt64("NOT_BACK_TO_MAIN"), 12);
    EXPECT_EQ(service->GetInt64("BIG"), 9000000000LL);
    EXPECT_EQ(service->GetString("LEVEL_TEST_7"), "7b");
    EXPECT_EQ(service->GetBool("IS_SHOW_IN_APP_REVIEW"), true);
    EXPECT_EQ(service->GetBool("SHOW_ADS_BANNER"), true);  // default: not in the document
    // Reads are typed: another type gives nothing.
    EXPECT_EQ(service->GetInt64("FRACTION"), std::nullopt);
    // The document does hold this key, but as a number, and a number is not turned into text.
    EXPECT_EQ(service->GetString("NOT_BACK_TO_MAIN"), std::nullopt);
    EXPECT_EQ(service->GetInt64("ABSENT"), std::nullopt);
}

TEST_F(HttpRemoteConfigTest, FailedFetchesLeaveTheDefaults) {
    // These servers must outlive the loop below, because the table holds only their addresses.
    SilentSocket silent;
    DocumentServer invalid(200, R"({"NOT_BACK_TO_MAIN": 12,)");
    DocumentServer notAnObject(200, "[1, 2]");
    DocumentServer missing(404, "{}");
    struct Case {
        const char* name;
        std::string url;
        const char* logged;
    };
    // The cases cover each stage at which a fetch can fail: connecting, waiting for the answer,
    // its status, its syntax and its shape. Each has its own log text, which must appear exactly
    // once.
    const Case cases[] = {
        {"invalid JSON", invalid.url(), "not valid JSON"},
        {"not an object", notAnObject.url(), "not a JSON object"},
        {"404", missing.url(), "HTTP status 404"},
        {"never answers", "http://127.0.0.1:" + std::to_string(silent.port()) + "/config",
         "no answer within"},
        {"no server", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config", "fetch failed"},
        {"not http", "file:///etc/passwd", "fetch failed"},
    };
    for (const Case& c : cases) {
        // The capture belongs to the fixture and collects across cases, so it is emptied to let
        // Count see this case only.
        log.lines.clear();
        bool ok = true;
        auto service = FetchWith(Url(c.url, 0.3), ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(service->lastFetchStatus(), RemoteConfigFetchStatus::Failure) << c.name;
        // Also holds for the truncated document, which sets this key to 12 before it breaks off:
        // nothing from a faulty document is taken over.
        EXPECT_EQ(service->GetInt64("NOT_BACK_TO_MAIN"), 8) << c.name;
        EXPECT_EQ(log.Count(c.logged), 1) << c.name;
        EXPECT_LT(elapsed, 3.0) << c.name;  // the shortened limit holds
    }
}

TEST_F(HttpRemoteConfigTest, WithoutAnAddressTheLocalDocumentIsUsedWhenPresent) {
    testing_support::TempDir dir;
    const char* argv[] = {"hexpop"};
    // Neither the arguments nor the environment (a null pointer here) names an address, so only
    // the folder is left as a source.
    auto options = engine::RemoteConfigOptionsFrom(1, argv, nullptr, dir.path());
    EXPECT_TRUE(options.url.empty());
    bool ok = true;
    FetchWith(options, ok);
    EXPECT_FALSE(ok);  // nothing there: the defaults apply
    EXPECT_EQ(log.Count("the defaults apply"), 1);

    // Written after the first fetch and read with the same options, which shows that the file is
    // looked for at each fetch and not when the options are built. The temporary stream closes at
    // the end of the statement, so the text is on disk before the fetch.
    std::ofstream(dir.path() / "remote-config.json") << R"({"NOT_BACK_TO_MAIN": 3})";
    auto service = FetchWith(options, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(service->GetInt64("NOT_BACK_TO_MAIN"), 3);
}

TEST_F(HttpRemoteConfigTest, TheCommandLineAddressWinsOverTheEnvironment) {
    const char* argv[] = {"hexpop", "--frames", "3", "--remote-config", "https://a.example/c.json"};
    EXPECT_EQ(engine::RemoteConfigOptionsFrom(5, argv, "https://b.example/c.json", "/tmp").url,
              "https://a.example/c.json");
    // The same array with a count of 3 ends before --remote-config, so the environment's address
    // applies. Together the two calls show that unrelated options such as --frames are passed
    // over.
    EXPECT_EQ(engine::RemoteConfigOptionsFrom(3, argv, "https://b.example/c.json", "/tmp").url,
              "https://b.example/c.json");
}

TEST_F(HttpRemoteConfigTest, ASecondFetchWhileOneIsInFlightSharesItsResultWithoutWaiting) {
    // A server that never answers keeps the first request open for its full 0.3 seconds, so the
    // second Fetch is sure to arrive while it is in flight.
    SilentSocket silent;
    auto service = engine::MakeHttpRemoteConfigService(
        Url("http://127.0.0.1:" + std::to_string(silent.port()) + "/config", 0.3));
    int calls = 0;
    service->Fetch(0, [&](bool) { ++calls; });
    auto start = std::chrono::steady_clock::now();
    service->Fetch(0, [&](bool) { ++calls; });
    // The bound of 0.1 seconds is below the request's 0.3-second limit, so a second call that
    // waited for the first would fail here.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.1);
    while (calls < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        service->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Each caller gets its own callback, although both report the one shared failure.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(service->lastFetchStatus(), RemoteConfigFetchStatus::Failure);
}

TEST_F(HttpRemoteConfigTest, DestroyingTheServiceMidFetchDoesNotWaitForTheLimit) {
    SilentSocket silent;
    // The limit of 10 seconds is twice the 5 allowed below, so a destructor that sat out the
    // request would be noticed.
    auto service = engine::MakeHttpRemoteConfigService(
        Url("http://127.0.0.1:" + std::to_string(silent.port()) + "/config", 10));
    bool called = false;
    service->Fetch(0, [&](bool) { called = true; });
    auto start = std::chrono::steady_clock::now();
    service.reset();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
    EXPECT_FALSE(called);  // never delivered: nobody polled
}

namespace {
// The values under test are global, RemoteConfig::values among them, so the model state is reset
// on both sides of the test: earlier tests cannot influence it, and it leaves nothing behind for
// later ones.
class HttpStartUpTest : public testing_support::EngineTest {
  protected:
    HttpStartUpTest() { model_testing::ResetModelState(); }
    ~HttpStartUpTest() override { model_testing::ResetModelState(); }
};
}  // namespace

TEST_F(HttpStartUpTest, TheStartUpSequenceAppliesAServedDocumentWithoutBlockingFrames) {
    DocumentServer server(200, R"({"LEVEL_SHOW_CHALLENGE": 5, "NOT_BACK_TO_MAIN": "x", "SHOW_APP_OPEN": true,
                                   "LEVEL_TEST_9": "9-alt"})");
    engine::HttpRemoteConfigOptions options;
    options.url = server.url();
    options.timeoutSeconds = 2;
    // Installed before the loader is created, because the loader is not handed a service and has
    // to find the registered one.
    engine::RemoteConfigServices::SetService(engine::MakeHttpRemoteConfigService(options));
    model_testing::LogCapture log;
    auto* loader = engine::GameObject::Create("RemoteConfig")->AddComponent<hexpop::RemoteConfigLoader>();
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    // The loader advances only as frames run, so the loop plays the part of the game's main loop,
    // with a cap of 10 seconds in case the last stage is never reached.
    while (loader->stage() != hexpop::RemoteConfigLoader::Stage::Applied &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        RunFrames(1);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(loader->stage(), hexpop::RemoteConfigLoader::Stage::Applied);
    EXPECT_GT(frames, 1);  // frames went on while the document was on its way
    EXPECT_EQ(hexpop::RemoteConfig::values.levelShowChallenge, 5);
    EXPECT_EQ(hexpop::RemoteConfig::values.levelBackToMain, 6);  // wrong type: the previous value stays
    // The refused value is logged once, with its key in quotes, and does not keep the document's
    // other entries from being applied.
    EXPECT_EQ(log.Count("\"NOT_BACK_TO_MAIN\""), 1);
    EXPECT_TRUE(hexpop::RemoteConfig::values.showAppOpen);
    // The flag is also written to the player preferences, where true is stored as the integer 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOW_APP_OPEN"), 1);
    // The level number selects the key: 9 reads the entry LEVEL_TEST_9.
    EXPECT_EQ(hexpop::RemoteConfig::GetTestLevel(9), "9-alt");
}
