/*
 * HladanieKu runs a search for a cadastral territory over controls it is handed: a name field, a
 * search button, a progress bar and a grid view. hladaj trims the name and searches ctx_.ku for
 * names starting with it within the configured record range. It fills a two-column grid with names
 * and record numbers, the second column hidden at width zero. klik highlights a row and passes
 * udaje_ku for that record to prevezmi_. Enter and Escape move the focus between the name field,
 * the button, the list and o_.obec.
 */
#include "gp_zpmz/windows/territory_search.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace gp {
namespace {

// The background of every row that is not the clicked one.
constexpr int64_t kBiela = 0xFFFFFF;

using okno::fokus;

using okno::je_enter;

}  // namespace

HladanieKu::HladanieKu(AppContext& ctx, const Ovladace& o, std::function<void(const UdajeKu&)> prevezmi,
                       QObject* rodic)
    : QObject(rodic), ctx_(ctx), o_(o), prevezmi_(std::move(prevezmi)) {
    grid_.setCols(2);
    grid_.setRows(0);
    // With no fixed rows or columns, row 0 is the first hit.
    grid_.setFixedRows(0);
    grid_.setFixedCols(0);
    nastav_sirky();
    o_.zoznam->setGrid(&grid_);
    udalosti::Click(o_.hladaj, [this] { hladaj(); });
    udalosti::KeyPress(o_.hladaj, [this](QKeyEvent* e) {
        if (je_enter(e)) {
            hladaj();
            return true;
        }
        if (e->key() != Qt::Key_Escape) return false;
        fokus(o_.nazov);
        return true;
    });
    connect(o_.zoznam, &GridView::Click, this,
            udalosti::chranene(this, [this] { klik(grid_.Rows() > 0 ? grid_.Row() : -1); }));
    udalosti::KeyPress(o_.zoznam, [this](QKeyEvent* e) {
        if (je_enter(e)) {
            fokus(o_.obec);
            return true;
        }
        if (e->key() != Qt::Key_Escape) return false;
        fokus(o_.hladaj);
        return true;
    });
}

void HladanieKu::nastav_sirky() {
    grid_.setColWidth(0, o_.sirka_nazvu);
    // The record number column has zero width, so it is hidden yet still readable by klik.
    grid_.setColWidth(1, 0);
}

void HladanieKu::hladaj() {
    // Old hits are cleared first, so a blank name also leaves the list empty.
    grid_.setRows(0);
    if (o_.sirky_pri_hladani) nastav_sirky();
    // The busy cursor sits in an optional so that it can be dropped before the message box.
    // Otherwise it lasts until the function returns.
    std::optional<BusyCursor> hodiny(std::in_place);
    const QString nazov = rt::Trim(o_.nazov->text());
    if (nazov != o_.nazov->text()) o_.nazov->setText(nazov);
    if (nazov.isEmpty()) {
        hodiny.reset();
        ctx_.spravy().msgbox(QStringLiteral("Zadajte niekoľko začiatočných písmen hľadaného kat.územia."),
                             Ikona::Informacia, kTitulokSprava);
        fokus(o_.nazov);
        return;
    }
    const auto& s = ctx_.nastavenia;
    QProgressBar* p = o_.pokrok;
    p->setMaximum(1);
    p->setMaximum(s.ku_rozsah_do);
    p->setMinimum(s.ku_rozsah_od);
    // The list is hidden while the search reports each record index to the bar. Afterwards it is
    // shown again and the bar is reset to its minimum.
    o_.zoznam->hide();
    const auto najdene = hladaj_ku_podla_zaciatku(ctx_.ku, nazov, {s.ku_rozsah_od, s.ku_rozsah_do},
                                                  s.nast_diakritika == 1, [p](int i) { p->setValue(i); });
    // Redraw is off while the rows are filled and turned back on once they are all set.
    grid_.setRedraw(false);
    grid_.setRows(static_cast<int>(najdene.size()));
    for (size_t i = 0; i < najdene.size(); ++i) {
        const int r = static_cast<int>(i);
        grid_.setTextMatrix(r, 0, najdene[i].nazov);
        grid_.setTextMatrix(r, 1, QString::number(najdene[i].zaznam));
        grid_.setCellBackColor(r, 0, kBiela);
    }
    grid_.setRedraw(true);
    o_.zoznam->show();
    p->setValue(p->minimum());
}

void HladanieKu::klik(int riadok) {
    if (riadok < 0 || riadok >= grid_.Rows()) return;
    const QString cislo = grid_.TextMatrix(riadok, 1);
    if (cislo.isEmpty()) return;
    // The record number is read back from the hidden column and rounded by rt::zaokruhli_parne.
    const double n = rt::zaokruhli_parne(rt::Val(cislo));
    for (int r = 0; r < grid_.Rows(); ++r) grid_.setCellBackColor(r, 0, kBiela);
    grid_.setCellBackColor(riadok, 0, ctx_.nastavenia.nast_farba_podklad);
    // The highlight is set before this range check, so a number outside 0 to kKapacitaRegistraKu
    // still marks the row but takes nothing over. A NaN fails both comparisons the same way.
    if (!(n >= 0 && n <= kKapacitaRegistraKu)) return;
    prevezmi_(udaje_ku(ctx_.ku, static_cast<int>(n)));
}

}  // namespace gp
