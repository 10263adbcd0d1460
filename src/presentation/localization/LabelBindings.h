#pragma once

#include <span>

#include "presentation/localization/LabelBinding.h"

namespace tritile {

// Every fixed label with the text it shows, in table order. A label may
// appear under one table only.
class LabelBindings {
 public:
  static std::span<const LabelBinding> All();
};

}  // namespace tritile
