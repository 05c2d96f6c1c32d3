#include "app/widgets/WorkerThread.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(WorkerThreadKit, JobRunsOffTheMainThreadAndItsFinishOnIt)
{
    WorkerThread worker;
    EXPECT_EQ(worker.State(), WorkerThread::NotRunning);
    QThread* jobThread = nullptr;
    QThread* finishThread = nullptr;
    int finishedRun = 0;
    const int id = worker.Start([&](const WorkerThread::Run& run) -> WorkerThread::Finish {
        jobThread = QThread::currentThread();
        const int seen = run.id();
        return [&, seen] {
            finishThread = QThread::currentThread();
            finishedRun = seen;
        };
    });
    EXPECT_EQ(worker.State(), WorkerThread::Running);
    ASSERT_TRUE(worker.waitIdle(5000));
    EXPECT_EQ(worker.State(), WorkerThread::NotRunning);
    EXPECT_NE(jobThread, QThread::currentThread());
    EXPECT_EQ(finishThread, QThread::currentThread());
    EXPECT_EQ(finishedRun, id);
}

TEST(WorkerThreadKit, OnlyTheNewestRunFinishesAndASupersededJobSeesItIsCancelled)
{
    WorkerThread worker;
    std::promise<void> firstStarted;
    std::promise<void> releaseFirst;
    std::shared_future<void> release = releaseFirst.get_future().share();
    std::atomic<bool> firstSawCancel{false};
    QStringList finished;
    std::vector<std::pair<int, bool>> ended;
    QObject::connect(&worker, &WorkerThread::runEnded, [&](int id, bool done) { ended.push_back({id, done}); });

    const int first = worker.Start([&](const WorkerThread::Run& run) -> WorkerThread::Finish {
        firstStarted.set_value();
        release.wait();
        firstSawCancel = run.cancelled();
        return [&] { finished << "first"; };
    });
    firstStarted.get_future().wait();
    const int second = worker.Start([&](const WorkerThread::Run&) -> WorkerThread::Finish {
        return [&] { finished << "second"; };
    });
    EXPECT_FALSE(worker.isNewest(first));
    EXPECT_TRUE(worker.isNewest(second));
    releaseFirst.set_value();
    ASSERT_TRUE(worker.waitIdle(5000));
    EXPECT_TRUE(firstSawCancel);
    EXPECT_EQ(finished, QStringList({"second"}));
    EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{first, false}, {second, true}}));

    // Kill drops the finishing step of a run already done but not yet finished.
    worker.Start([&](const WorkerThread::Run&) -> WorkerThread::Finish { return [&] { finished << "killed"; }; });
    worker.Kill();
    ASSERT_TRUE(worker.waitIdle(5000));
    EXPECT_EQ(finished, QStringList({"second"}));
}

TEST(WorkerThreadKit, AThrowingJobEndsItsRunAndTheThreadGoesOn)
{
    WorkerThread worker;
    worker.Start([](const WorkerThread::Run&) -> WorkerThread::Finish { throw std::runtime_error("job fault"); });
    int done = 0;
    worker.Start([&](const WorkerThread::Run&) -> WorkerThread::Finish { return [&] { ++done; }; });
    ASSERT_TRUE(worker.waitIdle(5000));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(worker.State(), WorkerThread::NotRunning);
}
