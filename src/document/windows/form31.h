#pragma once
// The land types window: keeps the land-type conversion table (KDP.zqv and
// its copy in memory) and the short list of use codes or building codes of
// the pair in use; opens the window of the full texts of the codes.

#include "platform/grid.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

#include <cstdint>

class GridView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class StavovyRiadok;

class Form31 : public Form {
    Q_OBJECT
public:
    Form31(AppContext& ctx, FormRegistry& forms);
    ~Form31() override;

    // Fills the grid from the conversion table in memory.
    void obnova_tabulky();
    // Replaces the table in memory by the grid's rows and rewrites KDP.zqv;
    // false (and a message) when that failed: table and file then stay as
    // they were and the grid shows the table again.
    bool uloz_udaje();

    // Code list.
    QRadioButton* Option7;
    QRadioButton* Option8;
    QListWidget* List1;
    QPushButton* Command3;
    QLineEdit* Text4;
    QLineEdit* Text1;
    QPushButton* Command1;
    // Conversion table.
    Grid FG1;
    GridView* FG1_view;
    QPushButton* Command5;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* Command4;
    // Full texts, return.
    QPushButton* Command6;
    QPushButton* Command2;
    StavovyRiadok* StatusBar1;
    QLabel* StatusBar1_volne;  // panel 5: characters still free in the focused box
    QLabel* Image1;

    // The grid row last clicked (0 none) and the line of the last add.
    int16_t vybrany_riadok = 0;
    QString posledny_riadok;

    void Option7_Click();
    void Option8_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void FG1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void zobraz_zoznam(bool stavby);
    bool zapis_zoznam_suboru();
    bool smie_upravit_zoznam();
    bool odmietni_oddelovac(QLineEdit* t);
    void zorad_tabulku();
    void volne_znaky(int limit, const QString& text);

    // The file of the list shown, its code width, and whether it was read whole.
    QString subor_zoznamu_;
    int sirka_kodu_ = 0;
    bool zoznam_cely_ = false;
};
