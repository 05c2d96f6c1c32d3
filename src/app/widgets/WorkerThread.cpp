#include "app/widgets/WorkerThread.h"

#include "app/App.h"
#include "app/widgets/HandlerGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <exception>

bool WorkerThread::Run::cancelled() const
{
    return newest_->load() != id_;
}

WorkerThread::WorkerThread(QObject* parent) : QObject(parent) {}

WorkerThread::~WorkerThread()
{
    Stop();
}

void WorkerThread::Stop()
{
    Kill();
    if (!thread_)
        return;
    App::removeCloseStep(closeStep_);
    closeStep_ = 0;
    // Queued behind the jobs: those superseded return at once, the one in hand finishes first.
    QMetaObject::invokeMethod(
        worker_,
        [] {
            App::closeThreadConnection();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_->wait();
    delete worker_;
    delete thread_;
    worker_ = nullptr;
    thread_ = nullptr;
}

void WorkerThread::ensureThread()
{
    if (thread_)
        return;
    thread_ = new QThread();
    thread_->setObjectName(objectName());
    if (stackSize_ > 0)
        thread_->setStackSize(static_cast<uint>(stackSize_));
    worker_ = new QObject();
    worker_->moveToThread(thread_);
    QThread::Priority priority = QThread::NormalPriority;
    if (priority_ < 5)
        priority = QThread::LowPriority;
    else if (priority_ > 5)
        priority = QThread::HighPriority;
    thread_->start(priority);
    closeStep_ = App::addCloseStep([this] { Stop(); });
}

int WorkerThread::Start(Job job)
{
    ensureThread();
    const int id = ++nextId_;
    newest_->store(id);
    ++pending_;
    const Run run(id, newest_);
    QMetaObject::invokeMethod(
        worker_,
        [this, run, job = std::move(job)] {
            Finish finish;
            if (!run.cancelled()) {
                try {
                    finish = job(run);
                } catch (const std::exception& e) {
                    HandlerGuard::logEscaped("WorkerThread.Run", e.what());
                } catch (...) {
                    HandlerGuard::logEscaped("WorkerThread.Run", "unknown exception");
                }
            }
            // Back to the owner's thread; the owner outlives this job (its destructor waits).
            QMetaObject::invokeMethod(
                this,
                [this, id = run.id(), finish = std::move(finish)] {
                    const bool current = finish && isNewest(id);
                    if (current)
                        HandlerGuard::run("WorkerThread.Finish", finish);
                    --pending_;
                    Q_EMIT runEnded(id, current);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return id;
}

void WorkerThread::Kill()
{
    // Run ids start at 1, so -1 matches no run.
    newest_->store(-1);
}

bool WorkerThread::waitIdle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (pending_.load() > 0 && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return pending_.load() == 0;
}
