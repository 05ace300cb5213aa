/*
 * Pending events are handled first and every command table is refreshed after, on each call.
 */
#include "uicommon/pump_messages.h"

#include <QCoreApplication>

#include "uicommon/command_table.h"

namespace ui {

void PumpMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    CommandTable::RefreshAll();
}

}  // namespace ui
