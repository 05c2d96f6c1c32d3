#pragma once
// A timer with a mode: Off (0), Single (1: the action runs once, Period ms after the timer was
// switched on, then the timer is off) and Multiple (2: the action runs every Period ms). Setting
// the mode it already has changes nothing; Reset starts the count of a running timer anew.
// The action runs on the event loop of the thread that owns the timer.
#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
    Q_OBJECT
public:
    enum Modes { Off = 0, Single = 1, Multiple = 2 };

    explicit Timer(QObject* parent = nullptr);
    Timer(int mode, int periodMs, QObject* parent = nullptr);

    int Mode() const { return mode_; }
    void setMode(int mode);
    int Period() const { return period_; }
    void setPeriod(int ms);  // a running timer starts counting anew with the new period
    void Reset();
    bool isCounting() const { return timer_.isActive(); }

    std::function<void()> onAction;

private:
    void fire();

    QTimer timer_;
    int mode_ = Off;
    int period_ = 1000;
};
