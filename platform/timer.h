// Timers with the forms runtime's meaning: an interval of 0 stops, setting the interval restarts the count.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

namespace plat {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer();
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    std::function<void()> onTimer;

    // Runs the handler as a tick would (not while a tick of this timer is already running).
    void fire();
    // Virtual clock: fires when an interval has passed since the count started.
    void virtualTick(std::uint32_t now);
    // When the next tick falls due on the virtual clock, if it runs.
    std::optional<std::uint32_t> dueAt() const;

private:
    void restart();
    QTimer qt_;
    int interval_ = 0;
    bool enabled_ = false;
    bool running_ = false;
    std::uint32_t started_ = 0;
};

}  // namespace plat
