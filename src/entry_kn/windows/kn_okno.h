#pragma once
// The KN entry window: the KN table in a grid with the sums of the former
// and new areas and their difference, the fields of the current row, the
// row buttons, the land-type and code fields, the ISKN list and (with parts)
// the parts section. Form04 and Form22 are this window with their profile;
// controls whose number differs between the two are reached through role
// members, each named as in its window.

#include "entry_kn/iskn_takeover.h"
#include "entry_kn/kn_codes.h"
#include "entry_kn/kn_profile.h"
#include "entry_kn/kn_rows.h"
#include "platform/grid.h"
#include "platform/ui/form.h"

#include <QString>
#include <array>
#include <functional>
#include <map>

class GridView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class StavovyRiadok;
struct CiselnePole;

class KnOkno : public Form {
    Q_OBJECT
public:
    KnOkno(AppContext& ctx, FormRegistry& forms, const KnProfil& profil);
    ~KnOkno() override;

    const KnProfil& profil;

    // The grid of the KN table and its view.
    Grid MSFlexGrid1;
    GridView* MSFlexGrid1_view = nullptr;
    // Fields of the current row.
    QLineEdit* Text1 = nullptr;  // LV number
    QLineEdit* Text2 = nullptr;  // former parcel number
    QLineEdit* Text8 = nullptr;  // part digit
    QLineEdit* Text3 = nullptr;  // former area
    QLineEdit* Text4 = nullptr;  // new parcel number
    QLineEdit* Text5 = nullptr;  // new area
    // Land type, use code and building code of the former (1, 2, 5) and the
    // new half (3, 4, 6); index 0 unused.
    std::array<QComboBox*, 7> Combo{};
    // Sum fields and the difference in its red frame (Text11, Text12, Text13
    // in Form04; Text14, Text15, Text17 in Form22).
    QLineEdit* suma_dot = nullptr;
    QLineEdit* suma_nov = nullptr;
    QLineEdit* rozdiel = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* Label5 = nullptr;  // "Nový stav :"
    // Buttons by their number in this window.
    std::map<int, QPushButton*> Command;
    QSpinBox* UpDown1 = nullptr;
    // Roles whose control differs between the twins.
    QPushButton* vlozit_zaznam() const;  // "&Vložiť záznam"
    QPushButton* zrusit_zaznam() const;  // "&Zrušiť záznam"
    QPushButton* ulozit_subor() const;   // " Uloženie súboru "
    QPushButton* vymazat_dot() const;    // empties the former half of the fields
    QPushButton* vymazat_nov() const;    // empties the new half
    QPushButton* prevziat_parcelu() const;  // former parcel number into the new state
    // Clipboard buttons: store or take, former or new row.
    QPushButton* schranka_tlacidlo(bool ulozit, bool nov) const;
    // The ISKN list frame, its grid and check box.
    QGroupBox* Frame1 = nullptr;
    Grid zoznam_iskn;
    GridView* zoznam_iskn_view = nullptr;
    QCheckBox* Check1 = nullptr;
    // Full-text frame and house-number frame of the code fields, the frame's
    // text box (Text14 / Text6) and the house-number box and its button
    // (Text6, Command17 / Text7, Command22).
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QPlainTextEdit* plny_text = nullptr;
    QLineEdit* supisne_cislo_pole = nullptr;
    QPushButton* supisne_cislo_ok = nullptr;
    // Clipboard images (Image3 former, Image4 new) and full-text images.
    std::map<int, QLabel*> Image;
    // Parts section (Form22): fields, list and sum.
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    Grid diely;
    GridView* diely_view = nullptr;
    QLineEdit* Text16 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    std::array<QLabel*, 7> Panel{};  // panels 1 to 6

    // The grid's top row at the last grid click (and at Form22's activation).
    int kn_horny_riadok = 0;
    // The selected part (0: none) and its list row at the last refill.
    int diel_vybrany = 0;
    int diel_vybrany_riadok = 0;
    // The ISKN list row last clicked and its cells.
    VyberZoznamu vyber_iskn;

    // The code lists read when the window was loaded.
    KnKody kody;
    // The land-type clipboard: list position of the land type, the codes and
    // the description shown as the clipboard images' tooltip.
    int schranka_dp_druh = 0;
    QString schranka_dp_vyuzitie, schranka_dp_stavba;
    QString schranka_popis;

