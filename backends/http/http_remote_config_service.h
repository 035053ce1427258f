#pragma once
// The remote configuration service over HTTP(S): fetches a JSON document (an object of
// key → value, see remote_config_document.h) with libcurl on a worker thread.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/remote_config_service.h"

namespace engine {

struct HttpRemoteConfigOptions {
    /// http:// or https:// address of the document; empty: read `localFile` instead.
    std::string url;
    /// The document shipped with the game, read when no address is set and the file exists.
    std::filesystem::path localFile;
    /// A fetch that takes longer counts as failed.
    double timeoutSeconds = 10;
    /// Documents larger than this fail (a config document is a few kilobytes).
    std::size_t maxBytes = 1 << 20;
};

/// The address from `--remote-config URL` in the arguments, else `environmentUrl` (the value of
/// HEXPOP_REMOTE_CONFIG, may be null); the local file is <dataDir>/remote-config.json.
HttpRemoteConfigOptions RemoteConfigOptionsFrom(int argc, const char* const* argv, const char* environmentUrl,
                                                const std::filesystem::path& dataDir);

/// The service; completions wait in a queue until Poll() runs them on the main thread.
std::unique_ptr<RemoteConfigService> MakeHttpRemoteConfigService(HttpRemoteConfigOptions options);

}  // namespace engine
