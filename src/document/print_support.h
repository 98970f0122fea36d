#pragma once
// Shared print state: the logical-font record, the fonts, the device context
// being drawn on and its scale.

struct TlacStav {};
