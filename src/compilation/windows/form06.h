#pragma once
// The statement window: the open statement compiled as form C or form E and
// shown in its grid, the six statement options, the page-start frame, the
// owner lines editor with its fills and clipboard, and the ways to the notes
// editor, the print preview, the spreadsheet export, the save and back to the
// main window. The
// compiled statement belongs to the window; while the window is loaded the
// preview reads it (and the box "print the GP table with the statement").

#include "compilation/compiled_statement.h"
#include "compilation/owner_lines.h"
#include "compilation/page_starts.h"
#include "platform/ui/form.h"

#include <QString>
#include <array>

class GridView;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class StavovyRiadok;

class Form06 : public Form {
    Q_OBJECT
public:
    Form06(AppContext& ctx, FormRegistry& forms);
    ~Form06() override;

    // The compiled statement the grid shows.
    ZostavenyVykaz& zostava() { return zostava_; }

    GridView* MSFlexGrid1 = nullptr;
    // Command1 to Command17 at their numbers (Command16 does not exist).
    std::array<QAbstractButton*, 18> Command{};
    // Text1 (the chosen parcel), Text2 to Text11 (owner lines 1 to 10),
    // Text12 and Text13 (the page-start frame).
    std::array<QLineEdit*, 14> Text{};
    // Check1 to Check5, Option1 to Option4, Label1 to Label6 at their numbers.
    std::array<QCheckBox*, 6> Check{};
    std::array<QRadioButton*, 5> Option{};
    std::array<QLabel*, 7> Label{};
    QGroupBox* Frame1 = nullptr;  // " Zmena počtu riadkov "
    QGroupBox* Frame2 = nullptr;  // " Označenie KN stavu "
    QFrame* Frame3 = nullptr;     // the legend banner
    QLabel* Image1 = nullptr;     // the owner-line clipboard
    StavovyRiadok* StatusBar1 = nullptr;
    std::array<QLabel*, 8> Panel{};  // panels 1 to 7

    // Window variables: the legend was built in this opening, the owner-line
    // clipboard holds a copy, the spreadsheet file last chosen.
    bool legenda_hotova = false;
    RiadkyVlastnika schranka_vlast;
    QString xml_excel_subor;
    // The set and record of the owner lines editor.
    VyberVlastnika vyber_vlastnika;

    // Builds the compiled statement again on the current form and shows what
    // the count of its pages says.
    void obnova_tabulky();
    // The legend of codes with its banner, once in an opening.
    void Legenda_Kodov();

    // Mouse over the grid: the button and the cell under the pointer.
    void MSFlexGrid1_MouseDown(Qt::MouseButton tlacidlo, int riadok, int stlpec);
    void MSFlexGrid1_MouseUp(Qt::MouseButton tlacidlo, int riadok, int stlpec);
    void MSFlexGrid1_MouseMove(int riadok, int stlpec);
    void MSFlexGrid1_DblClick();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void vytvor_ovladacie_prvky();
    void vytvor_editor_vlastnikov();
    void prepoj_udalosti();
    bool tlacivo_e() const;
    // Panel 6 and the GP-table box after a count of the pages.
    void po_pocte_stran();
    // After every build of the grid: the land-type columns as wide as their
    // texts (a build gives them the form's widths), then as after a count.
    void po_zostaveni();
    void zobraz_ramik(const RamikStran& r);
    void nastav_check(int i, bool hodnota);
    void nastav_podla_typu();
    void vyber_option_podla_parametra();
    void Check_Click(int i);
    void Option_Selected();
    void Option_MouseUp(int i);
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command9_Click();
    void Command10_Click();
    void Command13_Click();
    void Command17_Click();
    void posun_strany(bool hore);
    void jedno_slovo(const QString& slovo);
    void vymaz_editor();
    void nacitaj_do_editora(const VolbaParcely& volba);
    void povol_polia(bool povol);
    RiadkyVlastnika riadky_poli() const;
    void zobraz_zostavajuce(QLineEdit* t);
    void obrazok_schranky(bool plna);

    ZostavenyVykaz zostava_;
    // A build has run in this opening.
    bool zostavena_ = false;
};
