#pragma once
// The register of users: the nine verifier profiles, the person list and the
// nine author profiles with their logo pictures. Opened by the main window,
// which hides while it is open; opens the text-logo editor.

#include "platform/ui/form.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class StavovyRiadok;

class Form44 : public Form {
    Q_OBJECT
public:
    Form44(AppContext& ctx, FormRegistry& forms);

    // The procedures of the window.
    void nacitaj_XML_autor(const QString& cesta);
    void Zobraz_udaj_overovatel(int k);
    void nacitaj_XML_vyhot(const QString& cesta);
    void zobraz_udaj_vyhotovitel(int k);

    void UpDown1_Click();
    void UpDown2_Click();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command2_Click();

    const QStringList& tabulka_overovatelov() const { return overovatelia_; }
    const QStringList& tabulka_autorov() const { return autori_; }

    QTabWidget* SSTab1 = nullptr;
    // Verifiers.
    QLineEdit* Text1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Command1 = nullptr;
    // Persons.
    QListWidget* List1 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    // Authors.
    QLineEdit* Text18 = nullptr;
    QSpinBox* UpDown2 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text16 = nullptr;
    QLineEdit* Text17 = nullptr;
    QLineEdit* Text20 = nullptr;
    QLineEdit* Text19 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command6 = nullptr;
    // Below the tabs.
    QLineEdit* Text8 = nullptr;
    QPushButton* Command2 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void vytvor_ovladacie_prvky();
    QString subor(const QString& meno) const;
    void ukaz_logo(const QString& cesta);
    void uloz_osoby();
    void pridaj_do_zoznamu(const QString& meno);
    void sprava_chyby(int cislo, const QString& cesta, const QString& titulok);

    QStringList overovatelia_;  // element 0 = line 1, element k = profile k
    QStringList autori_;
    bool updown_z_programu_ = false;
};
