#pragma once

namespace leveldesigner {

// How the home start button dresses a level: the designer makes the levels
// it calls hard or super hard live up to the name.
enum class StartButtonLook { normal, hard, superHard };

StartButtonLook LookOfLevel(int level);
const char* LookName(StartButtonLook look);

}  // namespace leveldesigner
