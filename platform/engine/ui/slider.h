#pragma once
// A horizontal bar: value between minValue and maxValue fills the child rect `fillRect`.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {

class RectTransform;

class Slider : public Cloneable<Slider> {
  public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;    ///< stretched to the value's fraction
    RectTransform* handleRect = nullptr;  ///< placed at the value's fraction
    Event<float> onValueChanged;

    Slider() = default;
    Slider(const Slider& o)
        : Cloneable(o),
          minValue(o.minValue),
          maxValue(o.maxValue),
          wholeNumbers(o.wholeNumbers),
          fillRect(o.fillRect),
          handleRect(o.handleRect),
          value_(o.value_) {}

    float value() const { return value_; }
    void set_value(float v);
    /// 0..1 between min and max (0 when max equals min).
    float normalizedValue() const;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void OnEnable() override;

  private:
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
