#pragma once
// A short wait that keeps the window system alive (no user input gets in
// while it runs). Under tests it waits not at all.

class PauseService {
public:
    virtual ~PauseService() = default;
    virtual void pauza(int milisekundy);
};

class NoPauseService : public PauseService {
public:
    void pauza(int) override {}
};
