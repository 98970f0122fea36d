/*
 * Shows the licence agreement, read again from the program folder each time the window is
 * activated, with options to agree or disagree. The chosen option only relabels the button until
 * the window unloads. Form_Unload then shows the about box again and, if disagree is checked,
 * calls ukonci_program.
 */
#include "shell/windows/form20.h"

#include "platform/files.h"
#include "platform/runtime.h"
#include "shell/windows/form01.h"
#include "shell/windows/form18.h"

#include "shell/windows/logo.h"

#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kSuborLicencie = QStringLiteral("Licencia.zqv");
const QString kTipNavrat = QStringLiteral("Návrat do okna ''O programe'' ");
}  // namespace

Form20::Form20(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : Licenčná zmluva "));
    setFont(QFont(QStringLiteral("Tahoma"), 9));

    Text1 = new QPlainTextEdit(this);
    Text1->setFont(QFont(QStringLiteral("Courier New"), 9));
    Text1->setToolTip(QStringLiteral("Licenčná zmluva"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab goes on to the options and the button.
    Text1->setTabChangesFocus(true);
    Option1 = new QRadioButton(QStringLiteral("S podmienkami zmluvy súhlasím"), this);
    Option2 = new QRadioButton(QStringLiteral("S podmienkami zmluvy nesúhlasím"), this);
    Option1->setChecked(true);
    Command2 = new QPushButton(QStringLiteral("Návrat"), this);
    Command2->setToolTip(kTipNavrat);
    Image1 = new QLabel(this);

    auto* volby = new QVBoxLayout;
    volby->addWidget(Option1);
    volby->addWidget(Option2);
    auto* dole = new QHBoxLayout;
    dole->addWidget(Image1);
    dole->addLayout(volby, 1);
    dole->addWidget(Command2);
    auto* cele = new QVBoxLayout(this);
    cele->addWidget(Text1, 1);
    cele->addLayout(dole);
    setFixedSize(640, 520);

    udalosti::Click(Option1, [this] {
        Command2->setText(QStringLiteral("Návrat"));
        Command2->setToolTip(kTipNavrat);
    });
    udalosti::Click(Option2, [this] {
        Command2->setText(QStringLiteral("Ukončiť program"));
        Command2->setToolTip(QStringLiteral("Ukončenie programu"));
    });
    connect(Command2, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command2_Click(); }));
    // A click into the text hands the focus to the button.
    udalosti::KlikMysou(Text1->viewport(), [this] { Command2->setFocus(); });

    ukonci_program = [this] {
        if (Form01* hlavne = forms.find<Form01>()) {
            // The close is queued with a zero-delay timer, so it runs from the event loop after
            // the current unload has returned, not inside it.
            QTimer::singleShot(0, hlavne, [hlavne] { hlavne->close(); });
        }
    };
}

void Form20::Form_Load() {
    setWindowIcon(ikona_programu());
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
}

void Form20::Form_Activate() {
    // Cleared first, so that a failed read leaves an empty text rather than the previous one.
    Text1->clear();
    try {
        const QStringList riadky = subory::citaj_riadky(ctx.priecinok().subor(kSuborLicencie));
        QString text;
        // Each line is preceded by a newline, so the text starts with an empty line; for example,
        // lines A and B give a line break, A, a line break, B.
        for (const QString& r : riadky) text += u'\n' + r;
        Text1->setPlainText(text);
    } catch (const rt::RuntimeError& e) {
        // Error number 53 gets its own not-found message; any other number is reported with its
        // value.
        if (e.cislo() == 53)
            ctx.spravy().msgbox(QStringLiteral("Súbor s licenčnými podmienkami nebol nájdený !"), Ikona::Kriticka,
                                kTitulokSprava);
        else
            ctx.spravy().msgbox(
                QStringLiteral("Systém Windows hlási chybu č. : %1 .  Kontaktujte prosím autora programu.").arg(e.cislo()),
                Ikona::Kriticka, kTitulokSprava);
    }
}

void Form20::Form_Unload(bool&) {
    if (auto* o = forms.find<Form18>()) o->Show();
    // The choice is checked at unload, not on the button click, so every path that unloads this
    // window applies the chosen option.
    if (Option2->isChecked() && ukonci_program) ukonci_program();
}

void Form20::Command2_Click() {
    Hide();
    Unload();
}
