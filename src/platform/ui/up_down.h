#pragma once
// The up-down control beside a list: two arrow buttons, one above the other,
// each click reporting its direction (the list moves its marked row).

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    QToolButton* hore() const { return hore_; }
    QToolButton* dole() const { return dole_; }

Q_SIGNALS:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* hore_;
    QToolButton* dole_;
};
