#pragma once
// Control images: a drawn page compared with a PNG kept in tests/fixtures.
// Two pixels match when no colour channel differs by more than the
// tolerance; a few stray pixels (antialiasing at the edges of letters) may be
// allowed. On a mismatch the drawn page and a difference image (differing
// pixels red over a faded copy of the control image) are written to the
// tests' temporary folder and named in the failure. With the environment
// variable TARVIX_PREPIS_KONTROLNE=1 the fixture is rewritten from the drawn
// page instead (on purpose, after a change of the drawing is checked by eye).

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

struct Tolerancia {
    int kanal = 48;       // largest difference of a channel that still matches
    int pixelov = 16;     // differing pixels allowed
};

::testing::AssertionResult zhoda_s_kontrolnym(const QImage& nakreslene, const QString& meno,
                                              Tolerancia t = Tolerancia{});

// Folder of the files a failed comparison writes.
QString priecinok_rozdielov();
