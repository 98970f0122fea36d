#pragma once
// The system clipboard as plain text. Windows put texts there for the user
// to paste; tests and tools use the in-memory one.

#include <QString>

class Schranka {
public:
    virtual ~Schranka() = default;
    virtual void nastav_text(const QString& text) = 0;
    virtual QString text() const = 0;
};

// A clipboard that only remembers the last text put into it.
class PametovaSchranka : public Schranka {
public:
    void nastav_text(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }

private:
    QString text_;
};
