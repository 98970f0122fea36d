#pragma once
// The geodetic calculators: permitted deviation between two determinations
// of an area, the limit deviation of a parcel's area (2011 rules), areal
// shrinkage of a map sheet, yokes and fathoms to square metres and the
// accuracy criteria of a point's identity. One frame is shown at a time; the
// arithmetic is in registers/geodetic_calcs.h. Opened by the main window,
// which hides while it is open.

#include "platform/messages.h"
#include "platform/ui/form.h"
#include "registers/geodetic_calcs.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StavovyRiadok;

class Form12 : public Form {
    Q_OBJECT
public:
    Form12(AppContext& ctx, FormRegistry& forms);

    void Start_frame();
    void Povolena_odchylka();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command9_Click();
    void Command4_Click();
    void Command21_Click();
    void Command7_Click();
    void Command8_Click();
    void Command5_Click();
    void Command20_Click();
    void Command10_Click();
    void Command11_Click();

    // The pairs of calculator 2 as the last scale click left them.
    vypocty::Koeficienty par_ciselnej() const { return ciselna_; }
    vypocty::Koeficienty par_neciselnej() const { return neciselna_; }

    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command4 = nullptr;
    // Calculator 1.
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame10 = nullptr;
    QGroupBox* Frame11 = nullptr;
    QGroupBox* Frame12 = nullptr;
    QGroupBox* Frame13 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    std::array<QRadioButton*, 5> Mierka1{};  // Option7 to Option11
    QRadioButton* Option12 = nullptr;
    QRadioButton* Option13 = nullptr;
    std::array<QRadioButton*, 4> Kvalita{};  // Option14 to Option17
    QLineEdit* Text28 = nullptr;
    QPushButton* Command21 = nullptr;
    QLineEdit* Text29 = nullptr;
    // Calculator 2.
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, vypocty::kMierokCiselna> Ciselna{};     // Option1 to Option4, Option20
    std::array<QRadioButton*, vypocty::kMierokNeciselna> Neciselna{}; // Option21 to Option29
    QLineEdit* Text7 = nullptr;
    QPushButton* Command7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPushButton* Command8 = nullptr;
    QLineEdit* Text10 = nullptr;
    // Calculator 3.
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 6> Zrazka{};  // Text1 to Text6
    QRadioButton* Option18 = nullptr;
    QRadioButton* Option19 = nullptr;
    QPushButton* Command5 = nullptr;
    QLineEdit* Text11 = nullptr;
    // Calculator 4.
    QGroupBox* Frame8 = nullptr;
    QLineEdit* Text25 = nullptr;
    QLineEdit* Text26 = nullptr;
    QPushButton* Command20 = nullptr;
    QLineEdit* Text27 = nullptr;
    // Calculator 5.
    QGroupBox* Frame6 = nullptr;
    QRadioButton* Option30 = nullptr;
    QRadioButton* Option31 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QPushButton* Command10 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text14 = nullptr;
    std::array<QRadioButton*, 7> Mierka5{};  // Option32 to Option38
    QLineEdit* Text16 = nullptr;
    QLineEdit* Text17 = nullptr;
    QPushButton* Command11 = nullptr;
    QLineEdit* Text18 = nullptr;
    QLineEdit* Text19 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& zrus, int rezim) override;

private:
    void vytvor_ovladacie_prvky();
    void ukaz_ramec(QGroupBox* ramec, int vyska);
    void typ_mapy(bool vektorova);
    void tipy_zrazky(bool v_metroch);
    void sprava(const QString& text, Ikona ikona);

    vypocty::Koeficienty ciselna_;
    vypocty::Koeficienty neciselna_;
};
