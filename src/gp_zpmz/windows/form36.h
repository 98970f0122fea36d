#pragma once
// The purpose-of-GP editor: a template from "Tabulka_GP.zqv" with the
// placeholder "XXX" replaced by parcel numbers of the new state, wrapped into
// the four printed lines, previewed, and taken over into items 7 to 10.

#include "gp_zpmz/field_gauge.h"
#include "gp_zpmz/new_state.h"
#include "gp_zpmz/purpose.h"
#include "gp_zpmz/windows/field_conduct.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class StavovyRiadok;

class Form36 : public Form {
    Q_OBJECT
public:
    Form36(AppContext& ctx, FormRegistry& forms);

    // The procedures of the window.
    void vypln_text();
    void nahlad_ucelu();
    void uloz_ptext();
    void NS_1();
    void NS_3();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void List1_DblClick();
    void List2_DblClick();

    // The measurer of the wrapping and the preview (the print font's by default).
    void nastav_merac(gp::MeracTextu m) { merac_ = std::move(m); }
    const QString& text_ucelu() const { return text_ucelu_; }
    // -1 up, 0 down.
    int smer_presunu() const { return smer_presunu_; }
    void prepni_smer();

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3[5] = {};  // 1 to 4
    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QToolButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zobraz_sablony(int vybrana);
    void novy_stav(gp::SadaVlastnikov sada);

    gp::SablonyUcelu sablony_;
    gp::MeracTextu merac_;
    gp::SpravaniePoli* spravanie_ = nullptr;
    QString text_ucelu_;
    int smer_presunu_ = -1;
};
