#pragma once
// The check of the legal state and its parts, shown modally by the
// legal-state window: the compiled parcels, the legal parts of the chosen
// one and the errors found. It changes nothing but the chosen parcel; its
// way out is "Ukončenie kontroly".

#include "platform/grid.h"
#include "platform/ui/form.h"

#include <QString>
#include <array>

class GridView;
class QFrame;
class QLabel;
class QPushButton;
class StavovyRiadok;

class Form07 : public Form {
    Q_OBJECT
public:
    Form07(AppContext& ctx, FormRegistry& forms);
    ~Form07() override;

    // The former and the new legal-state totals as the legal-state window
    // shows them, handed over before the window is shown.
    QString text22, text23;

    Grid MSFlexGrid1, MSFlexGrid2, MSFlexGrid3;  // parts, compiled parcels, errors
    GridView* MSFlexGrid1_view = nullptr;
    GridView* MSFlexGrid2_view = nullptr;
    GridView* MSFlexGrid3_view = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command4 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    void vypln_tabulku();
    void MSFlexGrid2_Click();
    void Command4_Click();

protected:
    void Form_Activate() override;

private:
    std::array<QFrame*, 3> ciary{};
};
