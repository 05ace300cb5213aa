/*
 * Makes Russian the default locale and installs Qt's qtbase catalogue from Qt's own translations
 * folder, with the application object as the translator's parent.
 */
#include "uicommon/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool InstallRussianTranslations() {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The locale is set before loading, so it stays Russian even when the catalogue is missing;
    // the unused translator is then deleted and nothing is installed.
    if (!translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace ui
