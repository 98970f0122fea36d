#pragma once
// The check of the KN state with parts, shown modally by Form22: the new
// parcels that receive KN parts, the parts of the parcel chosen there and
// the errors found. The window changes nothing; its only way out is
// "&Ukončenie kontroly".

#include "entry_kn/kn_check.h"
#include "platform/grid.h"
#include "platform/ui/form.h"

#include <array>

class GridView;
class QFrame;
class QLabel;
class QPushButton;
class StavovyRiadok;

class Form13 : public Form {
    Q_OBJECT
public:
    Form13(AppContext& ctx, FormRegistry& forms);
    ~Form13() override;

    // MSFlexGrid1 to MSFlexGrid6 (index 0 unused) and their views.
    std::array<Grid, 7> MSFlexGrid;
    std::array<GridView*, 7> MSFlexGrid_view{};
    QPushButton* Command2 = nullptr;
    QLabel* Label_zostava = nullptr;
    QLabel* Label_diely = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    // The layout of statement type 5 (else of types 2 and 4).
    bool typ_5 = false;

    void obnova_2();
    void obnova_5();
    // Parts lists of KN row `riadok`.
    void vypln_tabulku(int riadok);
    void vypln_tabulky(int riadok);
    // A click in the list of compiled parcels (MSFlexGrid2 or MSFlexGrid4).
    void vyber_parcelu();
    void Command2_Click();

protected:
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void rozloz(bool typ5);
    void zostava(const KontrolaKn& k);
    void chyby(const QStringList& zoznam);
    void diely(int index, const std::vector<RiadokDielu>& riadky, const char* stlpec1);
    std::array<QFrame*, 2> ciary{};
};
