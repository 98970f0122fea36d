#pragma once
// The checks' group of the ISKN viewer window (" Kontrola údajov výkazu
// výmer "): the register C and E checks with their progress bars, the
// corrections box, the indicator of discrepancies found, and the panel with
// the list of discrepancies, which can be closed, printed and emptied. The
// checks themselves are iskn/kontrola_vykazu.h; this part only shows and asks.

#include "iskn/kontrola_vykazu.h"

#include <QObject>
#include <QPointer>

struct AppContext;
class GridView;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
struct IsknData;

class Form11Kontrola : public QObject {
    Q_OBJECT
public:
    // The controls are made on `okno` (the viewer window).
    Form11Kontrola(QWidget* okno, AppContext& ctx, IsknData& data);
    ~Form11Kontrola() override;

    // Handlers, public for the tests.
    void Command17_Click();
    void Command24_Click();
    void Command25_Click();
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    // What the window's return button does before it leaves: the panel
    // closed and the group reset, as Image1 does.
    void navrat();

    ZoznamNesuladov& zoznam() { return zoznam_; }

    QGroupBox* Frame14 = nullptr;
    QPushButton* Command17 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Image3 = nullptr;
    QProgressBar* PB2 = nullptr;
    QPushButton* Command24 = nullptr;
    QProgressBar* PB3 = nullptr;
    QPushButton* Command25 = nullptr;
    // The panel: Frame20 is the shadow under Frame21.
    QFrame* Frame20 = nullptr;
    QFrame* Frame21 = nullptr;
    GridView* FG1 = nullptr;
    QLabel* Label50 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

private:
    void spusti(bool register_e);
    void ukaz_indikator();

    // The list's view, while it lives (the window may release it first).
    QPointer<GridView> pohlad_zoznamu_;
    AppContext& ctx_;
    IsknData& data_;
    ZoznamNesuladov zoznam_;
};
