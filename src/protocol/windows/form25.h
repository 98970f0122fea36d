#pragma once
// The protocol editing window: the protocol's header (item, GP and ZPMZ
// numbers, who computed it and when, the two map scales), the map-sheet
// tab and the calculation tab. Its logic lives in the protocol's core
// (vp::Vypocty, vp::MapoveListy, the header functions); the window mirrors
// the fields and options there and shows the three grids.

#include "gp_zpmz/windows/field_conduct.h"
#include "platform/ui/form.h"
#include "program/app_context.h"
#include "protocol/calculation_tab.h"
#include "protocol/map_sheets.h"

#include <array>

class GridView;
class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class StavovyRiadok;

class Form25 : public Form {
    Q_OBJECT
public:
    Form25(AppContext& ctx, FormRegistry& forms);
    ~Form25() override;

    vp::Vypocty& vypocty() { return vypocty_; }
    vp::MapoveListy& mapove_listy() { return listy_; }

    // Event handlers, also for tests.
    void FG3_Click();
    void FG2_Click();
    void MSFlexGrid1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command8_Click();
    void Command9_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void SSTab1_Click(int predosla);

    // Header.
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text8 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QCheckBox* Check1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};  // 1 to 5
    std::array<QRadioButton*, 6> Option2{};  // 1 to 5
    QToolButton* Command1 = nullptr;
    QToolButton* Command4 = nullptr;
    QToolButton* Command14 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    // Calculation tab.
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    GridView* FG3 = nullptr;
    std::array<QRadioButton*, 6> Option6{};  // 1 to 5
    std::array<QRadioButton*, 4> Option7{};  // 1 to 3
    std::array<QRadioButton*, 2> Option10{};  // 0 "+", 1 "-"
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command15 = nullptr;

    // Map-sheet tab.
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame10 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QRadioButton* Option11 = nullptr;
    QRadioButton* Option12 = nullptr;
    QRadioButton* Option13 = nullptr;
    QLineEdit* Text13 = nullptr;
    QPushButton* Option14 = nullptr;
    QPushButton* Option15 = nullptr;
    QPushButton* Option16 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    GridView* FG2 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void vytvor_ovladacie_prvky();
    QWidget* vytvor_vypocty();
    QWidget* vytvor_mapove_listy();
    void nastav_pravidla_poli();
    void prepoj_udalosti();
    // Shows what the calculation tab's logic changed: the area and deviation
    // fields and the methods.
    void zobraz_vypocty();
    // A view chosen on either tab.
    void vyber_pohlad(vp::Zoznam z);
    void vyber_sadu(vp::Zoznam z);
    // Leaves the window for the protocol table or the main window.
    void zatvor();

    vp::Vypocty vypocty_;
    vp::MapoveListy listy_;
    gp::SpravaniePoli* spravanie_ = nullptr;
    // While code fills the fields, their changes are not the user's.
    bool plnim_ = false;
    // Set once the window leaves: an activation still queued does nothing.
    bool odchadza_ = false;
};
