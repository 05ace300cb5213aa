// Memory of the editor while typing on one long line: the resident size (VmRSS) with a line
// of 2 MB in the editor, and after 100 typed keys in its middle, each key an undo step.
// Runs without a display; one line per measure, "N MB".
//   long_line_keys [MEGABYTES (2)] [KEYS (100)]
#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <fstream>
#include <string>

#include "process_status.h"
#include "tocvert/document_editor.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::stoi(argv[1]) : 2;
    const int keys = argc > 2 ? std::stoi(argv[2]) : 100;
    tocvert::DocumentEditor editor(nullptr);
    editor.resize(800, 600);
    editor.show();
    const std::string line(static_cast<std::size_t>(megabytes) * 1000 * 1000, 'x');
    editor.SetLines({"first line", line, "last line"});
    editor.MoveCaret({1, static_cast<int>(line.size() / 2)});
    QApplication::processEvents();
    std::printf("line of %d MB open: %.1f MB\n", megabytes, StatusMegabytes("VmRSS"));
    for (int i = 0; i < keys; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&editor, &press);
    }
    QApplication::processEvents();
    std::printf("after %d keys (%zu undo steps): %.1f MB\n", keys, editor.UndoSteps(),
                StatusMegabytes("VmRSS"));
    return 0;
}
