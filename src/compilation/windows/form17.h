#pragma once
// The notes editor: the statement's notes one a row with the fields of the
// note being edited (text, kind, parcel), the predefined notes of the
// program folder and the list of former KN parcels made of several parts.
// The statement window opens it and is shown again when it is left; "Návrat"
// also rebuilds the compiled statement with the edited notes.

#include "compilation/notes_editor.h"
#include "platform/ui/form.h"

#include <array>

class GridView;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class StavovyRiadok;
class UpDown;

class Form17 : public Form {
    Q_OBJECT
public:
    Form17(AppContext& ctx, FormRegistry& forms);
    ~Form17() override;

    EditorPoznamok& editor() { return e_; }

    GridView* MSFlexGrid1 = nullptr;  // the notes
    GridView* MSFlexGrid2 = nullptr;  // the predefined notes
    GridView* MSFlexGrid3 = nullptr;  // the parcels made of several parts
    // Text1 (the note), Text2 (a new predefined note), Text3 (the row number).
    std::array<QLineEdit*, 4> Text{};
    // Option1 to Option5, the kinds.
    std::array<QRadioButton*, 6> Option{};
    QComboBox* Combo1 = nullptr;
    // Command1, 2, 3, 6, 7, 8 and 9 at their numbers.
    std::array<QAbstractButton*, 10> Command{};
    UpDown* UpDown1 = nullptr;  // moves a predefined note
    UpDown* UpDown2 = nullptr;  // moves a note
    std::array<QLabel*, 5> Label{};
    QGroupBox* Frame1 = nullptr;  // " Editácia a vstup poznámok "
    StavovyRiadok* StatusBar1 = nullptr;
    std::array<QLabel*, 7> Panel{};  // panels 1 to 6

    // The mouse button released over the notes grid, on row `riadok`.
    void MSFlexGrid1_MouseUp(int riadok);
    // The closing steps: notes analysis, predefined notes written, this
    // window hidden and the statement window shown.
    void zatvor_poznamky();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void vytvor_ovladacie_prvky();
    void prepoj_udalosti();
    // Text3 and the window's width after a refill of the notes grid.
    void po_obnove();
    void Option_Click(int druh);
    void vyber_druh(int druh);
    // Stores the note being edited; true when it was stored.
    bool Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void Command7_Click();
    // The note that became current (chosen, or brought under the current row
    // by a deletion or by a store that moved on to it) into the text, the
    // kind and the parcel.
    void zobraz_poznamku(const VybranaPoznamka& v);
    void zobraz_dlzku(const QLineEdit* t);
    void do_textu1(const QString& text);

    // The note's fields (text, kind, parcel) as last chosen or stored:
    // leaving asks while they differ ("Áno" stores the note, a refused store
    // keeps the window; "Nie" drops the typing; "Zrušiť" keeps the window).
    QStringList stav_pola() const;
    bool odchod_z_poznamky();
    QStringList pole_nacitane_;

    EditorPoznamok e_;
    // The closing steps ran in this leaving ("Návrat" runs them before the
    // unload, which would otherwise run them again).
    bool zatvorene_ = false;
};
