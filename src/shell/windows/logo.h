#pragma once
// The program's logo pictures, drawn rather than shipped as files.

#include <QIcon>
#include <QPixmap>

// The emblem: parcels of a map sheet with a survey line across them.
QPixmap logo_programu(QSize velkost);
// The program's name as a picture.
QPixmap nazov_programu_obrazok(QSize velkost);
// The program's icon: the emblem in the usual icon sizes.
QIcon ikona_programu();
