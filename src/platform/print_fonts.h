#pragma once
// Fonts of printed pages. The faces the program asks for map once to
// installed families of the same metrics, so a page never depends on what a
// machine happens to have: "Arial"/"Arial CE" to Liberation Sans, "Times New
// Roman (CE)" to Liberation Serif, "Courier New (CE)" to Liberation Mono,
// "Tahoma" and "Symbol" to DejaVu Sans (the Symbol font's letters are drawn
// as the Greek letters they stand for).

#include "platform/print_device.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QPaintDevice;

// The family that draws a face (the face itself when it is not mapped).
QString rodina_pisma(const QString& tvar);

// The font list of a printer: the program's names whose families are
// installed, in a fixed order, then the installed families themselves.
QStringList pisma_tlaciarne(const QStringList& nainstalovane);

// The installed families (empty without a QGuiApplication).
QStringList nainstalovane_pisma();

// The Symbol font's letters as the Greek letters they draw ("a" is alpha).
QString symbol_na_unicode(const QString& text);

// The QFont of a logical-font record on a device: character height and
// average width in the device's pixels as the record asks. Needs a
// QGuiApplication.
QFont qt_font(const LogFont& lf, QPaintDevice* zariadenie);
