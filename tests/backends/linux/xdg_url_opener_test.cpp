// The browser opener: which addresses it hands over, and that the opener program gets the address
// as its one argument, untouched by any shell, with none of the game's files open.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/linux/xdg_url_opener.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(WebPageAddress, OnlyAPlainHttpsPageIsHandedToTheBrowser) {
    struct Case {
        const char* url;
        bool page;
    };
    const Case cases[] = {
        {"https://example.org/hexpop", true},
        {"https://store.example.org/app?id=hexpop&ref=game#reviews", true},
        {"https://example.org:8443/x;$(id)", true},  // odd, but only ever one argument
        {"http://example.org/hexpop", false},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"https://example.org/'quoted'", false},
        {"https://user:pw@example.org/", false},
        {"https://example.org/caf\xc3\xa9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsWebPageAddress(c.url), c.page) << c.url;
    // The prefix has 20 characters, so this address is 2120 long and is refused for its length
    // alone.
    EXPECT_FALSE(engine::IsWebPageAddress("https://example.org/" + std::string(2100, 'a'))) << "too long";
}

class XdgOpenerTest : public ::testing::Test {
  protected:
    XdgOpenerTest() {
        // A stand-in for xdg-open that writes down its arguments and its open files.
        script = dir.path() / "fake-open";
        // The temporary stream closes at the end of the statement, which matters because Linux
        // won't execute a file that is still open for writing. The script records the argument
        // count, the first argument and its open descriptors, one per line. It writes to a
        // temporary name and renames it, so Seen never finds half a record.
        std::ofstream(script)
            << "#!/bin/sh\n"
            << "out='" << (dir.path() / "seen").string() << "'\n"
            << "{ echo \"$#\"; printf '%s\\n' \"$1\"; ls /proc/$$/fd | tr '\\n' ' '; echo; } "
               "> \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
        // The opener accepts only an executable file, so without this the script would be turned
        // down.
        fs::permissions(script, fs::perms::owner_all);
    }
    /// The stand-in's record, once it has written it.
    std::vector<std::string> Seen() {
        const fs::path seen = dir.path() / "seen";
        // The opener program runs on its own, so its record may come late. The wait is at most
        // about 5 seconds (500 times 10 ms); after that the list comes back empty and the caller's
        // size check fails.
        for (int i = 0; i < 500 && !fs::exists(seen); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(seen);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    TempDir dir;
    fs::path script;
};

TEST_F(XdgOpenerTest, TheAddressIsTheOpenersOneArgumentAndNoShellReadsIt) {
    // The file is opened without O_CLOEXEC, so the child would inherit it unless the opener takes
    // care to keep it out.
    const int held = ::open((dir.path() / "held").c_str(), O_CREAT | O_RDWR, 0600);  // like the game's lock
    ASSERT_GE(held, 3);
    // In a shell ${IFS} expands to blanks, which lets the address carry a working command without
    // the literal space that would get it refused. Any shell that read it would create a file
    // named "pwned".
    const std::string url = "https://example.org/x;touch${IFS}pwned&y=$(touch${IFS}pwned)|z";
    engine::XdgUrlOpener opener(script.string());
    std::string error;
    ASSERT_TRUE(opener.Open(url, error)) << error;
    const std::vector<std::string> seen = Seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "1");
    EXPECT_EQ(seen[1], url);
    // The shell keeps copies of its own at 10 and up while it redirects; the game's file is not there.
    EXPECT_EQ((" " + seen[2]).find(" " + std::to_string(held) + " "), std::string::npos) << seen[2];
    // The name is relative, so the file would land in whichever folder the command ran in; both
    // likely ones are checked.
    EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    ::close(held);
}

TEST_F(XdgOpenerTest, NothingRunsForAnAddressThatIsNoPageOrWithoutAnOpener) {
    std::string error;
    // The script is a working opener, so the refusal can only come from the address.
    EXPECT_FALSE(engine::XdgUrlOpener(script.string()).Open("file:///etc/passwd", error));
    EXPECT_EQ(error, "NotAWebPage");
    EXPECT_FALSE(engine::XdgUrlOpener("no-such-opener-anywhere").Open("https://example.org/", error));
    EXPECT_EQ(error, "NoOpener");
    // This file exists but has no execute permission, which has to count as having no opener.
    const fs::path plain = dir.path() / "not-executable";
    std::ofstream(plain) << "#!/bin/sh\n";
    EXPECT_FALSE(engine::XdgUrlOpener(plain.string()).Open("https://example.org/", error));
    EXPECT_EQ(error, "NoOpener");
    // A program started by mistake would need a moment to write its record, so checking at once
    // could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir.path() / "seen"));
}

TEST(FindProgram, LooksThroughThePathInOrder) {
    TempDir dir;
    for (const char* sub : {"a", "b"}) {
        fs::create_directories(dir.path() / sub);
        const fs::path p = dir.path() / sub / "tool";
        std::ofstream(p) << "#!/bin/sh\n";
        // Both folders hold a "tool" but only the one in b may run, so the search has to pass over
        // the first match by name and go on.
        if (std::string(sub) == "b") fs::permissions(p, fs::perms::owner_all);
    }
    const std::string path = (dir.path() / "a").string() + ":" + (dir.path() / "b").string();
    EXPECT_EQ(engine::FindProgram("tool", path), (dir.path() / "b" / "tool").string())
        << "a's is not executable";
    // A program found in none of the folders gives an empty string.
    EXPECT_EQ(engine::FindProgram("other", path), "");
}

}  // namespace
