// The few letters that the example's page needs. A real host gets its glyphs from a font engine.
#pragma once

#include "hostsim/CFont.h"

// Indexed by character. Each image is as wide as its letter advances, and is placed from the baseline.
std::map<uint16_t, hostsim::CGlyph> MakeGlyphs();
