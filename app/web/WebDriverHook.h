// The test build's script input: commands the page's test hook hands over, read by the driver as they come.
#pragma once

#include <istream>
#include <memory>

/// A stream that the page fills line by line (the exported WebDriverFeed); empty until a command comes.
std::unique_ptr<std::istream> WebDriverInput();
