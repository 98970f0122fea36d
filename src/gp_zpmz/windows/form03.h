/*
 * Declares the window's class. Every control is a public pointer that stays null until the
 * constructor builds it. The public procedures can be called from outside. The private state ties
 * the author spin box to the profile file and records an exit through the return button.
 */
#pragma once
// The GP descriptive table window: the fields of GP items 1 to 27 of the open
// statement, copied from the items at every activation and back into them at
// every key release and before anything is opened from here; the author
// profile box of the register of users; the preview of the table.

#include "gp_zpmz/name_lists.h"
#include "gp_zpmz/windows/field_conduct.h"
#include "gp_zpmz/windows/north_arrow_picture.h"
#include "gp_zpmz/windows/territory_search.h"
#include "platform/ui/form.h"
#include "program/app_context.h"
#include "registers/profile_files.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class GridView;
class QToolButton;
class StavovyRiadok;

class Form03 : public Form {
    Q_OBJECT
public:
    Form03(AppContext& ctx, FormRegistry& forms);
    ~Form03() override;

    // The procedures of the window.
    void zobraz_udaj_vyhotovitel(int n);
    void nacitaj_XML_vyhot(const QString& cesta);
    void datum_1();
    // The north arrow of the stored angle.
    void severka_GP();
    void datum_2();
    void nacitaj_tabulku();
    void sprava_textu();
    void ukoncenie_tabulky();
    void uloz_tabulku_GP();

    // These accessors dereference objects that the constructor creates, so they are valid only
    // after construction.
    gp::SpravaniePoli& spravanie() { return *spravanie_; }
    gp::HladanieKu& hladanie() { return *hladanie_; }
    QString cesta_profilov() const { return cesta_profilov_; }

    // Slots 0 to 11 hold the boxes made by the ram helper, 12 the border marking box and 13 the
    // author box. The arrow and expert boxes are not kept here.
    QGroupBox* Frame[14] = {};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text16 = nullptr;
    QLineEdit* Text17 = nullptr;
    QLineEdit* Text18 = nullptr;
    QLineEdit* Text19 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command11 = nullptr;
    QToolButton* Command6 = nullptr;
    QToolButton* Command12 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
    gp::ObrazokSeverky* Picture1 = nullptr;  // the north arrow
    QLabel* Image1 = nullptr;
    QLabel* Picture2 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    QLabel* Panel5 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvor_ovladacie_prvky();
    void nastav_pravidla_poli();
    void slovo_stabilizacie(const QString& slovo);
    void UpDown1_Click();
    void Command12_Click();
    void Command6_Click();
    void pridaj_meno(QComboBox* c, const QString& meno);

    gp::SpravaniePoli* spravanie_ = nullptr;
    gp::HladanieKu* hladanie_ = nullptr;
    // File-backed list behind Combo1's entries; Command11 removes entries from it.
    gp::ZoznamVSubore uoverovatelia_{gp::kSuborUradnychOverovatelov};
    // Set in Form_Load; UpDown1_Click writes the selected profile number to this file.
    QString cesta_profilov_;
    // Read from that file; vybrany changes after a successful write of a new selection.
    profily::ProfilyAutorov profily_;
    // True only around setValue calls made by code, so the valueChanged handler shows the profile
    // without writing it.
    bool updown_z_programu_ = false;
    // Set by the return button, so closing does not store the table twice.
    bool ukoncena_ = false;
};
