#pragma once
// The found-building dialog: asked by the XML build for every new parcel
// whose use field marks a building, modal. It reads the question from the
// program state (stavba_parcela_ns, stavba_kod_vyuzitia, stavba_kod_stavby)
// and leaves its answers there; "Pokračovať" also stores them as the
// parcel's entry of the statement's found buildings.

#include "export/xml_export_form.h"
#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class StavovyRiadok;

class Form41 : public Form {
    Q_OBJECT
public:
    Form41(AppContext& ctx, FormRegistry& forms);

    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text4 = nullptr;
    QListWidget* List1 = nullptr;
    QTextEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    // Esc closes the dialog as its close box does.
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    OtazkaStavby otazka() const;
    // The dialog as it opened; the close box hands these answers back.
    xml_export::NajdenaStavbaOkno pri_otvoreni_;
    bool potvrdene_ = false;
};
