#pragma once
// The XML export window: the author, verifier and GP fields, their check,
// the build and the save of the cadastral XML file with its four views, the
// cancelled and found buildings and the frame that asks the KN code of an
// unknown land type. Shown modally by the main window, which hides while it
// is open and comes back when it unloads.

#include "export/cadastral_xml.h"
#include "export/xml_export_form.h"
#include "platform/grid.h"
#include "platform/ui/form.h"

#include <optional>

class GridView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class StavovyRiadok;

class Form24 : public Form {
    Q_OBJECT
public:
    Form24(AppContext& ctx, FormRegistry& forms);

    // Refills the cancelled-buildings grid from the statement's list.
    void Obnova_RS();

    void UpDown1_Click();
    void UpDown2_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void FG1_Click(int riadok);
    void List1_Click(int i);

    // The window's fields as the document takes them.
    PoliaXml polia() const;
    const std::optional<XmlDokument>& dokument() const { return dokument_; }
    int oznaceny_riadok_rs() const { return oznaceny_riadok_rs_; }

    // Author.
    QLineEdit* Text2 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text30 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr;
    // Verifier.
    QLineEdit* Text18 = nullptr;
    QSpinBox* UpDown2 = nullptr;
    QLineEdit *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr, *Text17 = nullptr;
    // GP.
    QLineEdit *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr,
              *Text24 = nullptr, *Text25 = nullptr, *Text26 = nullptr, *Text29 = nullptr, *Text27 = nullptr,
              *Text36 = nullptr;
    QPushButton* Command13 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QListWidget* List1 = nullptr;
    // Buttons.
    QPushButton *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command2 = nullptr, *Command4 = nullptr;
    // The document's views.
    QTabWidget* SSTab1 = nullptr;
    QTextEdit *Text28 = nullptr, *Text32 = nullptr, *Text34 = nullptr, *Text35 = nullptr;
    // Cancelled buildings.
    QGroupBox* Frame4 = nullptr;
    Grid FG1;
    GridView* FG1_view = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text31 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text33 = nullptr;
    QPushButton *Command11 = nullptr, *Command12 = nullptr, *Command9 = nullptr;
    QLabel* Image1 = nullptr;
    // Found buildings.
    QGroupBox* Frame5 = nullptr;
    Grid FG2;
    GridView* FG2_view = nullptr;
    QPushButton* Command10 = nullptr;
    QLabel* Image2 = nullptr;
    // Unknown land type.
    QGroupBox* Frame8 = nullptr;
    QLabel* Label40 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* Command14 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void vytvor_ovladacie_prvky();
    void ukaz_polia(const PoliaXml& p);
    void farba_adresy(QLineEdit* zmenene);
    void nastav_vysku(int twips);
    void rozsir_ucel();
    OdpovedStavby opytaj_stavbu(const OtazkaStavby& o);

    xml_export::ProfilyOkna profily_;
    std::optional<XmlDokument> dokument_;
    int oznaceny_riadok_rs_ = 0;
    bool updown_z_programu_ = false;
};
