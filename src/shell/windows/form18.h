#pragma once
// The about box: version, program folder, screen resolution, the licence
// agreement and the project's web and mail links.

#include "platform/ui/form.h"
#include "program/app_context.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class StavovyRiadok;

class Form18 : public Form {
    Q_OBJECT
public:
    Form18(AppContext& ctx, FormRegistry& forms);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Image1;
    QLabel* Image2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command4;
    StavovyRiadok* StatusBar1;

    // Runs when the window is unloaded; by default it shows the main window.
    std::function<void()> navrat;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Label8_Click();
    void Label10_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};
