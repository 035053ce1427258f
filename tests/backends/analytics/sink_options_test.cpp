// Where the collector's address and key come from: the arguments first, then the environment.

#include <gtest/gtest.h>

#include <vector>

#include "backends/analytics/analytics_sinks.h"

namespace {

using engine::analytics::SinkOptionsFrom;

TEST(SinkOptionsTest, TheArgumentsWinOverTheEnvironmentAndTheFileStaysOn) {
    struct Case {
        std::vector<const char*> argv;
        // A null pointer stands for an environment variable that is not set; the expected result
        // is then an empty string, not null.
        const char *environmentUrl, *environmentKey;
        const char *url, *key;
    };
    const Case cases[] = {
        {{"hexpop"}, nullptr, nullptr, "", ""},
        {{"hexpop"}, "https://env", "env-key", "https://env", "env-key"},
        {{"hexpop", "--analytics-url", "https://arg", "--analytics-key", "arg-key"},
         "https://env",
         "env-key",
         "https://arg",
         "arg-key"},
        {{"hexpop", "--analytics-url"}, "https://env", nullptr, "https://env", ""},  // no value: ignored
    };
    for (const Case& c : cases) {
        // Unlike the argv of main, this array has no null pointer at its end, so the parser has to
        // go by the count. The last case depends on that: its final argument is an option without
        // a value, and looking for one would read past the vector.
        auto o = SinkOptionsFrom(static_cast<int>(c.argv.size()), c.argv.data(), c.environmentUrl,
                                 c.environmentKey, "/data");
        EXPECT_EQ(o.collectorUrl, c.url) << c.argv.size();
        EXPECT_EQ(o.collectorKey, c.key) << c.argv.size();
        EXPECT_TRUE(o.localFile);
        EXPECT_EQ(o.dataDir, "/data");
    }
}

}  // namespace
