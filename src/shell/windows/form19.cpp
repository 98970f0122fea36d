/*
 * A diagnostic window that, while loaded, lists the captions of the loaded windows every 3.5
 * seconds and asks the user to end it. Form_Load starts the timer, and each tick shows the window
 * and refreshes the list. The button stops the timer and unloads, and Form_Unload also stops the
 * timer, so any unload ends the polling.
 */
#include "shell/windows/form19.h"

#include "shell/windows/logo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Form19::Form19(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : Form scanner"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Text1 = new QPlainTextEdit(this);
    // Tab goes on to the button, as in every box of the program.
    Text1->setTabChangesFocus(true);
    Command1 = new QPushButton(QStringLiteral("Ukončiť proces"), this);
    Label1 = new QLabel(QStringLiteral("Tento proces nie je určený užívateľom programu. Stlačte prosím tlačítko \"") +
                            Command1->text() + u'"',
                        this);
    Label1->setWordWrap(true);
    Timer1 = new QTimer(this);

    auto* cele = new QVBoxLayout(this);
    cele->addWidget(Text1, 1);
    cele->addWidget(Label1);
    cele->addWidget(Command1, 0, Qt::AlignRight);
    setFixedSize(420, 320);

    connect(Timer1, &QTimer::timeout, this, udalosti::chranene(this, [this] { Timer1_Timer(); }));
    connect(Command1, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command1_Click(); }));
}

void Form19::Form_Load() {
    setWindowIcon(ikona_programu());
    Timer1->setInterval(3500);
    Timer1->start();
}

void Form19::Form_Unload(bool&) { Timer1->stop(); }

void Form19::Timer1_Timer() {
    show();  // made visible, not raised over the window in use
    QString zoznam;
    // One caption per line, in the order forms.nacitane() returns them, with a newline after the
    // last one too.
    for (const Form* okno : forms.nacitane()) zoznam += okno->windowTitle() + u'\n';
    Text1->setPlainText(zoznam);
    Command1->setFocus();
}

void Form19::Command1_Click() {
    Timer1->stop();
    Unload();
}
