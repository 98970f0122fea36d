#pragma once
// The printer window: the current printer, the default printer's unprintable
// margins, the page orientation and the shift of printed form-E pages in
// millimetres (setting "PosunE"/"Posun", in units of 1/12 mm).

#include "platform/ui/form.h"
#include "program/app_context.h"

class QLabel;
class QLineEdit;
class QPushButton;
class StavovyRiadok;

class Form34 : public Form {
    Q_OBJECT
public:
    Form34(AppContext& ctx, FormRegistry& forms);

    QLabel* Label5 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Text5_LostFocus();
    void Command1_Click();
};
