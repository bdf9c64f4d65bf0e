// How levels and screens are named in tests that run over all of them.
#pragma once

#include <gtest/gtest.h>

#include "core/state/engine.h"
#include "scenes/catalogue.h"

namespace roadshow {

inline void PrintTo(const LevelEntry& entry, std::ostream* out) {
    *out << entry.title;
}
inline void PrintTo(const ScreenEntry& entry, std::ostream* out) {
    *out << entry.description;
}

inline std::string levelName(const testing::TestParamInfo<LevelEntry>& info) {
    return formatted("Mode{}Level{}", info.param.mode, info.param.level);
}

}  // namespace roadshow
