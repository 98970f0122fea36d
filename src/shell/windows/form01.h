#pragma once
// The main window.

#include "platform/ui/form.h"

class Form01 : public Form {
    Q_OBJECT
public:
    Form01(AppContext& ctx, FormRegistry& forms);

protected:
    void Form_Load() override;
};
