#pragma once
// Colours given as &HBBGGRR numbers (red in the lowest byte).

#include <QColor>
#include <cstdint>

inline QColor farba_bgr(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}
inline uint32_t bgr_z_farby(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) | (static_cast<uint32_t>(c.blue()) << 16);
}
// Layout units of 1/1440 inch to pixels at 96 dpi.
inline int twips_na_pixely(int twips) { return twips / 15; }

// Text colours of the data grids, as &HBBGGRR numbers.
namespace farby {
inline constexpr uint32_t kBiela = 0xFFFFFF;
inline constexpr uint32_t kCervena = 0x0000FF;      // LV numbers
inline constexpr uint32_t kModra = 0xFF0000;        // EL numbers
inline constexpr uint32_t kTmavoZelena = 0x008000;  // land-type, land-use and building codes
inline constexpr uint32_t kPurpurova = 0xFF00FF;    // legal-relation codes
}  // namespace farby
