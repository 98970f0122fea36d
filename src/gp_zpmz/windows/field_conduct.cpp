/*
 * Attaches conduct to the text fields of a window. Each field's row is stored in polia_, and every
 * handler looks the row up again by widget pointer to reach its settings and last width. Entering
 * a field and changing its text measure the text into the status panel; changing it also recolours
 * width-gauged fields. Leaving a field runs trimming, the default text, the callback, the length
 * check and capitalisation, in that order.
 */
#include "gp_zpmz/windows/field_conduct.h"

#include "document/gp_items.h"
#include "platform/runtime.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <memory>

namespace gp {
namespace {

// An editable combo box is handled through its line edit. A non-editable one and other widgets
// give null, so they get only the focus and key handlers.
QLineEdit* riadok(QWidget* w) {
    if (auto* t = qobject_cast<QLineEdit*>(w)) return t;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return nullptr;
}

void presun_fokus(QWidget* ciel) {
    if (!ciel) return;
    // The focus moves once the current event is handled. The call is dropped if the target widget
    // is destroyed first.
    QTimer::singleShot(0, ciel, [ciel] { ciel->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

SpravaniePoli::SpravaniePoli(AppContext& ctx, QLabel* panel, MeracTextu merac, QObject* rodic)
    : QObject(rodic), ctx_(ctx), panel_(panel), merac_(std::move(merac)) {
    // Handlers hold the widget rather than a Stav pointer, because push_back may move the vector's
    // elements.
    polia_.reserve(32);
}

SpravaniePoli::Stav* SpravaniePoli::najdi(QWidget* pole) {
    for (auto& s : polia_)
        if (s.r.pole == pole) return &s;
    return nullptr;
}

bool SpravaniePoli::je_cervene(QWidget* pole) const {
    for (const auto& s : polia_)
        if (s.r.pole == pole) return s.r.meradlo == Meradlo::Sirka && je_prilis_dlhy(s.sirka, s.r.limit);
    return false;
}

void SpravaniePoli::zmer(Stav& s, double delitel) {
    QLineEdit* t = riadok(s.r.pole);
    const QString text = t ? t->text() : QString();
    QString panel;
    if (s.r.meradlo == Meradlo::Sirka) {
        const Meranie m = percenta(text, s.r.body, delitel, merac_);
        s.sirka = posledna_ = m.sirka;
        panel = m.text;
    } else if (s.r.meradlo == Meradlo::Znaky) {
        panel = percenta_znakov(text, s.r.na_znak);
    } else {
        // Fields without a gauge leave the panel showing what it held.
        return;
    }
    if (panel_) panel_->setText(panel);
}

void SpravaniePoli::zmena(Stav& s) {
    zmer(s, s.r.delitel_zmena > 0 ? s.r.delitel_zmena : s.r.delitel);
    if (s.r.meradlo != Meradlo::Sirka) return;
    // A width-gauged field has a line edit here, because the change handler is registered only
    // inside pridaj's line-edit branch.
    QLineEdit* t = riadok(s.r.pole);
    QPalette p = t->palette();
    p.setColor(QPalette::Text, farba_textu(s.sirka, s.r.limit));
    t->setPalette(p);
}

void SpravaniePoli::pridaj(const RiadokPola& r) {
    polia_.push_back(Stav{r, 0});
    QWidget* w = r.pole;
    udalosti::PodkladPriUprave(w, ctx_.nastavenia.nast_farba_podklad);
    if (QLineEdit* t = riadok(w)) {
        udalosti::ZakazaneZnaky(w, udalosti::kZnakyZaznamu + r.zakazane_navyse, ctx_.spravy());
        // A text that would read as a section marker of the statement file
        // is refused: the field goes back to what it held before.
        auto pred = std::make_shared<QString>(t->text());
        connect(t, &QLineEdit::textChanged, this, udalosti::chranene(this, [this, t, pred](const QString& novy) {
            if (!novy.isEmpty() && novy != *pred && odmietni_znacku(ctx_, novy)) {
                // The blocker stops the restored text from re-entering this handler or reaching
                // other textChanged listeners.
                const QSignalBlocker b(t);
                t->setText(*pred);
                return;
            }
            *pred = novy;
        }));
        if (r.meradlo != Meradlo::Ziadne) {
            udalosti::Change(t, [this, w] {
                if (Stav* s = najdi(w)) zmena(*s);
            });
        }
    }
    udalosti::GotFocus(w, [this, w] {
        if (Stav* s = najdi(w)) zmer(*s, s->r.delitel);
    });
    udalosti::KeyPress(w, [this, w](QKeyEvent* e) {
        Stav* s = najdi(w);
        if (!s) return false;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            presun_fokus(s->r.dalsi);
            // True only when the row names a target for the key.
            return s->r.dalsi != nullptr;
        }
        if (e->key() == Qt::Key_Escape) {
            presun_fokus(s->r.predosly);
            return s->r.predosly != nullptr;
        }
        return false;
    });
    // The leave handler is registered only when the row asks for at least one leave step.
    if (r.orezat || r.velke_prve || r.drzat || !r.ak_prazdne.isEmpty() || r.pri_odchode) {
        udalosti::LostFocus(w, [this, w] {
            Stav* s = najdi(w);
            QLineEdit* t = riadok(w);
            if (!s || !t) return true;
            if (s->r.orezat) {
                const QString o = rt::Trim(t->text());
                if (o != t->text()) t->setText(o);
            }
            // Trimming runs first, so a field holding only blanks also receives the default text.
            if (t->text().isEmpty() && !s->r.ak_prazdne.isEmpty()) t->setText(s->r.ak_prazdne);
            // The callback sees the text before capitalisation.
            if (s->r.pri_odchode) s->r.pri_odchode(t->text());
            bool pusti = true;
            // The check uses the width from the last measurement; returning false keeps the focus
            // in the field.
            if (s->r.drzat && je_prilis_dlhy(s->sirka, s->r.limit)) {
                ctx_.spravy().msgbox(s->r.sprava_dlzky.isEmpty() ? kSpravaDlzky : s->r.sprava_dlzky, Ikona::Kriticka,
                                     s->r.titul_dlzky.isEmpty() ? kTitulDlzky : s->r.titul_dlzky);
                pusti = false;
            }
            if (s->r.velke_prve) {
                const QString v = velke_prve(t->text());
                if (v != t->text()) t->setText(v);
            }
            return pusti;
        });
    }
}

void SpravaniePoli::len_zobrazenie(QWidget* pole, QWidget* ciel) {
    // No row is stored, so najdi never finds this field and the other handlers do not apply to it.
    udalosti::GotFocus(pole, [ciel] { presun_fokus(ciel); });
}

}  // namespace gp
