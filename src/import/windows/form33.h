#pragma once
// The GOK 2.5 import window: reads a TXV file ("Načítaj súbor typu TXV ")
// and converts its lines into the open statement ("Konverzia údajov"),
// showing the numbers of rows, parts, legal-state rows and note lines.
// The auxiliary-functions hub shows it without blocking and hides itself;
// leaving it ("Ukončiť konverziu", or its close box) shows the main window,
// and the hub stays hidden.

#include "platform/ui/form.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StavovyRiadok;

class Form33 : public Form {
    Q_OBJECT
public:
    Form33(AppContext& ctx, FormRegistry& forms);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The lines of the file read, kept until the next reading.
    const QStringList& riadky_txv() const { return riadky_txv_; }

    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text5 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    QStringList riadky_txv_;
    // The caption of the kind list, on one line beside it.
    QLabel* popis_typu_ = nullptr;
};
