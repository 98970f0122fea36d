#pragma once
// The KN entry window of statement types 2, 4 and 5 (with KN parts).

#include "entry_kn/windows/kn_okno.h"

class Form22 : public KnOkno {
    Q_OBJECT
public:
    Form22(AppContext& ctx, FormRegistry& forms);
};
