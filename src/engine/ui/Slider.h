#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill image whose
// fillAmount follows the value (a progress bar, a volume bar). Setting the
// value clamps it into the range (and rounds it with wholeNumbers); listeners
// hear about real changes only.
class Slider : public Component {
 public:
  float value() const { return value_; }
  void SetValue(float value);
  // For restoring a saved value without firing the listeners.
  void SetValueWithoutNotify(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Re-clamps the current value, notifying if that changes it. A reversed
  // range is put in order.
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  // 0 at the minimum, 1 at the maximum (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void AddValueChangedListener(std::function<void(float)> listener);

  // The image that shows the value; its fill amount is kept at normalizedValue.
  void SetFillImage(Image* image);
  Image* fillImage() const { return fillImage_.get(); }

  std::string TypeName() const override { return "Slider"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  float Constrain(float value) const;
  void Assign(float value, bool notify);

  float value_ = 0.0f;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  std::vector<std::function<void(float)>> listeners_;
  Handle<Image> fillImage_;
};

}  // namespace engine
