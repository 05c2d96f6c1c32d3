#pragma once
// A worker thread owned by a window. Each start hands it one job; jobs run one after another on the
// worker's own thread (so a thread keeps its own database connection from App::RSysDB()). A job
// never touches a widget: it takes its inputs by value and returns a finishing step, which then
// runs on the owner's thread (the main thread). Only the newest run may finish: a new start, or
// Kill, supersedes the runs before it, so their finishing steps are dropped and a job still
// running can see that it is no longer wanted and stop early.
// When the database closes (App::Event_Close), or the owner goes, the thread stops: the job in
// hand returns, the thread closes its own connection and ends, and the closing waits for it. A
// later start begins a new thread.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

class WorkerThread : public QObject {
    Q_OBJECT
public:
    // States as the program tests them: 0 while a job is queued or running.
    enum States { Running = 0, NotRunning = 4 };

    // What a running job can ask about itself.
    class Run {
    public:
        int id() const { return id_; }
        // True once a newer run was started or the thread was killed.
        bool cancelled() const;

    private:
        friend class WorkerThread;
        Run(int id, std::shared_ptr<const std::atomic<int>> newest) : id_(id), newest_(std::move(newest)) {}
        int id_;
        std::shared_ptr<const std::atomic<int>> newest_;
    };

    using Finish = std::function<void()>;
    using Job = std::function<Finish(const Run& run)>;

    explicit WorkerThread(QObject* parent = nullptr);
    ~WorkerThread() override;  // Stop()

    // 5 is the normal priority; lower or higher values lower or raise it. Stack size 0 leaves the
    // size to the system. Both take effect when the thread starts, at the first job.
    int Priority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }
    int StackSize() const { return stackSize_; }
    void setStackSize(int bytes) { stackSize_ = bytes; }

    // Queues the job; returns the new run's id. The runs before it are superseded.
    int Start(Job job);
    // Supersedes every run so far (a job in hand runs on but its result is dropped).
    void Kill();
    // Kill, then waits for the job in hand to return; the thread closes its database connection
    // and ends.
    void Stop();
    int State() const { return pending_.load() > 0 ? Running : NotRunning; }
    bool isNewest(int runId) const { return newest_->load() == runId; }

    // Runs the event loop until no job is queued or running, or `ms` pass; true when idle. For
    // tests only: windows never wait for their workers.
    bool waitIdle(int ms);

Q_SIGNALS:
    // A run's job returned (on the owner's thread, after its finishing step when it had one).
    void runEnded(int runId, bool finished);

private:
    void ensureThread();

    QThread* thread_ = nullptr;
    QObject* worker_ = nullptr;  // lives in thread_, receives the queued jobs
    std::shared_ptr<std::atomic<int>> newest_ = std::make_shared<std::atomic<int>>(0);
    std::atomic<int> pending_{0};
    int nextId_ = 0;
    int closeStep_ = 0;  // App's close step that stops the thread while it runs
    int priority_ = 5;
    int stackSize_ = 0;
};
