#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tritile {

// The text form of every record sent to the bridge: no white space, members
// in insertion order. Saved texts are read as they are, so a record may
// carry bytes that are not UTF-8; those become U+FFFD instead of making the
// serializer throw in the middle of a frame.
std::string CompactJson(const nlohmann::ordered_json& json);

}  // namespace tritile
