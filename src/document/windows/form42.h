#pragma once
// The progress window of loading and saving a statement file: a heading, the
// file's path, a red progress bar and two pictures. The opening and the
// saving drive it through Priebeh.

#include "document/progress.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

class QLabel;
class QProgressBar;

class Form42 : public Form, public Priebeh {
    Q_OBJECT
public:
    Form42(AppContext& ctx, FormRegistry& forms);

    // Caption, heading (Label1), path (Label2) and the picture of loading or
    // saving (Image1); shows the window without waiting and repaints it.
    void zobraz(const QString& titulok, const QString& nadpis, const QString& cesta, bool ukladanie) override;
    void skry() override;
    void nastav_maximum(int maximum) override;
    void pridaj(int n = 1) override;
    void nastav_hodnotu(int hodnota) override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

protected:
    void Form_Load() override;

private:
    void ukaz_hodnotu();
};
