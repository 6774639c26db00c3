// The script input of the test build: one stream fed by the page (only `web/build.sh --test` links this).
#include "app/web/WebDriverHook.h"

#include "app/web/WebLoop.h"

#include <emscripten.h>

#include <sstream>

namespace {
std::stringstream* feed = nullptr;
}

extern "C" {
/// One driver command from the page's test hook; its answer ("ok" or "error: ...") comes on standard output.
EMSCRIPTEN_KEEPALIVE void WebDriverFeed(const char* line) {
    if (!feed) return;
    feed->clear(); // the driver read to the end before: more is coming
    *feed << line << '\n';
    WebLoop::Resume();
}
}

std::unique_ptr<std::istream> WebDriverInput() {
    auto stream = std::make_unique<std::stringstream>();
    feed = stream.get();
    return stream;
}
