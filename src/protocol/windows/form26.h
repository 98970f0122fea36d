#pragma once
// The protocol table window: the calculation protocol laid out as one table
// (vp::TabulkaProtokolu), rebuilt each time the window becomes active. While
// the window is loaded the print preview prints the protocol from its table.

#include "platform/ui/form.h"
#include "program/app_context.h"
#include "protocol/protocol_table.h"

class GridView;
class QLabel;
class QToolButton;
class StavovyRiadok;

class Form26 : public Form {
    Q_OBJECT
public:
    Form26(AppContext& ctx, FormRegistry& forms);
    ~Form26() override;

    vp::TabulkaProtokolu& tabulka() { return tabulka_; }

    // Event handlers, also for tests.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel* Label1 = nullptr;
    GridView* MSFlexGrid1 = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QToolButton* Command3 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Activate() override;

private:
    vp::TabulkaProtokolu tabulka_;
};
