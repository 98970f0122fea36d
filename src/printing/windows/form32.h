#pragma once
// The print preview: the page picture of the document the print kind names
// (ctx.program.nahlad_typ, for a blank form also tlacivo_typ), paging, the
// page box and the scroll bars. The window is made anew for each showing
// and modal; closing it discards its state. It prints the page shown, all
// pages or a selection on the current printer, sets the printer up, saves
// the page as a picture and moves the north arrows and the ZPMZ scale
// caption with two presses on the page.

#include "platform/ui/form.h"
#include "printing/preview.h"
#include "program/app_context.h"

#include <memory>

class ImageDc;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class StavovyRiadok;

// Sets the print kind (and for "tlacivo" the blank form) and shows the
// preview modally; every caller shows it through here.
void zobraz_nahlad(AppContext& ctx, FormRegistry& forms, const QString& nahlad_typ, int16_t tlacivo_typ = 0);

class Form32 : public Form {
    Q_OBJECT
public:
    Form32(AppContext& ctx, FormRegistry& forms);
    ~Form32() override;

    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QToolButton* Command9 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command10 = nullptr;
    QToolButton* Command3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QToolButton* Command4 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QToolButton* Command5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QToolButton* Command7 = nullptr;
    QToolButton* Command8 = nullptr;
    QToolButton* Command6 = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    // The showing's state and the page picture (for tests).
    const Nahlad& nahlad() const { return nahlad_; }
    QImage obrazok() const;
    // Where the page picture stands in its viewport, 1/1440 inch.
    QPoint poloha_obrazka() const { return poloha_tw_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // PgUp and PgDn page; the arrows, Home and End scroll the page.
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void Command3_Click() { listuj_na(3); }
    void Command4_Click() { listuj_na(4); }
    void Command11_Click() { listuj_na(11); }
    void Command12_Click() { listuj_na(12); }
    void Command9_Click();
    void Command6_Click();
    void Command1_Click();
    void Command2_Click();
    void Command10_Click();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Picture2_MouseDown(QPoint bod);

    // The Info frame: orientation picture, paper name, copies, and its
    // caption with the printer's name.
    void orientacia_stranky();
    void format_papiera();
    void nastav_kopie();
    void obnov_info();
    void HScroll1_Change();
    void VScroll1_Change();

    void listuj_na(int tlacidlo);
    // Shows the logic's state in the controls.
    void zobraz_ovladace();
    void obnov_obrazok();
    QAbstractButton* tlacidlo(int cislo) const;
    void umiestni_obrazok(int lavy, int vrch);
    // Places the tool strip along the top of a window `sirka_okna` pixels wide.
    void rozloz_nastroje(int sirka_okna);

    Nahlad nahlad_;
    std::unique_ptr<ImageDc> obrazok_;
    // Sizes of the viewport and of the page picture, and the picture's place,
    // in 1/1440 inch.
    QSize ram_tw_;
    QSize obrazok_tw_;
    QPoint poloha_tw_;
};
