#pragma once
// Injectable sources of the date, the time and random numbers, so tests are
// repeatable.

#include <QDate>
#include <QDateTime>
#include <functional>
#include <random>

class DateSource {
public:
    virtual ~DateSource() = default;
    virtual QDateTime teraz() const;
    QDate dnes() const { return teraz().date(); }
};

// A date source that always answers the same moment.
class FixedDateSource : public DateSource {
public:
    explicit FixedDateSource(QDateTime cas) : cas_(std::move(cas)) {}
    QDateTime teraz() const override { return cas_; }
    void nastav(QDateTime cas) { cas_ = std::move(cas); }

private:
    QDateTime cas_;
};

// The run time's Rnd: a number in [0, 1). The default is seeded from the clock.
class RandomSource {
public:
    RandomSource();
    explicit RandomSource(uint64_t zrno) : gen_(zrno) {}
    virtual ~RandomSource() = default;
    virtual double rnd();
    void nasej(uint64_t zrno) { gen_.seed(zrno); }

private:
    std::mt19937_64 gen_;
};
