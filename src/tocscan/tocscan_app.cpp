/*
 * Sets up the Tocscan application in two stages. AnswerTocscanInfoOptions answers --help and
 * --version before any QApplication exists. SetUpTocscanApplication then registers the embedded
 * resources and sets the names, desktop file and icon that message boxes and settings use, and
 * installs Qt's Russian translations.
 */
#include "tocscan/tocscan_app.h"

#include <QApplication>
#include <QIcon>

#include "uicommon/info_options.h"
#include "uicommon/qt_translations.h"

// The resources live in a static library, so nothing registers them on its own.
static void InitTocscanResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside toc.
    Q_INIT_RESOURCE(tocscan);
}

namespace toc {

std::optional<int> AnswerTocscanInfoOptions(int argc, char** argv) {
    static constexpr const char* kHelp =
        "Использование: tocscan [ПУТЬ...]\n"
        "Tocscan находит документы .rla, оглавление которых ещё в старой форме или которого\n"
        "нет. Документы и папки, названные в командной строке, проверяются сразу при запуске.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help   показать эту справку и выйти\n"
        "  --version    показать версию программы и выйти\n"
        "\n"
        "Подробная справка - в меню \"Справка\" программы и в man tocscan. Проверка без окна,\n"
        "с выводом находок: tocbatch scan.\n";
    // The version text is built by joining the string literals with TOC_VERSION at compile time.
    return ui::AnswerInfoOptions(argc, argv, "tocscan", kHelp, "tocscan " TOC_VERSION "\n");
}

void SetUpTocscanApplication() {
    // Registering the resources comes first, so that the ":/tocscan/tocscan.svg" icon path used
    // below can be found.
    InitTocscanResources();
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QApplication::setApplicationName(QStringLiteral("Tocscan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tocscan"));
    QApplication::setDesktopFileName(QStringLiteral("org.tocvert.Tocscan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tocscan/tocscan.svg")));
    ui::InstallRussianTranslations();
}

}  // namespace toc
