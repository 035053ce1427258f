#pragma once
// Stand-ins for the desktop services in tests and headless tools: a network switch the test
// flips, and a URL opener that only writes down what it was asked to open.

#include <string>
#include <vector>

#include "platform/network_status.h"
#include "platform/url_opener.h"

namespace engine {

class FakeNetworkStatus final : public NetworkStatus {
  public:
    bool Available() override { return online; }
    bool online = true;
};

class RecordingUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url, std::string& error) override {
        opened.push_back(url);
        if (!failWith.empty()) error = failWith;
        return failWith.empty();
    }
    std::vector<std::string> opened;  ///< every address asked for, in order
    std::string failWith;             ///< non-empty: every open fails with this error
};

}  // namespace engine
