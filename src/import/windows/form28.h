#pragma once
// The auxiliary-functions hub: the imports of other programs' statements,
// the sample statements and the blank official forms. The main window shows
// it and hides itself; "Návrat" and the close box show the main window again.
// An import window that returns to the hub calls zobraz_pomocne_funkcie.

#include "platform/ui/form.h"
#include "program/app_context.h"

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class StavovyRiadok;

// Shows the hub again (loading it when it is not loaded), for the import
// windows that return to it when they close.
void zobraz_pomocne_funkcie(FormRegistry& forms);

class Form28 : public Form {
    Q_OBJECT
public:
    Form28(AppContext& ctx, FormRegistry& forms);

    // Controls, named as in the program.
    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command1 = nullptr;   // GOK for DOS
    QPushButton* Command2 = nullptr;   // Kokeš
    QPushButton* Command3 = nullptr;   // load the sample
    QPushButton* Command4 = nullptr;   // return
    QPushButton* Command5 = nullptr;   // CSV
    QPushButton* Command6 = nullptr;   // GOK 2.5
    QPushButton* Command10 = nullptr;  // print the blank form
    std::array<QRadioButton*, 9> Option1{};  // indices 1 to 8
    QListWidget* List2 = nullptr;
    QLabel* Label19 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command10_Click();
    void Option1_Click(int index);

protected:
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    // Opens an import window: the save question (when `otazka` is given),
    // the precondition, then the window, and hides the hub. A failure while
    // saving or opening is reported with `chyba` and its number.
    void spusti_import(const std::function<void()>& otvor, const QString& otazka, const QString& chyba,
                       const QString& bez_vykazu);
    void uloz_vykaz();

    // The window each import button opens; a button without one stays
    // disabled (its import is not in the program yet).
    std::function<void()> okno_gok_dos_;
    std::function<void()> okno_gok_win_;
    std::function<void()> okno_kokes_;
    std::function<void()> okno_csv_;
};
