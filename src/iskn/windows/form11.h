#pragma once
// The ISKN viewer window and its load screen: find a cadastral territory by
// the start of its name, choose the folder of its tables, load its DBF tables
// or an FPU exchange file, and read per table what the load did. The views
// show their frames in place of the load screen (otvor_pohlad); "Načítať
// nové údaje" brings the load screen back as it was left.

#include "iskn/iskn_data.h"
#include "iskn/iskn_pohlad.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/grid.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

#include <array>
#include <vector>

class Form11Kontrola;
class GridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTabWidget;
class QPushButton;
class StavovyRiadok;
class UpDown;

class Form11 : public Form {
    Q_OBJECT
public:
    Form11(AppContext& ctx, FormRegistry& forms);
    ~Form11() override;

    // Shows or hides the load screen's controls and frames in one step.
    void Pracovna_plocha(bool zobraz);
    // A view shows its frame in place of the load screen; "Načítať nové
    // údaje" becomes available and hides the frame again.
    void otvor_pohlad(QWidget* ram);

    // Handlers, public for the tests.
    void Command5_Click();
    void MSFlexGrid10_Click();
    // Takes the highlight off every territory of the search results.
    void odznac_vysledky();
    void Command6_Click();
    void Command18_Click();
    void Command21_Click();
    void Command4_Click();
    void Command1_Click();
    void Command23_Click();
    void Text3_LostFocus();

    // Register views (register C, register E, register C by house numbers)
    // and the selection of parcels for the statement.
    void Command7_Click();
    void Command8_Click();
    void Command19_Click();
    void Command3_Click();
    void Command9_Click();
    void UpDown3_UpClick();
    void UpDown3_DownClick();
    void Text1_KeyPress(int kod);
    void Command13_Click();
    void vyhladaj_parcelu_C();
    void vyhladaj_parcelu_E();
    void vyhladaj_SC();
    void MSFlexGrid3_Click(int index);
    void Command11_Click();
    void Command16_Click();
    // Ownership and evidence sheets, owners and users.
    void Command2_Click();
    void Command10_Click();
    void Text16_KeyPress(int kod);
    void Text11_KeyPress(int kod);
    void UpDown1_Click(bool hore);
    void UpDown2_Click(bool hore);
    void Command14_Click();
    void Command15_Click();
    void Command12_Click();
    void Text21_KeyPress(int kod);
    void MSFlexGrid7_MouseUp(Qt::MouseButton tlacidlo);
    void vlastnik_meno();
    void uzivatel_meno();
    // Buildings and territories of origin.
    void Command20_Click();
    void Option_Click(int cislo);
    void Text22_KeyPress(int kod);
    void vyhladaj_udaj_SNP();
    void MSFlexGrid8_Click();
    void MSFlexGrid11_Click();
    void Command26_Click();
    QString hladany_vlastnik;
    QString hladany_uzivatel;
    // The up-downs' own values, held within 0 to 99999.
    int UpDown1_Value = 0;
    int UpDown2_Value = 0;
    // The view now shown: "C", "E" or "S" (register C by house numbers);
    // empty before the first register view.
    QString rezim_registra;

    IsknData& data() { return data_; }
    IsknPohlad& pohlad() { return pohlad_; }
    Grid& vysledky() { return vysledky_; }
    // The checks' group and the list of discrepancies (form11_kontrola.h).
    Form11Kontrola& kontrola() { return *kontrola_; }

    // Window variables the views share.
    QString iskn_adresar;
    int zaciatok_sc = 0;
    // The territory's name the views show in their titles: the chosen
    // territory after a DBF load, the file's own after an FPU load.
    QString nazov_pohladov;

    QLabel* Label1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command5 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    GridView* MSFlexGrid10 = nullptr;
    QPushButton* Command18 = nullptr;
    QGroupBox* Frame17 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command6 = nullptr;
    // The eight table frames in load order (Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv):
    // Frame2, Frame4, Frame11, Frame18, Frame12, Frame13, Frame15, Frame16.
    struct RamTabulky {
        QGroupBox* ram = nullptr;
        QLineEdit* pocet = nullptr;  // Text2, Text10, Text25, Text17, Text26, Text27, Text28, Text29
        QLabel* cas = nullptr;
        QLabel* datum = nullptr;
    };
    std::array<RamTabulky, kPocetIsknDbf> tabulky;
    // Status marks Label34(0) to (7).
    std::array<QLabel*, kPocetIsknDbf> Label34 = {};
    QGroupBox* Frame19 = nullptr;
    QPushButton* Command21 = nullptr;
    QCheckBox* Check4 = nullptr;
    QGroupBox* Frame10 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    // Register page frame and the view buttons.
    QGroupBox* Frame1 = nullptr;
    GridView* MSFlexGrid3_1 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command9 = nullptr;
    UpDown* UpDown3 = nullptr;
    QPushButton* Command13 = nullptr;
    QLineEdit* Text18 = nullptr;
    QPushButton* Command11 = nullptr;
    QLineEdit* Text19 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command10 = nullptr;
    // Ownership sheet.
    QGroupBox* Frame6 = nullptr;
    QLineEdit* Text16 = nullptr;
    UpDown* UpDown1 = nullptr;
    QPushButton* Command14 = nullptr;
    GridView* MSFlexGrid5 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    // Evidence sheet.
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text11 = nullptr;
    UpDown* UpDown2 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    // Owners and users by name.
    QPushButton* Command15 = nullptr;
    QPushButton* Command12 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLabel* Label26 = nullptr;
    QLineEdit* Text21 = nullptr;
    GridView* MSFlexGrid7 = nullptr;
    // The territory's name in the sheet, name-list and buildings frames.
    std::vector<QLabel*> nazvy_uzemia;
    GridView* MSFlexGrid11 = nullptr;  // the buildings tab of the ownership sheet
    // Buildings of the territory.
    QPushButton* Command20 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QLabel* Label28 = nullptr;
    QLineEdit* Text22 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    GridView* MSFlexGrid8 = nullptr;
    // Territories of origin.
    QPushButton* Command26 = nullptr;
    QGroupBox* Frame22 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
    Grid& povodne_ku() { return povodne_ku_; }
    // The selection on the load screen.
    QGroupBox* Frame7 = nullptr;
    QLineEdit* Text20 = nullptr;
    QPushButton* Command16 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void zobraz_tabulku(IsknDbf t, const VysledokTabulky& v);
    void vymaz_znacky();
    void zaverecne_kroky(const QString& nazov);
    IsknUdalostiNacitania udalosti(bool* vymazane);
    void vytvor_registre();
    void otvor_register(const QString& rezim);
    void posun_strany(bool dalej, int o);
    void obnov_stranu();
    void hladaj_parcelu(bool register_e);
    void ukaz_pocet_vybranych();
    void vytvor_listy();
    void ukaz_list_vlastnictva();
    void ukaz_evidencny_list();
    void otvor_list_vlastnictva(int32_t lv);
    void otvor_evidencny_list(int32_t el);
    void otvor_zoznam_mien(bool vlastnici);
    void hladaj_mena_zoznamu(bool vlastnici);
    void vytvor_stavby();
    int rezim_stavieb() const;

    IsknData data_;
    IsknPohlad pohlad_;
    Grid vysledky_;
    Grid povodne_ku_;
    std::vector<QWidget*> plocha_;
    std::vector<QWidget*> pohlady_;
    Form11Kontrola* kontrola_ = nullptr;
};
