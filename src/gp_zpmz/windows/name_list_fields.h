#pragma once
// The drop-down name lists of the descriptive tables: entering a list
// reloads it from its file and keeps the name it showed (the equal entry is
// chosen, or the name stays shown when the list lacks it); leaving an
// editable list keeps a new name in the list and its file.

#include "gp_zpmz/name_lists.h"

#include <QString>
#include <functional>

class QComboBox;
struct AppContext;

namespace gp {

// A pick list of a register file (`profily::kZoznamOsob`,
// `profily::kZoznamOverovatelov`). `pri_odchode` is told the shown name,
// trimmed, and its place in the file's list (-1 when none) on leaving.
void zoznam_na_vyber(AppContext& ctx, QComboBox* c, const QString& subor,
                     std::function<void(const QString&, int)> pri_odchode);

// An editable list kept by `zoznam`: entering reloads it (the text stays),
// leaving keeps a new text (trimmed first when `orezat`) and then tells
// `pri_odchode` the trimmed text.
void upravitelny_zoznam(AppContext& ctx, QComboBox* c, ZoznamVSubore& zoznam, bool orezat,
                        std::function<void(const QString&)> pri_odchode = {});
// Removes the chosen entry of an editable list from it and its file.
void odstran_z_zoznamu(AppContext& ctx, QComboBox* c, ZoznamVSubore& zoznam);

}  // namespace gp
