#pragma once
// The faces of the TOC panel's buttons, drawn by the program itself.
#include <QIcon>

namespace toc {

// The panel's buttons by their command ids.
enum class PanelButton {
    Shallower = 103,
    Deeper = 109,
    Capitals = 108,
    SentenceCase = 107,
    Delete = 104,
    Filter = 105,
    Refresh = 102,
    Undo = 113,
    Redo = 112,
    MarkAll = 114,
};

QIcon PanelIcon(PanelButton button);

}  // namespace toc
