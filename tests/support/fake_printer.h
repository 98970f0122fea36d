#pragma once
// A printer for tests: a given name, font list (or a failure to read it) and
// geometry; its device contexts only list their calls.

#include "program/app_context.h"
#include "document/print_support.h"
#include "platform/runtime.h"

#include <optional>

class FakeTlaciaren : public Tlaciaren {
public:
    FakeTlaciaren(QString nazov, QStringList fonty, Geometria g = geometria_papiera({210, 297}, 600, 100, false))
        : nazov_(std::move(nazov)), fonty_(std::move(fonty)), g_(g) {}
    QString nazov() const override { return nazov_; }
    QStringList fonty() const override {
        if (chyba_) throw rt::RuntimeError(*chyba_);
        return fonty_;
    }
    std::unique_ptr<Dc> vytvor_dc(const NastavenieTlace& n) override {
        Geometria g = g_;
        if (n.orientacia == 2) {
            g.papier.transpose();
            g.tlacitelne.transpose();
            g.posun = g.posun.transposed();
            std::swap(g.dpi_x, g.dpi_y);
        }
        return std::make_unique<RecordingDc>(g);
    }
    void zlyhaj(int cislo) { chyba_ = cislo; }

private:
    QString nazov_;
    QStringList fonty_;
    Geometria g_;
    std::optional<int> chyba_;
};

// Makes `t` the only printer (and the default) of the context.
inline std::shared_ptr<FakeTlaciaren> pouzi_tlaciaren(AppContext& ctx, std::shared_ptr<FakeTlaciaren> t) {
    ctx.tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{t});
    ctx.tlac.zvolena = nullptr;
    return t;
}
