#pragma once
// The north-arrow editors of the GP table and the ZPMZ text pages: the angle
// a mouse point gives, the angle shown to the user (clockwise from the top,
// 0 = north), the points of each arrow and its picture on a device context.
//
// Angles are stored in gons with the tip in the direction (sin a, cos a) from
// the centre in picture coordinates (y downward): 200 points to the top. The
// GP picture is about 100 units across with its centre at (50, 50), the ZPMZ
// picture 144 pixels with its centre at (72, 72).

#include "document/routines.h"
#include "platform/print_device.h"

#include <cstdint>

namespace gp {

inline constexpr int kStredSeverkyGp = 50;
inline constexpr int kStredSeverkyZpmz = 72;
inline constexpr int kRozmerSeverkyGp = 100;
inline constexpr int kRozmerSeverkyZpmz = 144;

// The stored angle of the GP arrow for a mouse point: whole gons, 0 to 399,
// pointing from the centre towards the point (the centre itself gives 250).
double uhol_severky_gp(float x, float y);
// The GP arrow's points of an angle: 0 tail, 1 tip, 2 and 3 the ends of the
// cross bar, 5 and 6 the inner corners of the head's halves (4 unused).
SeverkaObrys obrys_severky_gp(double uhol);

// The angle shown beside each picture for a mouse point: whole gons measured
// clockwise from the top.
int16_t zobrazeny_uhol_gp(float x, float y);
int16_t zobrazeny_uhol_zpmz(float x, float y);

// The GP arrow on a white picture: the circle of radius 40, the head's half
// on the a - 100 side filled black, the axis, the cross bar and the outline
// of the empty half, with a black pen one pixel wide.
void kresli_severku_gp(Dc& dc, double uhol);

// The ZPMZ arrow: a red shaft and barbs two pixels wide and a red bold "S"
// above the tip, centred on point 4. Following the mouse the letter is drawn
// at the scale 0.41 in size 11 (top 12 pixels above point 4), from the
// stored angle at 0.4 in size 12 (top 10 above).
void kresli_severku_zpmz(Dc& dc, const SeverkaObrys& o, bool za_mysou);
// The outline of a stored ZPMZ angle: rounded to a whole gon, halves to the
// even neighbour (150.5 gives 150, 151.5 gives 152).
SeverkaObrys obrys_ulozenej_severky_zpmz(double uhol);

}  // namespace gp
