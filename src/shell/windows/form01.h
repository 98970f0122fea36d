#pragma once
// The main window: start-up in its load step, the two rows of buttons that
// open the other windows or load, create and save the statement, the file
// name box, the about and exit buttons, the banner and the status bar.

#include "document/progress.h"
#include "platform/ui/form.h"
#include "program/app_context.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QToolButton>
#include <array>
#include <bitset>

class QLabel;
class QLineEdit;
class StavovyRiadok;

// A large button of the main window: its icon above its caption, the
// caption wrapped between words.
class VelkeTlacidlo : public QToolButton {
    Q_OBJECT
public:
    explicit VelkeTlacidlo(QWidget* rodic = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The banner picture at the left edge; a double click opens the window list.
class Banner : public QWidget {
    Q_OBJECT
public:
    explicit Banner(QWidget* rodic = nullptr);
Q_SIGNALS:
    void dvojklik();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class Form01 : public Form, public HlavneOkno {
    Q_OBJECT
public:
    // How often the jobs handed to the print system are looked at, ms.
    static constexpr int kKontrolaUlohTlace = 3000;
    // Saves the open statement (with the file dialog when it has no file yet);
    // the save-file buttons of every window and the quick-save key call it.
    void uloz_subor();
    Form01(AppContext& ctx, FormRegistry& forms);
    ~Form01() override;

    // HlavneOkno: a button is enabled only when the window or procedure it
    // opens exists in this build.
    void povol_tlacidlo(int cislo, bool povol) override;
    bool je_povolene(int cislo) const override;
    void nastav_text1(const QString& text) override;
    void zobraz_priebeh(const QString& cesta) override;
    void skry_priebeh() override;

    // Sizes the statement window (and its grid) for the screen and the form
    // of the statement and shows it without waiting.
    void zmena_okna(Form& okno_vykazu, QWidget& mriezka);

    // The save button's flag for the saving procedure: -1 asks for the file
    // name in the Save As dialog; the saving procedure sets it back to 0.
    int uloz_s_dialogom = 0;

    // Controls, named as in the program; Command20 does not exist.
    std::array<QToolButton*, 22> Command{};
    QLineEdit* Text1 = nullptr;
    Banner* Picture1 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;
    std::array<QLabel*, 7> Panel{};  // panels 1 to 6 of the status bar

    // Start-up, run once by the program's main right after it creates this
    // window and before showing it (a window that only needs the main window
    // loaded, as in tests, gets no start-up).
    VysledokStartu spusti();

    // The desktop session ends (the user logs off or the system shuts
    // down): the exit question as at the exit button, when the session lets
    // the program ask. False keeps the session from ending.
    bool koniec_relacie(bool moze_sa_pytat);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command9_Click();
    void Command10_Click();
    void Command13_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command11_Click();
    void Command12_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command21_Click();
    void Picture1_DblClick();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

private:
    void vytvor_ovladacie_prvky();
    void vykaz_zalozeny(const QString& meno);
    // The progress window of reading and writing the statement file.
    Priebeh& priebeh();

    // Buttons whose window or procedure exists in this build.
    std::bitset<22> dostupne_;
};
