#pragma once
// A printer for tests: a given name, font list (or a failure to read it) and
// geometry; its device contexts only list their calls (and the placement of
// each page). A print system for tests below.

#include "program/app_context.h"
#include "document/print_support.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

// A listing device that hands its calls to `kam` when it goes (a job's
// device lives only for the job) and can refuse to start a document; each
// page ended hands over its placement and its drawing's rectangle.
class ZaznamovyDc : public RecordingDc {
public:
    using Zoznam = std::vector<std::vector<Volanie>>;
    ZaznamovyDc(const Geometria& g, std::shared_ptr<Zoznam> kam, bool odmietni,
                std::shared_ptr<std::vector<Umiestnenie>> umiestnenia = nullptr,
                std::shared_ptr<std::vector<QRect>> kresby = nullptr)
        : RecordingDc(g), kam_(std::move(kam)), odmietni_(odmietni), umiestnenia_(std::move(umiestnenia)),
          kresby_(std::move(kresby)) {
        zapni_zaznam();
    }
    ~ZaznamovyDc() override {
        if (kam_) kam_->push_back(zaznam());
    }
protected:
    bool zacni_dokument(const QString&) override { return !odmietni_; }
    // A page takes its placement by the time it ends.
    bool ukonci_stranu() override {
        if (umiestnenia_) umiestnenia_->push_back(umiestnenie());
        if (kresby_) kresby_->push_back(hranice());
        return true;
    }

private:
    std::shared_ptr<Zoznam> kam_;
    bool odmietni_;
    std::shared_ptr<std::vector<Umiestnenie>> umiestnenia_;
    std::shared_ptr<std::vector<QRect>> kresby_;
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
        // The geometry is the sheet upright; a landscape page turns it.
        const Geometria g = n.orientacia == 2 ? otocena_na_sirku(g_) : g_;
        ++vytvorene;
        posledne_nastavenie = n;
        return std::make_unique<ZaznamovyDc>(g, ulohy_, odmietni_dokument, umiestnenia_, kresby_);
    }
    void zlyhaj(int cislo) { chyba_ = cislo; }

    // The calls of each device made, listed when it went; how many devices
    // were made, with the settings of the last; whether documents are
    // refused.
    const ZaznamovyDc::Zoznam& ulohy() const { return *ulohy_; }
    // The placement of every page ended on the printer's devices.
    const std::vector<Umiestnenie>& umiestnenia() const { return *umiestnenia_; }
    // The rectangle of what each of those pages drew, before its placement.
    const std::vector<QRect>& kresby() const { return *kresby_; }
    int vytvorene = 0;
    NastavenieTlace posledne_nastavenie;
    bool odmietni_dokument = false;

private:
    QString nazov_;
    QStringList fonty_;
    Geometria g_;
    std::optional<int> chyba_;
    std::shared_ptr<ZaznamovyDc::Zoznam> ulohy_ = std::make_shared<ZaznamovyDc::Zoznam>();
    std::shared_ptr<std::vector<Umiestnenie>> umiestnenia_ = std::make_shared<std::vector<Umiestnenie>>();
    std::shared_ptr<std::vector<QRect>> kresby_ = std::make_shared<std::vector<QRect>>();
};

// Makes `t` the only printer (and the default) of the context.
inline std::shared_ptr<FakeTlaciaren> pouzi_tlaciaren(AppContext& ctx, std::shared_ptr<FakeTlaciaren> t) {
    ctx.tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{t});
    ctx.tlac.zvolena = nullptr;
    return t;
}

// A print system for tests: its printers, default and page are given (or
// cannot be reached); it takes jobs (numbered from 1) or refuses them, tells the states the test
// sets, and may stall every call until `pust` lets them go.
class SkriptovanySystem : public TlacovySystem {
public:
    struct Odovzdana {
        QString tlaciaren;
        QString nazov;
        NastavenieTlace nastavenie;
        bool subor_bol = false;  // the PDF file existed when handed over
    };
    QStringList tlaciarne() override {
        pockaj();
        return mena;
    }
    QString predvolena() override {
        pockaj();
        return predvolena_tlaciaren;
    }
    std::optional<VlastnostiTlaciarne> vlastnosti(const QString& t, const NastavenieTlace& n) override {
        pockaj();
        if (nedostupna || !mena.contains(t)) return std::nullopt;
        // The sheet upright, whatever the job's orientation, as CUPS tells it.
        std::lock_guard z(m_);
        opytane_orientacie_.push_back(n.orientacia);
        return VlastnostiTlaciarne{geometria, zasobniky};
    }
    int odovzdaj(const QString& t, const QString& subor, const QString& nazov, const NastavenieTlace& n) override {
        pockaj();
        std::lock_guard z(m_);
        if (odmietaj) return 0;
        odovzdane_.push_back({t, nazov, n, QFileInfo::exists(subor)});
        return static_cast<int>(odovzdane_.size());
    }
    StavUlohy stav_ulohy(const QString&, int uloha) override {
        pockaj();
        std::lock_guard z(m_);
        const auto s = stavy_.find(uloha);
        return s == stavy_.end() ? StavUlohy::Bezi : s->second;
    }
    // A job asked to be withdrawn is cancelled, unless the system keeps it.
    void zrus_ulohu(const QString&, int uloha) override {
        std::lock_guard z(m_);
        zrusene_.push_back(uloha);
        if (!neodvolava) stavy_[uloha] = StavUlohy::Zrusena;
    }

    // Every call waits from now on until `pust`.
    void zdrz() {
        std::lock_guard z(m_);
        zdrzane_ = true;
    }
    void pust() {
        std::lock_guard z(m_);
        zdrzane_ = false;
        pustene_.notify_all();
    }
    void nastav_stav(int uloha, StavUlohy s) {
        std::lock_guard z(m_);
        stavy_[uloha] = s;
    }
    std::vector<Odovzdana> odovzdane() {
        std::lock_guard z(m_);
        return odovzdane_;
    }
    std::vector<int> zrusene() {
        std::lock_guard z(m_);
        return zrusene_;
    }
    // The orientation of each question for a printer's page.
    std::vector<int> opytane_orientacie() {
        std::lock_guard z(m_);
        return opytane_orientacie_;
    }

    QStringList mena{QStringLiteral("Laser")};
    QString predvolena_tlaciaren = QStringLiteral("Laser");
    Geometria geometria = geometria_papiera({210, 297}, 600, 100, false);
    std::vector<int> zasobniky;
    std::atomic<bool> odmietaj = false;
    // Its printers cannot be reached (the system down, the printer gone).
    std::atomic<bool> nedostupna = false;
    // A cancelled job is not withdrawn (it has printed already).
    std::atomic<bool> neodvolava = false;

private:
    void pockaj() {
        std::unique_lock z(m_);
        pustene_.wait(z, [this] { return !zdrzane_; });
    }
    std::mutex m_;
    std::condition_variable pustene_;
    bool zdrzane_ = false;
    std::vector<Odovzdana> odovzdane_;
    std::map<int, StavUlohy> stavy_;
    std::vector<int> zrusene_;
    std::vector<int> opytane_orientacie_;
};

// Waits (the events going on) until `podmienka` holds or two seconds passed.
inline bool dockaj(const std::function<bool()>& podmienka) {
    QElapsedTimer cas;
    cas.start();
    while (!podmienka()) {
        if (cas.elapsed() > 2000) return false;
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