    // Procedures of the window.
    void definicia_tabulky();
    void obnova_tabulky();
    void rozsir_mriezku();
    void edituj_udaje();
    void MSFlexGrid1_Click();
    void Command1_Click();
    // The full text of a use code (from kod_plne_dp) or of a building code
    // (kod_plne_stavby) in Frame3 at `topp` (1/1440 inch).
    void Plny_kod_1(int topp, const QString& hlkod);
    void Plny_kod_2(int topp, const QString& hlkod);
    // Row buttons.
    // Saves the fields into the current row; true when the row was written.
    bool Command2_Click();
    void Command3_Click();  // append an empty row
    void vlozit_Click();
    void zrusit_Click();
    void UpDown1_Click(bool dole);
    void vymazat_dot_Click();
    void vymazat_nov_Click();
    void prevziat_parcelu_Click();
    void ulozit_subor_Click();
    // The land-type clipboard and its images, the full-text images (by
    // number) and the house number's "OK".
    void uloz_do_schranky(bool nov);
    void prevezmi_zo_schranky(bool nov);
    void schranka_Click(int image);
    void plny_kod_Click(int image);
    void supisne_cislo_Click();
    // Parts (Form22): the list and its total, save (Command6), delete
    // (Command7), edit (Command12), the new area from the parts (Command11),
    // a click in the list.
    void obnova_tab();
    // Saves the part fields as a part; true when the part was written.
    bool Command6_Click();
    void Command7_Click();
    void Command12_Click();
    void Command11_Click();
    void MSFlexGrid2_Click();
    // The check window (Form22's Command5).
    void Command5_Click();
    // The ISKN list: open, click, take the selected parcel, take all, close.
    void otvor_iskn_Click();
    void zoznam_iskn_Click();
    void prevziat_iskn_Click();
    void prevziat_vsetky_Click();
    void koniec_iskn_Click();
    // The texts of the row's fields as last loaded, appended or saved, and
    // of the part fields (Form22) as last loaded, saved or emptied: closing
    // the window or taking another row of the grid asks while the fields
    // differ from them.
    QStringList polia_nacitane;
    QStringList stav_poli() const;
    QStringList diel_nacitany;
    QStringList stav_dielu() const;
    // Closing the window (`vyber` false), or anything else that empties or
    // loads the row's fields (`riadok`) or the part fields (`diel`, Form22),
    // while they hold typing not saved: the row's question, then the
    // part's; "Áno" saves it (a refused save keeps the fields), "Nie" drops
    // it, "Zrušiť" keeps it. True: the fields may go.
    bool opustenie_poli(bool vyber, bool riadok = true, bool diel = true);
    // The field a refused save puts the focus on.
    QWidget* pole_fokusu(KnPole p) const;

    // The pause of Form04's refill after every 1000 rows: the grid is
    // repainted and the window system let in without the user's input, so
    // no handler runs on a half-filled grid.
    std::function<void()> pauza_obnovy;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

private:
    void vytvor_ovladacie_prvky();
    void vytvor_polia();
    void vytvor_tlacidla();
    void vytvor_ramy();
    void napln_druhy_pozemkov();
    // Activation of each twin.
    void aktivacia_form04();
    void aktivacia_form22();
    // The new half of the fields emptied (an empty or zero new area).
    void vymaz_novu_polovicu();
    // A fill of the row's fields by the program (okno::vypln_programom).
    void vypln(const std::function<void()>& f);
    // The refusal of what a field may not hold: digits only in a number
    // field (`cislo`), else the record's separators.
    void ciselne_alebo_textove(QLineEdit* t, const CiselnePole* cislo);
    // Panel 5: characters the field still takes.
    void zostava_znakov(QLineEdit* t, int limit);
    // Runs a handler; an unexpected error is reported and ends only the handler.
    void bezpecne(const QString& krok, const std::function<void()>& f);
    void prepoj_polia();
    void prepoj_kody();
    void prepoj_tlacidla();
    void prepoj_diely();
    void prepoj_iskn();
    // Entering a use field: its list rebuilt for the row's land type.
    void vstup_do_vyuzitia(bool nov);
    // The fields as the save reads them, and back after it.
    PoliaZaznamu polia_zaznamu() const;
    void zobraz_kody(const PoliaZaznamu& f);
    void vyprazdni_polia();
    QPushButton* tlacidlo(const QString& meno) const;
};
