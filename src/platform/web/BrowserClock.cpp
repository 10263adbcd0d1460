#include "platform/web/BrowserClock.h"

#include <emscripten.h>

// getTimezoneOffset counts minutes west of UTC; ours count east.
EM_JS(int, browser_offset_minutes, (), { return -new Date().getTimezoneOffset(); });
EM_JS(double, browser_utc_milliseconds, (), { return Date.now(); });

namespace tritile::platform {

double BrowserClock::UtcTime() const { return browser_utc_milliseconds() / 1000.0; }

int BrowserClock::LocalOffsetMinutes() const { return browser_offset_minutes(); }

}  // namespace tritile::platform
