#pragma once
// The boundary-marking editor: kinds of marking picked from the list of
// "Stabilizacia.zqv" and joined by ", " into the text that goes into item 15
// (opened from the GP table, mode "G") or item 35 (from the ZPMZ table, mode
// "Z"). The list can be extended, pruned and sorted.

#include "gp_zpmz/boundary_marking.h"
#include "gp_zpmz/windows/field_conduct.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

class GridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StavovyRiadok;

class Form39 : public Form {
    Q_OBJECT
public:
    Form39(AppContext& ctx, FormRegistry& forms);

    // Set by the opener before it shows the window: "G" or "Z".
    QString oznacenie_typ_tabulky;

    // Opens the editor modally over the opener's marking text; the item
    // changes only by "&Prevziať".
    static void otvor(AppContext& ctx, FormRegistry& forms, const QString& typ, const QString& text);

    gp::ZoznamStabilizacie& zoznam() { return zoznam_; }
    gp::SpravaniePoli& spravanie() { return *spravanie_; }
    // The row last clicked (0 = none yet); it keeps its number after a removal.
    int vybrany_riadok() const { return vybrany_; }

    void FG1_Click();
    void FG1_DblClick();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    GridView* FG1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    QLabel* Panel5 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The selected row in the focus colour, every other kind in the window's.
    void ofarbi();

    gp::ZoznamStabilizacie zoznam_;
    gp::SpravaniePoli* spravanie_ = nullptr;
    int vybrany_ = 0;
};
