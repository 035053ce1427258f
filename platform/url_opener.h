#pragma once
// Opens a web address in the desktop's browser (the game's page for a review). app/ chooses the
// opener; without one nothing opens and the request fails.

#include <memory>
#include <string>

namespace engine {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    /// Hands `url` to the browser; false with `error` set when that failed.
    virtual bool Open(const std::string& url, std::string& error) = 0;
};

namespace UrlOpeners {
/// Replaces the opener the game uses (null: none).
void SetService(std::shared_ptr<UrlOpener> opener);
UrlOpener* Current();
}  // namespace UrlOpeners

/// Opens `url` with the current opener; false with `error` set when there is none or it failed.
bool OpenURL(const std::string& url, std::string& error);

/// A web page the game may hand to the browser: "https://", a host, and nothing a command line
/// or a terminal could read as more than one plain word (no spaces, quotes or control characters),
/// at most 2,048 characters.
bool IsWebPageAddress(const std::string& url);

}  // namespace engine
