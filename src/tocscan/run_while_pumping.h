#pragma once
// Saving the report of a large scan and copying its documents take seconds; the window must
// paint and answer meanwhile. The work runs on a thread of its own while the event loop of
// the calling thread turns; the caller's guards (the busy flag, the refused close) hold
// until it returns.
#include <functional>

namespace toc {

// Runs work on a thread of its own and turns the event loop until it has finished. work
// must not touch widgets; an exception it throws comes out here.
void RunWhilePumping(const std::function<void()>& work);

// How a window runs a long work: RunWhilePumping, with the owner's guards around it.
using LongWorkRunner = std::function<void(const std::function<void()>& work)>;

}  // namespace toc
