#pragma once
// The settings window: every control writes its setting at once (store and
// variable together); there is no confirm or cancel step. It also shows the
// change log, sets the working folder and the highlight colours, chooses the
// print font, registers the statement-file type, makes the desktop shortcut
// and writes a scrambled copy of a text file of the program folder.

#include "platform/grid.h"
#include "platform/ui/form.h"
#include "program/app_context.h"
#include "shell/desktop_integration.h"

#include <QWidget>
#include <array>
#include <cstdint>

class GridView;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class StavovyRiadok;

// A tabbed panel whose tab captions stand in several rows, so that all of
// them stay readable at once.
class ViacriadkoveZalozky : public QWidget {
public:
    ViacriadkoveZalozky(int zaloziek_v_riadku, QWidget* rodic = nullptr);
    // Adds a tab and returns its page.
    QWidget* pridaj(const QString& nadpis);
    int Tab() const;
    void setTab(int tab);
    int Tabs() const;
    QString TabCaption(int tab) const;
    QPushButton* tlacidlo(int tab) const;

private:
    int v_riadku_;
    class QGridLayout* hlavicky_;
    QButtonGroup* skupina_;
    QStackedWidget* strany_;
};

class Form08 : public Form {
    Q_OBJECT
public:
    Form08(AppContext& ctx, FormRegistry& forms);

    // The panel of 17 tabs and the controls outside it.
    ViacriadkoveZalozky* SSTab1;
    QPushButton* Command1;
    StavovyRiadok* StatusBar1;

    // Tab 0: calculation protocol.
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option15;
    QRadioButton* Option16;
    QLineEdit* Text1;
    // Tab 1: change log.
    Grid MSFlexGrid1;
    GridView* MSFlexGrid1_view;
    // Tab 2: forms.
    QRadioButton* Option10;
    QRadioButton* Option13;
    QCheckBox* Check5;
    QLineEdit* Text4;
    QCheckBox* Check19;
    QCheckBox* Check20;
    QCheckBox* Check23;
    QCheckBox* Check24;
    QRadioButton* Option22;
    QRadioButton* Option21;
    // Tab 3: working folder.
    QLineEdit* Text2;
    QPushButton* Command4;
    // Tab 4: page numbers.
    std::array<QRadioButton*, 4> Option14{};  // indexes 1 to 3
    std::array<QRadioButton*, 3> Option18{};  // indexes 1 and 2
    QGroupBox* Frame_format;
    QCheckBox* Check22;
    // Tab 5: KN state.
    QCheckBox* Check21;
    // Tab 6: colours.
    Grid MSFlexGrid2;
    GridView* MSFlexGrid2_view;
    QPushButton* Command6;
    QPushButton* Command11;
    QLineEdit* Text9;
    QLineEdit* Text10;
    QPushButton* Command12;
    QPushButton* Command13;
    // Tab 7: printing.
    std::array<QRadioButton*, 4> Option4{};  // indexes 1 to 3
    QToolButton* Image2;
    QRadioButton* Option11;
    QRadioButton* Option12;
    QRadioButton* Option3;
    QRadioButton* Option5;
    QComboBox* Combo1;
    QToolButton* Image5;
    QToolButton* Image8;
    // Tab 8: cadastral territories.
    std::array<QRadioButton*, 10> Option17{};  // indexes 1 to 9
    QCheckBox* Check1;
    QToolButton* Image4;
    // Tab 9: land-use and building codes.
    QRadioButton* Option20;
    QRadioButton* Option19;
    // Tab 10: data protection.
    QCheckBox* Check2;
    QLabel* Image1;
    // Tab 11: desktop shortcut and file type.
    QPushButton* Command9;
    QPushButton* Command10;
    // Tab 12: GP and ZPMZ tables.
    QCheckBox* Check3;
    QCheckBox* Check4;
    QCheckBox* Check6;
    QCheckBox* Check7;
    QCheckBox* Check8;
    QCheckBox* Check9;
    QCheckBox* Check10;
    QCheckBox* Check11;
    QCheckBox* Check12;
    QCheckBox* Check13;
    // Tab 13: saving.
    QCheckBox* Check14;
    QGroupBox* Frame_klavesy;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QRadioButton* Option8;
    QRadioButton* Option9;
    QCheckBox* Check15;
    // Tab 14: land-type conversion.
    QCheckBox* Check16;
    QCheckBox* Check17;
    QCheckBox* Check18;
    // Tab 15: expert clause.
    QLineEdit* Text3;
    QPushButton* Command2;
    // Tab 16: easement.
    QCheckBox* Check25;

    // Where the file-type registration and the desktop shortcut are written.
    CiestyPlochy ciesty_plochy = CiestyPlochy::predvolene();

    // Handlers that are more than one line of a table.
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command6_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Combo1_Click();
    void Image2_Click();
    void Image4_Click();
    void Image5_Click();
    void Image8_Click();
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text4_LostFocus();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void zapoj_udalosti();
    void nacitaj_ovladace();
    void napln_pisma();
    void nacitaj_zmeny();
    void zobraz_zmeny(const std::vector<struct ZmenaVPrograme>& zmeny);
    void hlasenie_chyby(int cislo);
    void nova_farba(const QString& kluc, int32_t Settings::*premenna, bool tabulka);
    void povodna_farba(const QString& kluc, int32_t Settings::*premenna, bool tabulka);

    // The colour last chosen in the colour dialog while the window is open.
    uint32_t posledna_farba_ = 0;
    // The change-log tab is shown when the window opens; later activations
    // (after the printer or print-font window closed) keep the user's tab.
    bool otvorene_ = false;
};
