/*
 * Registers the program's resources and answers the informational command-line options.
 * SetUpApplication sets the organisation and application names that default-constructed QSettings
 * use, so it has to run before any of them is made. It also sets the window icon, which is read
 * from the resources it registers first.
 */
#include "tocvert/tocvert_app.h"

#include <QApplication>
#include <QIcon>

#include "uicommon/info_options.h"

// Resources of a static library are registered by hand (outside any namespace).
static void InitTocvertResources() {
    Q_INIT_RESOURCE(tocvert);
}

namespace tocvert {

std::optional<int> AnswerInfoOptions(int argc, char** argv) {
    static constexpr const char* kHelp =
        "Использование: tocvert [ПУТЬ...]\n"
        "Tocvert - конвертер оглавлений документов .rla с редактором для проверки.\n"
        "Документы и папки (их файлы *.rla), названные в командной строке, ставятся в очередь\n"
        "и открываются по порядку; оглавление каждого переводится в новую форму и\n"
        "показывается в редакторе рядом с панелью пунктов оглавления.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help   показать эту справку и выйти\n"
        "  --version    показать версию программы и выйти\n"
        "\n"
        "Подробная справка - в меню \"Справка\" программы и в man tocvert. Преобразование\n"
        "без окна, над целым архивом: tocbatch convert.\n";
    // The version text is joined to TOC_VERSION at compile time. What comes back is whatever
    // ui::AnswerInfoOptions returns for these arguments.
    return ui::AnswerInfoOptions(argc, argv, "tocvert", kHelp, "tocvert " TOC_VERSION "\n");
}

void SetUpApplication() {
    // Resources are registered first, because the icon below is loaded from them.
    InitTocvertResources();
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationName(QString::fromUtf8(kApplication));
    QApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tocvert/icons/tocvert.svg")));
}

}  // namespace tocvert
