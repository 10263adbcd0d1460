#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile {

class CommandLine;

// The driver's `ads` command (docs/driver.md): the network switch, whether
// the demo service has ads to give, and the viewer's two ways out of the ad
// on screen. `stepFrame` runs one frame of the session.
nlohmann::ordered_json AdCommand(CommandLine& words, engine::World& world,
                                 platform::HeadlessServices& headless,
                                 const std::function<void()>& stepFrame);

}  // namespace tritile
