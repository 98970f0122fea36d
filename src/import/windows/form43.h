#pragma once
// The Kokeš import window: reading a Kokeš file, the run, the pane that adds
// a missing land type to KokesDP.zqv, the conversion table and the
// line-type definition. The logic is import/kokes.h; the window shows and asks.

#include "import/kokes.h"
#include "platform/grid.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>

class GridView;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class StavovyRiadok;

class Form43 : public Form {
    Q_OBJECT
public:
    Form43(AppContext& ctx, FormRegistry& forms);
    ~Form43() override;

    // What leaving the window shows: set by the window that opened it (the
    // auxiliary-functions hub); unset, the main window comes back.
    std::function<void()> navrat;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    ImportKokes& import() { return import_; }
    Grid& tabulka() { return grid_; }
    // The definition the boxes Text3 to Text12 hold.
    DefiniciaKokes definicia() const;

    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QProgressBar* PB1 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command4 = nullptr;
    GridView* FG1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 10> Definicia{};  // Text3 to Text12
    QPushButton* Command5 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void napln_tabulku();
    void po_behu();

    ImportKokes import_;
    Grid grid_;
};
