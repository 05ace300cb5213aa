/*
 * Opens the program's help pages from the resources in one QTextBrowser that repeated calls reuse.
 */
#include "tocscan/help_window.h"

#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace toc {

void ShowHelp(QWidget* owner) {
    // The QPointer becomes null when the window is deleted on closing, so the next call builds a
    // fresh one.
    static QPointer<QTextBrowser> help;
    if (!help) {
        help = new QTextBrowser(owner);
        help->setWindowFlag(Qt::Window);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setWindowTitle(QStringLiteral("Справка Tocscan"));
        // Links are followed inside the browser rather than handed to another application.
        help->setOpenExternalLinks(false);
        help->document()->setDocumentMargin(12);
        help->setSource(QUrl(QStringLiteral("qrc:/tocscan/help/index.html")));
        help->resize(640, 520);
    }
    // Whether new or already open, the window is shown, brought to the front and given focus.
    help->show();
    help->raise();
    help->activateWindow();
}

}  // namespace toc
