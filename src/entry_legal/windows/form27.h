#pragma once
// The choice of the new parcels subject to the legal arrangement (statement
// type 7), between the KN entry window and the legal-state window: a click
// switches a parcel between "Áno" and "Nie"; closing opens the legal state.

#include "platform/grid.h"
#include "platform/ui/form.h"

class GridView;
class QLabel;
class QPushButton;
class StavovyRiadok;

class Form27 : public Form {
    Q_OBJECT
public:
    Form27(AppContext& ctx, FormRegistry& forms);
    ~Form27() override;

    Grid MSFlexGrid1;
    GridView* MSFlexGrid1_view = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    void obnova_tabulky();
    void MSFlexGrid1_Click();
    void Command1_Click();

protected:
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
};
