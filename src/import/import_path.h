#pragma once

#include <QString>

// The statement's path for a file chosen for an import: its extension, in any
// letter case, replaced by "ZQ", or ".ZQ" added to a name without one (a name
// that only begins with a dot has none), so that no save writes over the
// imported file.
QString cesta_importovaneho_vykazu(const QString& subor);
