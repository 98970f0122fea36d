#pragma once
// The KN entry window of statement types 1, 3, 6 and 7 (no KN parts).

#include "entry_kn/windows/kn_okno.h"

class Form04 : public KnOkno {
    Q_OBJECT
public:
    Form04(AppContext& ctx, FormRegistry& forms);
};
