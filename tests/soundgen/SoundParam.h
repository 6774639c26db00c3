// Shared helpers for tests run once per sound of the catalog: readable names and printing.
#pragma once

#include "tools/soundgen/Catalog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace soundgen {

/// Prints a sound by its name in test messages.
inline void PrintTo(const SoundInfo& sound, std::ostream* os) { *os << sound.name; }

/// The test-name suffix of a sound: its name.
inline std::string SoundName(const ::testing::TestParamInfo<SoundInfo>& info) { return std::string(info.param.name); }

} // namespace soundgen
