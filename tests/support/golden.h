#pragma once
// Expected text dumps of grids that other parts of the program read (the
// compiled statement, the protocol table): a test writes the grid as text and
// compares it with a file in tests/fixtures. A mismatch names the differing
// lines, so the reader sees what a fault changed. Run a test with
// TARVIX_PREPIS_PREDLOHY=1 to write the files anew (on purpose only).

#include "platform/grid.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// One line of dimensions and widths, then a line per row: the row number,
// "merge" for a merge row (while free merging is on), "page" when its first
// cell has the background `farba_zaciatku`, then for each non-empty cell its
// column, its quoted text, "bold", its alignment when it is not the default
// left, and its font size.
QString vypis_mriezky(const Grid& g, int64_t farba_zaciatku);

// Compares `text` with the file `meno` under tests/fixtures.
testing::AssertionResult zhoda_s_predlohou(const QString& text, const QString& meno);
// Compares the bytes of a file the program writes with the file `meno` under
// tests/fixtures, byte for byte; a mismatch names the differing lines read in
// code page 1250, with "\r" for each CR.
testing::AssertionResult zhoda_bajtov_s_predlohou(const QByteArray& bajty, const QString& meno);
