#pragma once
// The territory search of the descriptive-table windows: the name field, the
// search button, its progress bar and the result grid of a window's frame
// " Katastrálne územie ". A click on the button lists the territories of the
// register whose names begin with the field's text (hladaj_ku_podla_zaciatku);
// a click on a listed territory marks its row and hands the territory's
// fields to the window. Keys never take a territory.

#include "document/ku_register.h"
#include "platform/grid.h"

#include <QObject>
#include <functional>

class GridView;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
struct AppContext;

namespace gp {

class HladanieKu : public QObject {
    Q_OBJECT
public:
    struct Ovladace {
        QLineEdit* nazov = nullptr;
        QPushButton* hladaj = nullptr;
        QProgressBar* pokrok = nullptr;
        GridView* zoznam = nullptr;
        QWidget* obec = nullptr;    // Enter in the grid goes there
        int sirka_nazvu = 0;        // column 0, twips
        bool sirky_pri_hladani = false;  // set again at every search
    };
    HladanieKu(AppContext& ctx, const Ovladace& o, std::function<void(const UdajeKu&)> prevezmi,
               QObject* rodic = nullptr);

    Grid& grid() { return grid_; }
    // The column widths, for windows that set them at activation.
    void nastav_sirky();
    // The button's click.
    void hladaj();
    // A click on row `riadok` of the grid.
    void klik(int riadok);

private:
    AppContext& ctx_;
    Ovladace o_;
    std::function<void(const UdajeKu&)> prevezmi_;
    Grid grid_;
};

}  // namespace gp
