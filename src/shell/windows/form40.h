#pragma once
// The print-font table: six fonts for the statement's data, whether the
// current printer offers each, and the choice of one (setting "Tlač"/"Písmo").
// Mostly only loaded: start_pismo at start-up and before printing, then the
// window is unloaded.

#include "platform/grid.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

class GridView;
class QLabel;
class QPushButton;
class StavovyRiadok;

class Form40 : public Form {
    Q_OBJECT
public:
    Form40(AppContext& ctx, FormRegistry& forms);

    // The print-font variables follow the chosen row; the row is marked.
    void start_pismo();
    // Copies the chosen row into the print-font variables.
    void definicia_pisma();

    Grid FG1;
    GridView* FG1_view = nullptr;
    QPushButton* Command1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;

private:
    void FG1_Click();
    void Command1_Click();
};
