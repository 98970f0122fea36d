#pragma once
// The new-statement window: the user picks one of the seven statement types
// and names the statement; "&Založiť nový" creates it in memory.

#include "platform/ui/form.h"
#include "program/app_context.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StavovyRiadok;

class Form02 : public Form {
    Q_OBJECT
public:
    Form02(AppContext& ctx, FormRegistry& forms);
    ~Form02() override;

    // Empties the statement and gives it the type of the chosen option (the
    // window need only be loaded, not shown; an importer ticks an option first).
    void zaloz_vykaz();

    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QLabel* Label7;
    QLabel* Label12;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    StavovyRiadok* StatusBar1;

Q_SIGNALS:
    // A new statement was created under `meno` (capitals, without folder and
    // extension): the main window shows the name and enables its statement
    // buttons.
    void vykaz_zalozeny(const QString& meno);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Text1_LostFocus();
    std::array<QRadioButton*, 7> moznosti() const {
        return {Option1, Option2, Option3, Option4, Option5, Option6, Option7};
    }
};
