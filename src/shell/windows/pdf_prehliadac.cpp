/*
 * Wraps a Qt PDF view and its document in a widget with a toolbar for paging and zoom, and a label
 * that takes the view's place when a file fails to load. The constructor builds the children and
 * wires the toolbar actions to chod_na_stranu and the view's zoom. Page changes from the navigator
 * refresh the page counter. nacitaj_subor switches between view and error label, and the
 * destructor cuts the view from its navigator signals and document before Qt deletes the children.
 */
#include "shell/windows/pdf_prehliadac.h"

#include "platform/ui/form.h"

#include <QFileInfo>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

PdfPrehliadac::PdfPrehliadac(QWidget* rodic) : QWidget(rodic) {
    dokument_ = new QPdfDocument(this);
    pohlad_ = new QPdfView(this);
    pohlad_->setDocument(dokument_);
    pohlad_->setPageMode(QPdfView::PageMode::MultiPage);
    pohlad_->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    panel_ = new QToolBar(this);
    panel_->setIconSize(QSize(16, 16));
    const QStyle* s = style();
    panel_->addAction(s->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Predchádzajúca strana"),
                      [this] { chod_na_stranu(strana() - 1); });
    panel_->addAction(s->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Nasledujúca strana"),
                      [this] { chod_na_stranu(strana() + 1); });
    strany_ = new QLabel(panel_);
    strany_->setContentsMargins(6, 0, 6, 0);
    panel_->addWidget(strany_);
    panel_->addSeparator();
    panel_->addAction(QStringLiteral("−"), [this] {
        pohlad_->setZoomMode(QPdfView::ZoomMode::Custom);
        // Each step divides or multiplies by 1.25 within 0.25 to 8: from 1.0, out gives 0.8 and in
        // gives 1.25.
        pohlad_->setZoomFactor(qMax(0.25, pohlad_->zoomFactor() / 1.25));
    })->setToolTip(QStringLiteral("Zmenšiť"));
    panel_->addAction(QStringLiteral("+"), [this] {
        pohlad_->setZoomMode(QPdfView::ZoomMode::Custom);
        pohlad_->setZoomFactor(qMin(8.0, pohlad_->zoomFactor() * 1.25));
    })->setToolTip(QStringLiteral("Zväčšiť"));
    panel_->addAction(QStringLiteral("Na šírku"), [this] { pohlad_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    panel_->addAction(QStringLiteral("Celá strana"), [this] { pohlad_->setZoomMode(QPdfView::ZoomMode::FitInView); });

    chyba_ = new QLabel(this);
    chyba_->setAlignment(Qt::AlignCenter);
    chyba_->setWordWrap(true);
    chyba_->hide();

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(panel_);
    l->addWidget(pohlad_, 1);
    // The view and the error label share the stretch; nacitaj_subor shows exactly one of them.
    l->addWidget(chyba_, 1);

    connect(pohlad_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            udalosti::chranene(this, [this] { obnov_panel(); }));
    // Before any file is loaded the counter reads "0 / 0", since strana() gives 0 for a document
    // without pages.
    obnov_panel();
}

PdfPrehliadac::~PdfPrehliadac() {
    // The children go in the order they were made, the document before the
    // view: the view's page change on losing its document must not reach
    // this half-destroyed viewer.
    disconnect(pohlad_->pageNavigator(), nullptr, this, nullptr);
    pohlad_->setDocument(nullptr);
}

bool PdfPrehliadac::nacitaj_subor(const QString& cesta) {
    // The path is kept even when loading fails, so subor() reports the last request.
    subor_ = cesta;
    const bool ok = dokument_->load(cesta) == QPdfDocument::Error::None;
    if (!ok) {
        // After closing, the page count is 0, so paging does nothing and the counter falls back to
        // zeros.
        dokument_->close();
        chyba_->setText(QStringLiteral("Súbor \"%1\" sa nepodarilo otvoriť.").arg(QFileInfo(cesta).fileName()));
    }
    chyba_->setVisible(!ok);
    pohlad_->setVisible(ok);
    obnov_panel();
    return ok;
}

void PdfPrehliadac::ukaz_posuvniky(bool ukaz) {
    const auto p = ukaz ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    pohlad_->setVerticalScrollBarPolicy(p);
    pohlad_->setHorizontalScrollBarPolicy(p);
}

void PdfPrehliadac::ukaz_panel(bool ukaz) { panel_->setVisible(ukaz); }

void PdfPrehliadac::chod_na_stranu(int strana) {
    // An empty or failed document has no page to go to.
    if (dokument_->pageCount() <= 0) return;
    const int s = qBound(1, strana, dokument_->pageCount());
    // The navigator counts pages from 0, hence s - 1; the current zoom is kept.
    pohlad_->pageNavigator()->jump(s - 1, QPointF(), pohlad_->pageNavigator()->currentZoom());
    obnov_panel();
}

int PdfPrehliadac::strana() const { return dokument_->pageCount() > 0 ? pohlad_->pageNavigator()->currentPage() + 1 : 0; }

int PdfPrehliadac::pocet_stran() const { return dokument_->pageCount(); }

void PdfPrehliadac::obnov_panel() {
    strany_->setText(QStringLiteral("%1 / %2").arg(strana()).arg(pocet_stran()));
}
