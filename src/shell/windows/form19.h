#pragma once
// The window list: a diagnostic window that lists, every 3500 ms, the
// captions of all loaded windows in load order.

#include "platform/ui/form.h"
#include "program/app_context.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class Form19 : public Form {
    Q_OBJECT
public:
    Form19(AppContext& ctx, FormRegistry& forms);

    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QLabel* Label1;
    QTimer* Timer1;

    void Timer1_Timer();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};
