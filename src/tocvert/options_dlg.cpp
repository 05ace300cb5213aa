/*
 * Builds the options dialog and fills it from the workflow options and the engine options it is
 * given. After the dialog is accepted, the caller reads the edited values back through Options()
 * and RecognitionOptions(), which read the widgets as they stand. Two check boxes drive which
 * controls can be used: the move check box enables the folder field and its browse button, and the
 * extended check box enables the word list. The processed folder is kept in CP1251 in the options
 * and shown as UTF-8, so it is converted both on the way in and on the way out.
 */
#include "tocvert/options_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/code_page.h"
#include "uicommon/engine_settings.h"
#include "uicommon/folder_chooser.h"

namespace tocvert {

COptionsDlg::COptionsDlg(const toc::WorkflowOptions& options, const toc::EngineOptions& engine,
                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Параметры"));
    auto* layout = new QVBoxLayout(this);
    autoSave = new QCheckBox(
        QStringLiteral("Автоматически сохранять при открытии следующего документа"), this);
    // The make-backup box feeds the SaveOptions that the view builds for each save, where a backup
    // is made only on the first save after an open.
    makeBak =
        new QCheckBox(QStringLiteral("Создавать резервные .bak копии файлов при сохранении"), this);
    layout->addWidget(autoSave);
    layout->addWidget(makeBak);

    auto* group =
        new QGroupBox(QStringLiteral("Перемещать файлы в другую папку при сохранении"), this);
    auto* groupLayout = new QVBoxLayout(group);
    moveOnSave = new QCheckBox(QStringLiteral("Перемещать файлы при сохранении"), group);
    groupLayout->addWidget(moveOnSave);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Папка:"), group));
    folder = new QLineEdit(group);
    // The minimum width keeps a full folder path readable. The stretch factor of 1 gives the field
    // all the extra width of the row, and the browse button keeps a fixed size.
    folder->setMinimumWidth(320);
    row->addWidget(folder, 1);
    browse = new QPushButton(QStringLiteral("..."), group);
    browse->setFixedWidth(32);
    row->addWidget(browse);
    groupLayout->addLayout(row);
    layout->addWidget(group);

    // An opt-in extension: stored in the program's settings, not in Tocvert.ini.
    auto* recognition = new QGroupBox(QStringLiteral("Распознавание оглавления"), this);
    auto* recognitionLayout = new QVBoxLayout(recognition);
    extended = new QCheckBox(QStringLiteral("Расширенное распознавание"), recognition);
    extended->setToolTip(
        QStringLiteral("Находить статьи со вставленными номерами (\"Статья 12.1.\", "
                       "\"Статья 12-1.\") и статьи документов, вид которых назван в заголовке"));
    recognitionLayout->addWidget(extended);
    auto* wordsLabel = new QLabel(
        QStringLiteral("Кроме слов ЗАКОН, КОДЕКС, УСТАВ, ПРОГРАММА, УКАЗ, СОГЛАШЕНИЕ, ДОГОВОР, "
                       "РЕГЛАМЕНТ, статьи ищутся в документах, в заголовке которых есть слово "
                       "из этого списка (по слову в строке):"),
        recognition);
    wordsLabel->setWordWrap(true);
    recognitionLayout->addWidget(wordsLabel);
    lawWords = new QPlainTextEdit(recognition);
    // Tab moves the focus out of the word list instead of typing a tab into it, so the dialog can
    // be left by keyboard.
    lawWords->setTabChangesFocus(true);
    // The height fits five lines of the box's own font, plus 12 pixels for the frame and margins.
    lawWords->setFixedHeight(lawWords->fontMetrics().lineSpacing() * 5 + 12);
    recognitionLayout->addWidget(lawWords);
    layout->addWidget(recognition);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The signals are connected before the values are set, so a setChecked(true) below already
    // enables the matching controls.
    connect(moveOnSave, &QCheckBox::toggled, this, &COptionsDlg::UpdateFolderControls);
    connect(browse, &QPushButton::clicked, this, &COptionsDlg::ChooseFolder);
    connect(extended, &QCheckBox::toggled, lawWords, &QWidget::setEnabled);

    autoSave->setChecked(options.autoSave);
    makeBak->setChecked(options.makeBak);
    moveOnSave->setChecked(options.moveOnSave);
    folder->setText(QString::fromStdString(toc::Cp1251ToUtf8(options.processedFolder)));
    // toggled fires only when the state changes. A box that stays unchecked emits nothing, so the
    // folder controls are brought into line by hand here.
    UpdateFolderControls();
    extended->setChecked(engine.extended);
    lawWords->setPlainText(ui::LawWordsText(engine.lawWords));
    // The same reason as for the folder controls: with the extension off, setChecked(false) emits
    // nothing, so the word list is disabled explicitly.
    lawWords->setEnabled(engine.extended);
}

toc::WorkflowOptions COptionsDlg::Options() const {
    toc::WorkflowOptions o;
    o.autoSave = autoSave->isChecked();
    o.makeBak = makeBak->isChecked();
    o.moveOnSave = moveOnSave->isChecked();
    // The folder goes back to CP1251 exactly as typed, with no trimming or check that it exists.
    // An empty field gives an empty folder, which the move on save later reports as not set.
    o.processedFolder = toc::Utf8ToCp1251(folder->text().toStdString());
    return o;
}

toc::EngineOptions COptionsDlg::RecognitionOptions() const {
    toc::EngineOptions o;
    o.extended = extended->isChecked();
    o.lawWords = ui::LawWordsFromText(lawWords->toPlainText());
    return o;
}

void COptionsDlg::UpdateFolderControls() {
    folder->setEnabled(moveOnSave->isChecked());
    browse->setEnabled(moveOnSave->isChecked());
}

void COptionsDlg::ChooseFolder() {
    // The chooser opens at the folder currently in the field, even if that text was typed and
    // never saved.
    const std::optional<QString> chosen =
        ui::ChooseFolder(QStringLiteral("Выбрать папку"),
                         QStringLiteral("Выберете папку для переноса обработанных документов"),
                         folder->text(), this);
    // A cancelled choice leaves the field as it was.
    if (chosen)
        folder->setText(*chosen);
}

}  // namespace tocvert
