#pragma once
// Opens web addresses in the desktop's browser through SDL_OpenURL.

#include <memory>

#include "platform/url_opener.h"

namespace engine {

class SdlUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url, std::string& error) override;
};

std::shared_ptr<UrlOpener> MakeSdlUrlOpener();

}  // namespace engine
