#pragma once
// Opens web pages in the desktop's browser with xdg-open. The address is checked first (an
// https page, IsWebPageAddress) and handed over as the program's one argument: no shell ever
// reads it. The opener runs detached (its own session, none of the game's files open in it, the
// game's lock included), so the game neither waits for the browser nor leaves a zombie behind.

#include <memory>
#include <string>

#include "platform/url_opener.h"

namespace engine {

class XdgUrlOpener final : public UrlOpener {
  public:
    /// `program`: the opener to run, looked up in PATH unless it holds a '/'.
    explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    /// False with `error` "NotAWebPage", "NoOpener" (not found), or the reason the start failed.
    bool Open(const std::string& url, std::string& error) override;

  private:
    std::string program_;
};

/// The program's full path: `program` itself when it holds a '/', else the first executable of
/// that name in `path` (a PATH value); "" when there is none.
std::string FindProgram(const std::string& program, const std::string& path);

std::shared_ptr<UrlOpener> MakeXdgUrlOpener();

}  // namespace engine
