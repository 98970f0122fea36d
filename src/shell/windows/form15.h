#pragma once
// The documentation window: twenty topics, each shown from its PDF file in
// the folder "Dokumentacia" of the program folder.

#include "platform/ui/form.h"
#include "program/app_context.h"

#include <functional>

class PdfPrehliadac;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

class Form15 : public Form {
    Q_OBJECT
public:
    Form15(AppContext& ctx, FormRegistry& forms);

    QFrame* Frame1;
    QTabWidget* SSTab1;
    QLabel* Label1;
    QComboBox* Combo1;
    PdfPrehliadac* PDF1;
    QPushButton* Command1;

    // Runs when the window is unloaded; by default it shows the main window.
    std::function<void()> navrat;

    void Combo1_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};
