#pragma once
// The GOK for DOS import window: the kind of the chosen table set, step 1
// (choice of the main table) and step 2 (the run), the pane that adds a
// missing pair to konverzia.gok, and the table itself. The logic is
// import/gok_dos.h; the window shows and asks.

#include "import/gok_dos.h"
#include "platform/grid.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>

class GridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class StavovyRiadok;

class Form10 : public Form {
    Q_OBJECT
public:
    Form10(AppContext& ctx, FormRegistry& forms);
    ~Form10() override;

    // What leaving the window shows: set by the window that opened it (the
    // auxiliary-functions hub); unset, the main window comes back.
    std::function<void()> navrat;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    ImportGokDos& import() { return import_; }
    Grid& tabulka() { return grid_; }

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> Option{};  // 1 to 4
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    QLabel* Panel5 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void napln_tabulku();
    void ukaz_druh();
    void zostava_znakov();

    ImportGokDos import_;
    Grid grid_;
    bool odchod_ = false;
};
