/*
 * Keeps a number inside a range, shows its share of that range on an image and reports changes.
 * Each setter ends in Assign, which constrains the value, stores it, updates the image and only
 * then calls the listeners, so a listener already sees the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>


namespace engine {

void Slider::SetValue(float value) { Assign(value, true); }

void Slider::SetValueWithoutNotify(float value) { Assign(value, false); }

void Slider::SetRange(float minValue, float maxValue) {
  if (minValue > maxValue) std::swap(minValue, maxValue);
  minValue_ = minValue;
  maxValue_ = maxValue;
  // The image needs this pass even when the value holds, since its share moves: 5 fills half of 0
  // to 10 but a quarter of 0 to 20.
  Assign(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Assign(value_, true);
}

float Slider::normalizedValue() const {
  float span = maxValue_ - minValue_;
  return span > 0.0f ? (value_ - minValue_) / span : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
  // Input outside 0 to 1 is clamped later by Constrain. In a range of 10 to 20, 0.25 gives 12.5,
  // or 13 with whole numbers.
  SetValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

void Slider::AddValueChangedListener(std::function<void(float)> listener) {
  listeners_.push_back(std::move(listener));
}

void Slider::SetFillImage(Image* image) {
  fillImage_ = image;
  if (image) image->SetFillAmount(normalizedValue());
}

float Slider::Constrain(float value) const {
  // Comparisons with NaN are false, so std::clamp would let it through, and as it differs even
  // from itself, each later Assign would count as a change.
  if (std::isnan(value)) value = minValue_;
  if (wholeNumbers_) value = std::round(value);
  // Clamp after rounding: with a fractional range a rounded value may fall
  // outside it.
  return std::clamp(value, minValue_, maxValue_);
}

void Slider::Assign(float value, bool notify) {
  float constrained = Constrain(value);
  bool changed = constrained != value_;
  value_ = constrained;
  if (Image* image = fillImage_.get()) image->SetFillAmount(normalizedValue());
  if (!changed || !notify) return;
  auto listeners = listeners_;  // a listener may add another
  // value_ is read for each call, so if one listener sets the value again, those after it get the
  // newest value.
  for (auto& listener : listeners) listener(value_);
}

void Slider::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["value"] = value_;
  fields["minValue"] = minValue_;
  fields["maxValue"] = maxValue_;
  fields["wholeNumbers"] = wholeNumbers_;
}

}  // namespace engine
