#pragma once
// The ZPMZ text pages window: the free text of the ZPMZ text pages, whose
// display lines become the statement's ZPMZ lines when the box is left, with
// the caret's line and page in the status bar; the lower part of the sheet
// (items 55 to 58); the north arrow and the scale caption (items 59 and 60);
// the predefined texts of "Texty_ZPMZ.zqv" and the new state put on the
// clipboard for pasting. The ZPMZ table window fills it and shows it; its
// return button stores the items and shows the ZPMZ table again.

#include "gp_zpmz/windows/field_conduct.h"
#include "gp_zpmz/windows/north_arrow_picture.h"
#include "gp_zpmz/zpmz_text.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_services.h"
#include "program/app_context.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class StavovyRiadok;

class Form30 : public Form {
    Q_OBJECT
public:
    Form30(AppContext& ctx, FormRegistry& forms);

    // The ZPMZ table hands its items over: the lower part from items 55 to
    // 58, the print boxes and the scale from the two ZPMZ records.
    void nacitaj_z_poloziek();

    // The procedures of the window.
    void severka_sipka();
    void nacitaj_texty();
    void strany();
    void zatvortexty_zpmz();

    // The box's display lines as it shows them: a line that a line break
    // ends and every line the box wraps; an empty box has one empty line.
    QStringList zobrazene_riadky() const;
    // The display line of the caret, from 1.
    int riadok_kurzora() const;

    // The buttons.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // The right mouse button over the move button switches its direction.
    void prepni_smer();
    bool presun_hore() const { return hore_; }

    const gp::PredvoleneTextyZpmz& predvolene() const { return predvolene_; }
    // Where the texts for pasting go: the system clipboard unless told else.
    void nastav_schranku(Schranka* s) { schranka_ = s ? s : &systemova_schranka_; }

    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QToolButton* Command5 = nullptr;
    gp::ObrazokSeverky* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QComboBox* Combo1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    QLabel* Panel5 = nullptr;
    QLabel* Panel6 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvor_ovladacie_prvky();
    // Takes the box's display lines into the statement. A line holding "|"
    // or reading as a section marker of the statement file is refused (the
    // user is told, nothing is stored, false); when leaving the box, more
    // lines than the preview prints give a warning and are kept.
    bool vezmi_riadky(bool pri_odchode);
    void zobraz_riadok();
    void obnov_zoznam();
    int vybrany_text() const;

    QtSchranka systemova_schranka_;
    Schranka* schranka_ = &systemova_schranka_;
    gp::PredvoleneTextyZpmz predvolene_;
    gp::SpravaniePoli* spravanie_ = nullptr;
    int riadok_ = 1;
    int strana_ = 1;
    int pocet_stran_ = 1;
    bool hore_ = true;
    // The box's lines were last refused; return and quick save wait.
    bool odmietnute_ = false;
};
