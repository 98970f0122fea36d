#pragma once
// A printer for tests: a given name, font list (or a failure to read it) and
// geometry; its device contexts only list their calls.

#include "program/app_context.h"
#include "document/print_support.h"
#include "platform/runtime.h"

#include <optional>

// A listing device that hands its calls to `kam` when it goes (a job's
// device lives only for the job) and can refuse to start a document.
class ZaznamovyDc : public RecordingDc {
public:
    using Zoznam = std::vector<std::vector<Volanie>>;
    ZaznamovyDc(const Geometria& g, std::shared_ptr<Zoznam> kam, bool odmietni)
        : RecordingDc(g), kam_(std::move(kam)), odmietni_(odmietni) {
        zapni_zaznam();
    }
    ~ZaznamovyDc() override {
        if (kam_) kam_->push_back(zaznam());
    }

protected:
    bool zacni_dokument(const QString&) override { return !odmietni_; }

private:
    std::shared_ptr<Zoznam> kam_;
    bool odmietni_;
};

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
        ++vytvorene;
        posledne_nastavenie = n;
        return std::make_unique<ZaznamovyDc>(g, ulohy_, odmietni_dokument);
    }
    void zlyhaj(int cislo) { chyba_ = cislo; }

    // The calls of each device made, listed when it went; how many devices
    // were made, with the settings of the last; whether documents are
    // refused.
    const ZaznamovyDc::Zoznam& ulohy() const { return *ulohy_; }
    int vytvorene = 0;
    NastavenieTlace posledne_nastavenie;
    bool odmietni_dokument = false;

private:
    QString nazov_;
    QStringList fonty_;
    Geometria g_;
    std::optional<int> chyba_;
    std::shared_ptr<ZaznamovyDc::Zoznam> ulohy_ = std::make_shared<ZaznamovyDc::Zoznam>();
};

// Makes `t` the only printer (and the default) of the context.
inline std::shared_ptr<FakeTlaciaren> pouzi_tlaciaren(AppContext& ctx, std::shared_ptr<FakeTlaciaren> t) {
    ctx.tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{t});
    ctx.tlac.zvolena = nullptr;
    return t;
}
