#pragma once
// The window of the full texts of the codes: the use codes (Kody_ISKN_1.zqv)
// and the building codes (Kody_ISKN_4.zqv), one list on each tab, read again
// at every activation; a clicked row shows its code and text below the list.
// It changes no file.

#include "platform/grid.h"
#include "platform/ui/form.h"
#include "program/app_context.h"

class GridView;
class QPushButton;
class QTabWidget;
class QTextEdit;
class StavovyRiadok;

class Form37 : public Form {
    Q_OBJECT
public:
    Form37(AppContext& ctx, FormRegistry& forms);

    QTabWidget* SSTab1;
    // Tab 0: use codes.
    Grid FG1;
    GridView* FG1_view;
    QTextEdit* Text1;
    QPushButton* Command7;
    QPushButton* Command10;
    QPushButton* Command1;
    // Tab 1: building codes.
    Grid FG3;
    GridView* FG3_view;
    QTextEdit* Text2;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* Command5;
    StavovyRiadok* StatusBar1;

    void FG1_Click();
    void FG3_Click();
    void Command1_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Fills a grid from a full-text list: the code from the first
    // `stlpce_kodu` characters, the text from the next one on, both trimmed
    // (the building codes take their blank as a fourth code column). False
    // when the file is missing or unreadable (reported).
    bool napln(Grid& g, const QString& subor, int stlpce_kodu, const QString& nadpis, bool farby);
    // The window grows, as far as the screen leaves room, for the texts of its lists.
    void rozsir_pre_texty();
    // The text column of a grid as wide as the room its view shows beside
    // the code column; the view shows it wider only for a text that needs
    // more (text and cell margins), so the list scrolls sideways only then.
    // Set again whenever the view's inside changes its size (the window
    // widened, a vertical scroll bar came, the page first shown).
    void vypln_stlpec(Grid& g, GridView* v);
};
