/*
 * Drives a small progress window for loading and saving. Each Priebeh call goes first to the base
 * class and is then mirrored on the bar. nastav_maximum sets the bar's range, and ukaz_hodnotu
 * fits the base's value into that range. zobraz sets the texts and the load or save picture and
 * shows the window without blocking; skry hides it.
 */
#include "document/windows/form42.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

Form42::Form42(AppContext& c, FormRegistry& f) : Form(c, f) {
    // A small fixed window without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    nastav_prechodne();
    Label1 = new QLabel(this);
    QFont tucne = Label1->font();
    tucne.setBold(true);
    Label1->setFont(tucne);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    Image1 = new QLabel(this);
    Image2 = new QLabel(this);

    auto* mriezka = new QGridLayout(this);
    mriezka->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    mriezka->addWidget(Label1, 0, 1);
    mriezka->addWidget(Image2, 0, 2, 2, 1, Qt::AlignTop);
    mriezka->addWidget(Label2, 1, 1);
    mriezka->addWidget(ProgressBar1, 2, 0, 1, 3);
    // Only the middle column stretches, so the two pictures keep their size.
    mriezka->setColumnStretch(1, 1);
}

void Form42::Form_Load() {
    // A red bar (RGB 255, 0, 0).
    ProgressBar1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgb(255, 0, 0); }"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    // The size is fixed before vycentruj, so the window is centred at its final size.
    setFixedSize(420, 130);
    vycentruj();
}

void Form42::zobraz(const QString& titulok, const QString& nadpis, const QString& cesta, bool ukladanie) {
    Image1->setPixmap(
        style()->standardIcon(ukladanie ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogOpenButton).pixmap(32, 32));
    setWindowTitle(titulok);
    Label2->setText(cesta);
    Label1->setText(nadpis);
    Show(false);
    // repaint paints at once, rather than at the next pass of the event loop, so the window is
    // drawn before the caller's work begins.
    repaint();
}

void Form42::skry() { Hide(); }

void Form42::nastav_maximum(int maximum) {
    // The base class is updated first, so the hodnota() read later reflects the new state.
    Priebeh::nastav_maximum(maximum);
    ProgressBar1->setMinimum(0);
    // A negative maximum gives the range 0 to 0.
    ProgressBar1->setMaximum(maximum < 0 ? 0 : maximum);
}

void Form42::pridaj(int n) {
    Priebeh::pridaj(n);
    ukaz_hodnotu();
}

void Form42::nastav_hodnotu(int hodnota) {
    Priebeh::nastav_hodnotu(hodnota);
    ukaz_hodnotu();
}

void Form42::ukaz_hodnotu() {
    // The bar never goes past its maximum, whatever the steps.
    ProgressBar1->setValue(std::clamp(hodnota(), ProgressBar1->minimum(), ProgressBar1->maximum()));
}
