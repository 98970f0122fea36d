/*
 * Gives the real current time, and numbers in [0, 1) from a generator seeded by clock and
 * random_device.
 */
#include "platform/sources.h"

#include <chrono>

QDateTime DateSource::teraz() const { return QDateTime::currentDateTime(); }

RandomSource::RandomSource()
    : gen_(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           std::random_device{}()) {}

double RandomSource::rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
