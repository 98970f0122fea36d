#pragma once
// A program context for tests: scripted messages and dialogs, a settings
// store and a program folder in a fresh temporary folder, a fixed date, a
// seeded random source and no pauses.

#include "program/app_context.h"

#include <QTemporaryDir>
#include <memory>

struct TestContext {
    TestContext();
    QString cesta(const QString& meno) const { return dir.filePath(meno); }
    // Copies the shipped data/ folder into the program folder.
    void dopln_data();

    QTemporaryDir dir;
    ScriptedMessageService spravy;
    ScriptedDialogService dialogy;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<ProgramFolder> priecinok;
    FixedDateSource datum{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    RandomSource nahoda{42};
    NoPauseService pauza;
    Services sluzby;
    std::unique_ptr<AppContext> app;
    AppContext& ctx() { return *app; }
};

// A random source that answers from a list, then from a seeded generator.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<double> hodnoty) : RandomSource(1), h_(std::move(hodnoty)) {}
    double rnd() override { return i_ < h_.size() ? h_[i_++] : RandomSource::rnd(); }

private:
    std::vector<double> h_;
    size_t i_ = 0;
};

// Path of a file in tests/fixtures.
QString fixture(const QString& meno);
