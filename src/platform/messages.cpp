/*
 * Maps each button set to the answers its buttons give, in order, and to the answer closing the
 * window gives. It also provides two message services that show no dialog: one writes each message
 * to standard error, the other records them and hands out queued answers. Both fall back to the
 * message's default button.
 */
#include "platform/messages.h"

#include <QStringList>
#include <cstdio>

// The answers follow the order of the buttons, so predvolena can pick the default by index.
std::vector<Odpoved> odpovede_tlacidiel(Tlacidla t) {
    switch (t) {
        case Tlacidla::OK: return {Odpoved::OK};
        case Tlacidla::OKCancel: return {Odpoved::OK, Odpoved::Cancel};
        case Tlacidla::AbortRetryIgnore: return {Odpoved::Abort, Odpoved::Retry, Odpoved::Ignore};
        case Tlacidla::YesNoCancel: return {Odpoved::Yes, Odpoved::No, Odpoved::Cancel};
        case Tlacidla::YesNo: return {Odpoved::Yes, Odpoved::No};
        case Tlacidla::RetryCancel: return {Odpoved::Retry, Odpoved::Cancel};
    }
    return {Odpoved::OK};
}

// AbortRetryIgnore and YesNo have no answer for closing the window.
std::optional<Odpoved> odpoved_zatvorenia(Tlacidla t) {
    switch (t) {
        case Tlacidla::OK: return Odpoved::OK;
        case Tlacidla::OKCancel:
        case Tlacidla::YesNoCancel:
        case Tlacidla::RetryCancel: return Odpoved::Cancel;
        case Tlacidla::AbortRetryIgnore:
        case Tlacidla::YesNo: return std::nullopt;
    }
    return std::nullopt;
}

namespace {
Odpoved predvolena(const Sprava& s) {
    const auto o = odpovede_tlacidiel(s.tlacidla);
    // An index past the button list falls back to the first button. For example, YesNo with index
    // 2 gives Yes.
    const size_t i = static_cast<size_t>(s.predvolene) < o.size() ? static_cast<size_t>(s.predvolene) : 0;
    return o[i];
}
}  // namespace

Odpoved LoggingMessageService::ukaz(const Sprava& sprava) {
    std::fprintf(stderr, "[%s] %s\n", sprava.titulok.toLocal8Bit().constData(),
                 sprava.text.toLocal8Bit().constData());
    return predvolena(sprava);
}

// Each message is recorded and passed to the hook, if set. Queued answers are given first in,
// first out, and once the queue is empty the default button answers.
Odpoved ScriptedMessageService::ukaz(const Sprava& sprava) {
    spravy_.push_back(sprava);
    if (pri_sprave) pri_sprave(sprava);
    if (!odpovede_.empty()) {
        const Odpoved o = odpovede_.front();
        odpovede_.pop_front();
        return o;
    }
    return predvolena(sprava);
}

QStringList ScriptedMessageService::texty() const {
    QStringList t;
    // The texts come in the order the messages were shown.
    for (const auto& s : spravy_) t << s.text;
    return t;
}
