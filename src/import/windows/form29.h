#pragma once
// The CSV import window: the column profiles (number with its arrows, name,
// positions of the former state, the parts and the new state, separator),
// reading a CSV file and the take-overs into the open statement. Closing it
// shows the auxiliary-functions hub again.

#include "platform/ui/form.h"
#include "program/app_context.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class StavovyRiadok;
class UpDown;

class Form29 : public Form {
    Q_OBJECT
public:
    Form29(AppContext& ctx, FormRegistry& forms);

    QLineEdit* Text1 = nullptr;   // shown profile
    UpDown* UpDown1 = nullptr;
    QLineEdit* Text2 = nullptr;   // profile name
    QLineEdit* Text3 = nullptr;   // former state: parcel, area, land type, LV
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text8 = nullptr;   // parts: number, from, to, area
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text19 = nullptr;  // new state: parcel, area, land type, use
    QLineEdit* Text20 = nullptr;
    QLineEdit* Text21 = nullptr;
    QLineEdit* Text22 = nullptr;
    QLineEdit* Text26 = nullptr;  // separator
    QLineEdit* Text18 = nullptr;  // lines read
    QLabel* Label30 = nullptr;    // path of the CSV file
    QProgressBar* PB1 = nullptr;
    QPushButton* Command1 = nullptr;  // return
    QPushButton* Command2 = nullptr;  // former-state take-over
    QPushButton* Command3 = nullptr;  // save the profile
    QPushButton* Command4 = nullptr;  // read a CSV file
    QPushButton* Command5 = nullptr;  // parts take-over
    QPushButton* Command6 = nullptr;  // new-state take-over (no action)
    StavovyRiadok* StatusBar1 = nullptr;

    // The profiles file's lines held in memory (index 0 = line 1).
    QStringList profily_csv;
    // The lines of the CSV file read last; empty when none is loaded.
    QStringList riadky_csv;
    int profil() const { return profil_; }

    void Nacitaj_CSV();
    void Zobraz_udaj_CSV(int riadok);
    void UpDown1_Click(int zmena);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

protected:
    void Form_Unload(bool& cancel) override;

private:
    int profil_ = 1;
};
