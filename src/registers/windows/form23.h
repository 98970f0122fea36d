#pragma once
// The register of job orders: the location of the job-order book (a
// setting), the book read into the hidden order table, the creation of an
// empty book in a chosen folder, and the controls that choose which orders to
// show. Writes no order. Nothing in the program opens it yet; it behaves as
// the main window's other windows do (the main window shows again on close).

#include "platform/grid.h"
#include "platform/ui/form.h"

class QDateEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTextEdit;
class StavovyRiadok;

class Form23 : public Form {
    Q_OBJECT
public:
    Form23(AppContext& ctx, FormRegistry& forms);

    void Nacitaj_knihu();
    QString vyber_adresar(QWidget* vlastnik, const QString& vyzva);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    const QString& umiestnenie() const { return umiestnenie_; }
    Grid& FG2() { return fg2_; }

    QTableView* FG1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QSpinBox* UpDown2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QTextEdit* Text3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QFrame* Frame5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& zrus, int rezim) override;

private:
    void vytvor_ovladacie_prvky();
    void volba_rokov();

    Grid fg2_;
    QString umiestnenie_;
};
