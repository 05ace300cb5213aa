#include "tocscan/run_while_pumping.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

namespace toc {

void RunWhilePumping(const std::function<void()>& work) {
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued: posted before the loop runs, it still ends it once it does.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace toc
