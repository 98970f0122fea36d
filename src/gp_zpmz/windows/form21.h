#pragma once
// The ZPMZ descriptive table window: the fields of items 31 to 54 of the open
// statement, filled from the items at every activation and stored into them
// at every key release and before anything is opened from here or the window
// closes; the territory search, the take-over from the GP table and the
// preview of the ZPMZ sheet.

#include "gp_zpmz/name_lists.h"
#include "gp_zpmz/windows/field_conduct.h"
#include "gp_zpmz/windows/territory_search.h"
#include "gp_zpmz/zpmz_table.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

class GridView;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class StavovyRiadok;

class Form21 : public Form {
    Q_OBJECT
public:
    Form21(AppContext& ctx, FormRegistry& forms);

    // The procedures of the window.
    void datum_1();
    void datum_2();
    void nacitaj_tabulku();
    void uloz_tabulku_ZPMZ();
    void zatvor_zpmz();
    void sprava_textu();

    // The buttons.
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command15_Click();
    void Command16_Click();
    void Check1_Click();

    gp::SpravaniePoli& spravanie() { return *spravanie_; }
    gp::HladanieKu& hladanie() { return *hladanie_; }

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
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command16 = nullptr;
    QToolButton* Command8 = nullptr;
    QToolButton* Command15 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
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
    // The fields' texts and dates as one record, and back.
    gp::PoliaZpmz polia() const;
    void zobraz(const gp::PoliaZpmz& p);
    // Selects `meno` in a name list, inserting it at the top when the list
    // does not hold it.
    static void vyber_meno(QComboBox* c, const QString& meno);
    static void meno_navrch(QComboBox* c, const QString& meno);
    // Widens the name lists and the instrument list, their columns and the
    // window where the names the window filled in show cut.
    void rozsir_zoznamy();

    gp::SpravaniePoli* spravanie_ = nullptr;
    gp::HladanieKu* hladanie_ = nullptr;
    gp::ZoznamVSubore pristroje_{gp::kSuborPristrojov};
    gp::BlokyVyhotovitelov bloky_;
    void Combo3_Click();
    void Command2_Click();
    void Command14_Click();
};
