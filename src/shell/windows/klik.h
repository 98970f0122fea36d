#pragma once
// Click of a control that has no click signal of its own (labels, pictures,
// the inside of a text box): runs when the left mouse button is released
// over it.

#include <QWidget>
#include <functional>

void pri_kliknuti(QWidget* w, std::function<void()> f);
