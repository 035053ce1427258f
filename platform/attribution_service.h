#pragma once
// What the game needs of an install-attribution service: initialise it with a developer key and
// an app id, start it, send events with string values, and hear its conversion data. app/
// chooses the service; without one nothing is sent.
//
// Threading: the game calls a service on the main thread only, and every callback runs there.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

using AttributionValues = std::map<std::string, std::string>;

/// What the service reports back; any may be left empty.
struct AttributionCallbacks {
    std::function<void(const AttributionValues&)> conversionData;
    std::function<void(const std::string& error)> conversionDataFailed;
    std::function<void(const AttributionValues&)> appOpenAttribution;
    std::function<void(const std::string& error)> appOpenAttributionFailed;
};

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void SetDebug(bool debug) = 0;
    /// `callbacks` (empty: no conversion data is asked for) replace any given before.
    virtual void Init(const std::string& devKey, const std::string& appId,
                      AttributionCallbacks callbacks) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    /// The player's choice: off stops collecting and deletes what has not been sent yet.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Once per frame on the main thread (callbacks run from here).
    virtual void Poll() {}
};

namespace AttributionServices {
/// Replaces the service the game reports to (null: none, events are dropped when sent).
void SetService(std::shared_ptr<AttributionService> service);
AttributionService* Current();
}  // namespace AttributionServices

}  // namespace engine
