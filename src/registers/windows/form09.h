#pragma once
// The register of cadastral territories: the territories of a district chosen
// by region and district, sortable by a header click, and a search by the
// beginning of a name from whose result a territory is jumped to. Reads the
// register only; remembers the region and district ("RKU"/"Kraj", "Okres").
// Opened by the main window, which hides while it is open.

#include "platform/grid.h"
#include "platform/ui/form.h"

class GridView;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class StavovyRiadok;

class Form09 : public Form {
    Q_OBJECT
public:
    Form09(AppContext& ctx, FormRegistry& forms);

    // Record n's district name; keeps its district code.
    QString Okress(const QString& zaznam);
    void Vyfarb_Riadok(int stary, int novy);
    void Vyhladaj_Okresy(int kraj);
    void Zoznam_KU(const QString& okres);

    void List1_Click();
    void List2_Click();
    // A click on row `riadok`, column `stlpec` of the territory table.
    void FG1_Click(int riadok, int stlpec);
    void Command2_Click();
    void Command3_Click();
    void Image1_Click();
    void FG2_Click(int riadok);
    void Command1_Click();

    Grid& zoznam() { return fg1_; }
    Grid& najdene() { return fg2_; }
    int zvyrazneny_riadok() const { return zvyrazneny_; }

    GridView* FG1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3 = nullptr;
    QToolButton* Image1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    GridView* FG2 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& zrus, int rezim) override;

private:
    void vytvor_ovladacie_prvky();
    void uloz(const QString& kluc, int hodnota);

    Grid fg1_;
    Grid fg2_;
    int zvyrazneny_ = 1;
    QString kod_okresu_;
};
