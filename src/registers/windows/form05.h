#pragma once
// The text-logo editor: six lines of the GP author's text logo, each with its
// own font, over nine profiles of "Vyhotovitel_GP.zqv"; a preview of the
// author box of the GP table at twice its size, saved as a BMP picture for
// the register of users, which it shows again when it closes.

#include "platform/ui/form.h"
#include "registers/text_logo_profiles.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class StavovyRiadok;

class Form05 : public Form {
    Q_OBJECT
public:
    Form05(AppContext& ctx, FormRegistry& forms);

    void zobraz_nahlad();
    void Command4_Click(int i);
    void Command9_Click();
    void Command5_Click();
    void Command3_Click();

    // The last preview drawn, and the layout it was drawn from.
    const QImage& obraz_nahladu() const { return obraz_; }
    const logo::Nahlad& nahlad() const { return nahlad_; }
    const logo::KopiaLoga& kopia() const { return kopia_; }
    // The measurer of the lines (tests put in their own).
    void nastav_merac(logo::Merac m) { merac_ = std::move(m); }

    QLineEdit* Text2 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    std::array<QLineEdit*, 7> Text1{};       // 1 to 6
    std::array<QPushButton*, 7> Command4{};  // 1 to 6
    QPushButton* Command9 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Panel5 = nullptr;
    StavovyRiadok* StatusBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void vytvor_ovladacie_prvky();
    void nacitaj_profil(int n);
    void zmena_riadku(int i);
    void zmeraj(int i);

    logo::KopiaLoga kopia_;
    bool kopia_nacitana_ = false;
    logo::Merac merac_ = &logo::zmeraj;
    logo::Nahlad nahlad_;
    QImage obraz_;
    std::array<int16_t, 7> sirka_{};
    bool updown_z_programu_ = false;
};
