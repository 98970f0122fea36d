#pragma once
// The licence-agreement window: the agreement's text from "Licencia.zqv" and
// the choice to agree, or to disagree and leave the program.

#include "platform/ui/form.h"
#include "program/app_context.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Form20 : public Form {
    Q_OBJECT
public:
    Form20(AppContext& ctx, FormRegistry& forms);

    QPlainTextEdit* Text1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command2;
    QLabel* Image1;

    // Ends the program after the user disagreed. By default it asks the main
    // window to close, which runs its usual exit (with the question about an
    // unsaved statement); it runs after this window has gone.
    std::function<void()> ukonci_program;

    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
};
