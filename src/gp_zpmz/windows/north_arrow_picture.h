#pragma once
// The picture of a north-arrow editor: it draws through a device context of
// its own (an image of its size), reports mouse positions in its units while
// unlocked, and switches its lock with the left button; the padlock beside it
// shows the lock. The picture is created locked.

#include "platform/print_device.h"

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace gp {

class ObrazokSeverky : public QLabel {
    Q_OBJECT
public:
    // A white square picture of `rozmer` units, one unit a pixel.
    ObrazokSeverky(int rozmer, QLabel* zamok, QWidget* parent);

    bool zamknuty() const { return zamknuty_; }
    void prepni_zamok();
    // Clears the picture to white, lets `kresba` draw on it and shows it.
    void kresli(const std::function<void(Dc&)>& kresba);
    // Called with the mouse position in picture units while unlocked.
    std::function<void(float x, float y)> pri_pohybe;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QLabel* zamok_;
    ImageDc dc_;
    bool zamknuty_ = true;
};

// The pictures that ship with the program: a closed or open padlock, and a
// black triangle pointing up or down.
QPixmap obrazok_zamku(bool zatvoreny);
QPixmap obrazok_trojuholnika(bool hore);

}  // namespace gp
