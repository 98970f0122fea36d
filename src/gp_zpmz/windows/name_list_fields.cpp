/*
 * Wires combo boxes to name lists kept in files. On getting focus a box is refilled from its
 * source and napln puts the shown text back. On losing focus the trimmed text goes to the caller's
 * callback, and for editable lists a new text is also stored through ZoznamVSubore. siroky_zoznam
 * keeps the drop-down wide enough after every change to the model. zoznam_na_vyber stores the list
 * it last read on the box itself, so the leaving handler can find the name's position in it.
 */
#include "gp_zpmz/windows/name_list_fields.h"

#include "platform/runtime.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace gp {

namespace {

// This dynamic property holds the list last read on focus by zoznam_na_vyber. It stays unchanged
// when a later read fails.
const char kZoznamSuboru[] = "tarvix_zoznam_suboru";

// Fills the list and shows `text` again.
void napln(QComboBox* c, const QStringList& polozky, const QString& text) {
    // The blocker silences the box's own signals but not its model's, so siroky_zoznam still
    // resizes after the refill. A text found in the list is selected. An editable box keeps the
    // text in its edit field with nothing selected. A non-editable box gets a non-blank text
    // inserted at the top as an extra entry, and a blank text leaves nothing selected.
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(polozky);
    const int i = index_mena(polozky, text);
    if (i >= 0) {
        c->setCurrentIndex(i);
    } else if (c->isEditable()) {
        c->setCurrentIndex(-1);
        c->setEditText(text);
    } else if (!rt::Trim(text).isEmpty()) {
        c->insertItem(0, text);
        c->setCurrentIndex(0);
    } else {
        c->setCurrentIndex(-1);
    }
}

// The drop-down list is as wide as its longest name (never narrower than the
// field), so that no name shows cut; it follows every filling of the list.
void siroky_zoznam(QComboBox* c) {
    auto sirka = [c] {
        QAbstractItemView* v = c->view();
        // For example, items needing 180 px, a 17 px scroll bar and a 1 px frame give 180 + 17 + 2
        // = 199. The field's own width wins if it is larger.
        const int text = v->sizeHintForColumn(0) + v->verticalScrollBar()->sizeHint().width() + 2 * v->frameWidth();
        v->setMinimumWidth(std::max(c->width(), text));
    };
    QObject::connect(c->model(), &QAbstractItemModel::rowsInserted, c, udalosti::chranene(c, sirka));
    QObject::connect(c->model(), &QAbstractItemModel::dataChanged, c, udalosti::chranene(c, sirka));
    QObject::connect(c->model(), &QAbstractItemModel::modelReset, c, udalosti::chranene(c, sirka));
}

}  // namespace

void zoznam_na_vyber(AppContext& ctx, QComboBox* c, const QString& subor,
                     std::function<void(const QString&, int)> pri_odchode) {
    siroky_zoznam(c);
    udalosti::GotFocus(c, [&ctx, c, subor] {
        const auto z = citaj_vyberovy_zoznam(ctx, subor);
        // When the file cannot be read, both the shown list and the stored property stay as they
        // were.
        if (!z) return;
        c->setProperty(kZoznamSuboru, *z);
        napln(c, *z, c->currentText());
    });
    udalosti::LostFocus(c, [c, pri_odchode] {
        const QString t = rt::Trim(c->currentText());
        if (pri_odchode) pri_odchode(t, index_mena(c->property(kZoznamSuboru).toStringList(), t));
        return true;
    });
}

void upravitelny_zoznam(AppContext& ctx, QComboBox* c, ZoznamVSubore& zoznam, bool orezat,
                        std::function<void(const QString&)> pri_odchode) {
    siroky_zoznam(c);
    udalosti::GotFocus(c, [&ctx, c, &zoznam] {
        // The text is taken before loading because napln clears the box. It is written back if the
        // refill chose a different entry.
        const QString text = c->currentText();
        if (!zoznam.nacitaj(ctx)) return;
        napln(c, zoznam.polozky(), text);
        if (c->currentText() != text) c->setEditText(text);
    });
    udalosti::LostFocus(c, [&ctx, c, &zoznam, orezat, pri_odchode] {
        // With orezat, spaces around the text are removed from the field itself before it is
        // stored.
        if (orezat && c->currentText() != rt::Trim(c->currentText())) c->setEditText(rt::Trim(c->currentText()));
        const QString text = c->currentText();
        // Only when pridaj takes the text is it added to the box, trimmed and with signals
        // blocked; the edit text is then restored. The callback is told the trimmed text either
        // way.
        if (zoznam.pridaj(ctx, text)) {
            const QSignalBlocker b(c);
            c->addItem(rt::Trim(text));
            c->setEditText(text);
        }
        if (pri_odchode) pri_odchode(rt::Trim(text));
        return true;
    });
}

void odstran_z_zoznamu(AppContext& ctx, QComboBox* c, ZoznamVSubore& zoznam) {
    const int i = c->currentIndex();
    // Nothing is removed when the shown text differs from the current entry, as after typing, or
    // when the entry is not in zoznam's list. Afterwards the box is refilled and its last entry
    // chosen, which is -1 once the list is empty.
    if (i < 0 || c->currentText() != c->itemText(i)) return;
    const int v_zozname = zoznam.polozky().indexOf(c->itemText(i));
    if (v_zozname < 0) return;
    zoznam.odstran(ctx, v_zozname);
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(zoznam.polozky());
    c->setCurrentIndex(static_cast<int>(zoznam.polozky().size()) - 1);
}

}  // namespace gp
