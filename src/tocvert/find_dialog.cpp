/*
 * Builds the modeless find-and-replace dialog and runs its buttons against the editor's buffer.
 * The pattern and the replacement are first turned into the document's bytes. A pattern that
 * cannot be turned into them exactly searches nothing and reports not found. ShowFor shows or
 * hides the replace controls and seeds the pattern from a one-line selection. ReplaceOne replaces
 * the current selection only when it equals the pattern, then moves on with FindNext.
 */
#include "tocvert/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tocvert/document_editor.h"
#include "uicommon/editor_text.h"
#include "uicommon/prompter.h"

namespace tocvert {
namespace {

// The replacement as the document's bytes: only what code page 866 holds.
std::string Stored(const QString& text) {
    // The count of replaced characters is ignored, so a replacement is stored even when some of
    // its characters had to be replaced.
    return ui::FromEditorText(text).text;
}

// The pattern as the document's bytes; nothing when it holds a character the document
// cannot (its stand-in would find other text).
std::optional<std::string> Searchable(const QString& pattern) {
    ui::DocumentText stored = ui::FromEditorText(pattern);
    if (stored.replaced != 0)
        return std::nullopt;
    return std::move(stored.text);
}

}  // namespace

FindDialog::FindDialog(DocumentEditor* editor, QWidget* parent) : QDialog(parent), editor_(editor) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("&Найти:"), this), 0, 0);
    findEdit = new QLineEdit(this);
    findEdit->setMinimumWidth(280);
    grid->addWidget(findEdit, 0, 1);
    replaceLabel_ = new QLabel(QStringLiteral("За&менить на:"), this);
    grid->addWidget(replaceLabel_, 1, 0);
    replaceEdit = new QLineEdit(this);
    grid->addWidget(replaceEdit, 1, 1);
    matchCase = new QCheckBox(QStringLiteral("С учётом &регистра"), this);
    backwards = new QCheckBox(QStringLiteral("Вв&ерх"), this);
    grid->addWidget(matchCase, 2, 1);
    grid->addWidget(backwards, 3, 1);
    auto* findButton = new QPushButton(QStringLiteral("Найти &далее"), this);
    findButton->setDefault(true);
    replaceButton_ = new QPushButton(QStringLiteral("&Заменить"), this);
    replaceAllButton_ = new QPushButton(QStringLiteral("Заменить &все"), this);
    auto* closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {findButton, replaceButton_, replaceAllButton_, closeButton})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    // The find label is fetched back from the grid because no member holds it.
    qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())->setBuddy(findEdit);
    replaceLabel_->setBuddy(replaceEdit);
    connect(findButton, &QPushButton::clicked, this, &FindDialog::FindNext);
    connect(replaceButton_, &QPushButton::clicked, this, &FindDialog::ReplaceOne);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindDialog::ReplaceAll);
    // Close only hides the dialog, so the fields and boxes keep their values for the next ShowFor.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
}

void FindDialog::ShowFor(bool replace) {
    setWindowTitle(replace ? QStringLiteral("Заменить") : QStringLiteral("Найти"));
    for (QWidget* w : std::initializer_list<QWidget*>{replaceLabel_, replaceEdit, replaceButton_,
                                                      replaceAllButton_})
        w->setVisible(replace);
    const QString selected = editor_->SelectedText();
    // A selection spanning lines leaves the previous pattern in place, since the one-line field
    // could not hold it.
    if (!selected.isEmpty() && !selected.contains(u'\n'))
        findEdit->setText(selected);
    adjustSize();
    show();
    raise();
    activateWindow();
    findEdit->setFocus();
    findEdit->selectAll();
}

QString FindDialog::Pattern() const {
    return findEdit->text();
}

bool FindDialog::FindNext() {
    // An empty pattern returns false without any message.
    if (Pattern().isEmpty())
        return false;
    const std::optional<std::string> pattern = Searchable(Pattern());
    // Passes the inverse of the Up box as the direction and the case box as it is; an unsearchable
    // pattern falls through to the same not-found message as a miss.
    const std::optional<toc::TextRange> found =
        pattern ? editor_->Buffer().Find(*pattern, !backwards->isChecked(), matchCase->isChecked())
                : std::nullopt;
    if (found) {
        editor_->Select(*found);
        return true;
    }
    ui::ShowMessage(QStringLiteral("Не удается найти \"%1\".").arg(Pattern()),
                    ui::MessageIcon::Information);
    return false;
}

bool FindDialog::ReplaceOne() {
    const Qt::CaseSensitivity cs = matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString selected = editor_->SelectedText();
    // The first press only finds when nothing matching is selected; e.g. with the case box off, a
    // pattern "abc" replaces a selected "ABC".
    if (!selected.isEmpty() && QString::compare(selected, Pattern(), cs) == 0)
        editor_->Buffer().ReplaceSelection(Stored(replaceEdit->text()));
    return FindNext();
}

int FindDialog::ReplaceAll() {
    if (Pattern().isEmpty())
        return 0;
    const std::optional<std::string> pattern = Searchable(Pattern());
    // The count message shows even when nothing was replaced, including when the pattern is
    // unsearchable; the signal goes out only when the text changed.
    const int count = pattern ? editor_->Buffer().ReplaceAll(*pattern, Stored(replaceEdit->text()),
                                                             matchCase->isChecked())
                              : 0;
    if (count > 0)
        emit replacedAll();
    ui::ShowMessage(QStringLiteral("Заменено: %1").arg(count), ui::MessageIcon::Information);
    return count;
}

}  // namespace tocvert
