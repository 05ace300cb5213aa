#include "tocvert/tocvert_app.h"

#include <QApplication>
#include <QIcon>

// Resources of a static library are registered by hand (outside any namespace).
static void InitTocvertResources() {
    Q_INIT_RESOURCE(tocvert);
}

namespace tocvert {

void SetUpApplication() {
    InitTocvertResources();
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationName(QString::fromUtf8(kApplication));
    QApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tocvert/icons/tocvert.svg")));
}

}  // namespace tocvert
