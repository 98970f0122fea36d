#pragma once
// The legal-state window: the legal-state rows in a grid, the fields of the
// current row, the kind of legal state with what it switches (lists, limits,
// buttons), the parts entry line, the totals and the pop-up panels.

#include "document/entry_fields.h"
#include "entry_legal/legal_kinds.h"
#include "entry_legal/legal_parts.h"
#include "entry_legal/legal_takeover.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "platform/ui/form.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

class GridView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QListWidget;
class StavovyRiadok;

class Form14 : public Form {
    Q_OBJECT
public:
    Form14(AppContext& ctx, FormRegistry& forms);
    ~Form14() override;

    Grid MSFlexGrid1;  // legal-state rows
    GridView* MSFlexGrid1_view = nullptr;
    Grid MSFlexGrid2;  // parts
    GridView* MSFlexGrid2_view = nullptr;
    Grid MSFlexGrid3;  // take-over list
    GridView* MSFlexGrid3_view = nullptr;
    QSpinBox* UpDown1 = nullptr;

    QGroupBox* Frame1 = nullptr;
    // Option1 to Option5 at 1 to 5.
    std::array<QRadioButton*, 6> Option{};
    QComboBox* Combo5 = nullptr;
    QLineEdit* Text17 = nullptr;

    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    // Text1 to Text26 at their numbers (Text17 is the kind frame's).
    std::map<int, QLineEdit*> Text;
    // Combo1 to Combo7 at 1 to 7 (Combo5 also above).
    std::array<QComboBox*, 8> Combo{};
    std::map<int, QLabel*> Image;
    std::map<int, QPushButton*> Command;
    QCheckBox* Check1 = nullptr;
    // Frame2 to Frame13 at their numbers.
    std::map<int, QWidget*> Frame;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    std::array<QLabel*, 7> Panel{};  // panels 1 to 6

    // Window variables.
    int16_t ps_horny_riadok = 0;
    // The selected part, its grid rows and the edit state.
    VyberDielu diely;
    // The take-over list shown and the row clicked in it.
    ZoznamPrevzatia prevzatie;
    QStringList plne_kody_dp;
    QStringList plne_kody_stavieb;
    QStringList kody_dp;

    void definicia_tabulky();
    void edituj_udaje();
    void zmena_textu();
    void Nacitaj_kody_stavby();
    // The switching of a kind, as a click on its option does.
    void prepni_druh(int moznost);
    void Option_Click(int moznost);
    void Combo5_Click();
    void Combo2_GotFocus();
    void Combo4_GotFocus();

    // The rows: grid refill with the totals, the row buttons, the grid, the
    // row moves.
    bool ps_bez_vymery = false;
    void obnova_tabulky();
    // Saves the fields into the current row; true when the row was written.
    bool Command2_Click();
    void Command3_Click();
    void Command8_Click();
    void Command6_Click();
    void Command9_Click();
    void Command22_Click();
    void Command23_Click();
    void Command46_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_DblClick();
    void UpDown1_DownClick();
    void UpDown1_UpClick();

    // Land types and codes: conversion, full texts, clipboard, house number,
    // fathoms.
    int16_t schranka_dp_druh = 0;
    QString schranka_dp_vyuzitie;
    QString schranka_dp_stavba;
    bool schranka_ulozena = false;
    void Konverzia_DP();
    void Plny_kod_1(int topp, const QString& hlkod);
    void Plny_kod_2(int topp, const QString& hlkod);
    void uloz_schranku(bool dot);
    void vloz_schranku(bool dot);
    void ukaz_schranku();
    void Command15_Click();
    void Command43_Click();
    void Text5_GotFocus();
    // What entering the new parcel proposes: the new half from the former
    // and the remaining area.
    void navrh_noveho_stavu();
    // Runs a fill of the row's fields by the program (okno::vypln_programom).
    void vypln(const std::function<void()>& f);

    // Parts: totals, remaining area, grid, save, edit, delete, pick lists,
    // keypad.
    void spocitaj_diely();
    void odpocitaj_vymeru();
    void obnova_tab();
    // Saves the part fields as a part; true when the part was written.
    bool Command1_Click();
    // "&Kontrola údajov": the check window, modally, when there are parts and legal rows.
    void Command5_Click();
    void Command12_Click();
    void Command7_Click();
    void Command21_Click();
    void Command26_Click();
    void Command40_Click();
    void klavesnica(const QString& klaves);
    void MSFlexGrid2_Click();
    void List1_Click();
    void List2_Click();
    void List3_Click();

    // Take-over from the ISKN selection and from the KN rows.
    void vypln_tabulku_ISKN();
    void vypln_tabulku_KN();
    void Command10_Click();
    void Command11_Click();
    void Command16_Click();
    void Command17_Click();
    void MSFlexGrid3_Click();

    // Land-book data and the preset document texts.
    void Command13_Click();
    void Command14_Click();
    void Command44_Click();
    void Command45_Click();
    void Command41_Click();
    void Command42_Click();
    void Command27_Click();

    // The texts of the row's fields as last loaded or saved, and of the part
    // fields as last loaded, saved or emptied: closing the window or taking
    // another row of the grid asks while the fields differ from them.
    QStringList polia_nacitane;
    QStringList stav_poli() const;
    QStringList diel_nacitany;
    QStringList stav_dielu() const;
    // Typing not saved in the row's fields (`riadok`), then in the part
    // fields (`diel`), when the window closes (`vyber` false) or anything
    // else empties or loads them: each its question, "Áno" saving through
    // the row's or the part's own save (a refused save keeps the fields),
    // "Nie" dropping the typing, "Zrušiť" keeping it. True: the fields may go.
    bool opustenie_poli(bool vyber, bool riadok = true, bool diel = true);
    // A land type or code field holds what the user chose or typed, not
    // what was loaded, saved or filled by the program: a switch of the kind
    // would empty it.
    bool kody_napisane() const;
    // The texts of the land type and code fields, former then new.
    QStringList texty_kodov() const;
    // The option of the kind switched last.
    int zvolena_moznost = 3;
    // The option whose access key was pressed, and the control of the window
    // that had the focus then (the key's click follows a moment later).
    QPointer<QRadioButton> volba_klavesou_;
    QPointer<QWidget> fokus_pred_klavesou_;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The part chosen before a question whose "Áno" saved another part
    // (and so chose it) is chosen again, the list shown as it stood.
    void vrat_vyber_dielu(const VyberDielu& vyber);
    // The key S in the former area under kinds 0 and 1 (fathoms); true when taken.
    bool siahy_klavesou(QObject* o, QEvent* e);
    void vytvor_ovladacie_prvky();
    void vytvor_polia();
    void vytvor_tlacidla();
    void vytvor_ramy();
    void pripoj_riadky();
    void pripoj_polia();
    void pripoj_kody();
    void pripoj_diely();
    PravidlaPrevzatia pravidla_prevzatia(bool z_kn) const;
    void plny_kod(QComboBox* c, int znakov, int topp, bool stavba);
    void pocitadlo(QLineEdit* t, int pocet);
    void chyba(const rt::RuntimeError& e, const QString& titulok, const QString& koniec = QString());
    void vstup_do_kodu(bool dot);
    void vyber_druh(QComboBox* c, const QString& text);
};
