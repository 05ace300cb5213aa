#pragma once
// Keeps the windows alive while long work runs on the user-interface thread.
//
// Use: call PumpMessages() between the steps of the work. It handles the pending events
// (painting, timers, input) and then refreshes the enabled and checked state of every
// command table, so commands that the work's busy flag disables show as disabled at once.
namespace ui {

void PumpMessages();

}  // namespace ui
