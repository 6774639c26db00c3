// Starting a detached program with an argument vector (fork and exec; never through a shell).
#pragma once

#include <string>
#include <vector>

namespace review {

/// The full path of `program` (as is when it contains '/', otherwise searched in PATH); "" when not found.
std::string FindProgram(const std::string& program);

/// Starts `arguments[0]` (a full path) with `arguments` as its argument vector, detached from this process (it
/// is never left as a zombie). True when the program was executed; false when it could not be started.
bool LaunchDetached(const std::vector<std::string>& arguments);

} // namespace review
