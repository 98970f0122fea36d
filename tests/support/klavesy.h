#pragma once
// Keys given as the user gives them: to the control that has the focus in
// the active window, with what the key leaves for later run before the next
// one; and the check of a window's key table, case by case. For window tests
// only (header only: it uses widgets).

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>

namespace klavesy {

// Shows the window and makes it the active one, so that keys go where its
// focus is.
inline void aktivuj(QWidget* okno) {
    okno->show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(okno);
    QCoreApplication::processEvents();
}

inline void stlac(int klaves, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, static_cast<Qt::Key>(klaves), mod);
    QCoreApplication::processEvents();
}

// Typing, "⏎" for Enter.
inline void pis(const QString& text) {
    for (QChar z : text) {
        if (z == u'⏎') {
            stlac(Qt::Key_Return);
            continue;
        }
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, QString(z));
        QCoreApplication::processEvents();
    }
}

// The text of a line edit or of a list's edit field.
inline QString text_pola(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->text();
    return QString();
}

inline void nastav_text(QWidget* w, const QString& text) {
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
    else if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(text);
}

// One line of a key table: the control the key is pressed in, the key, the
// control that has the focus afterwards; optionally the control's text
// before the key and after it.
struct Pripad {
    QWidget* pole;
    int klaves;
    QWidget* fokus;
    const char* pred = nullptr;
    const char* po = nullptr;
};

// Each case from the focus put into its control, in the active window.
inline void over(std::initializer_list<Pripad> pripady) {
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pole->objectName().toStdString() + " key " + std::to_string(p.klaves));
        p.pole->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), p.pole);
        if (p.pred) nastav_text(p.pole, QString::fromUtf8(p.pred));
        stlac(p.klaves);
        const QWidget* f = QApplication::focusWidget();
        EXPECT_EQ(f, p.fokus) << (f ? f->objectName().toStdString() : std::string("none")) << " instead of "
                              << p.fokus->objectName().toStdString();
        if (p.po) {
            EXPECT_EQ(text_pola(p.pole), QString::fromUtf8(p.po));
        }
    }
}

// The access keys that more than one button of a window carries (check and
// option buttons too, hidden panels included: they clash once shown), each
// with the buttons' captions.
inline QStringList dvojite_pristupove_klavesy(const QWidget* okno) {
    std::map<QString, QStringList> klavesy;
    for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        const QKeySequence k = QKeySequence::mnemonic(b->text());
        if (!k.isEmpty()) klavesy[k.toString()] << b->text();
    }
    QStringList dvojite;
    for (const auto& [k, texty] : klavesy)
        if (texty.size() > 1) dvojite << k + QStringLiteral(": ") + texty.join(QStringLiteral(" | "));
    return dvojite;
}

}  // namespace klavesy
