#include "tocscan/tocscan_app.h"

#include <QApplication>
#include <QIcon>

#include "uicommon/qt_translations.h"

// The resources live in a static library, so nothing registers them on its own.
static void InitTocscanResources() {
    Q_INIT_RESOURCE(tocscan);
}

namespace toc {

void SetUpTocscanApplication() {
    InitTocscanResources();
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QApplication::setApplicationName(QStringLiteral("Tocscan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tocscan"));
    QApplication::setDesktopFileName(QStringLiteral("org.tocvert.Tocscan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tocscan/tocscan.svg")));
    ui::InstallRussianTranslations();
}

}  // namespace toc
