#include "tocvert/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "uicommon/editor_text.h"
#include "uicommon/prompter.h"

namespace tocvert {
namespace {

// The replacement goes into the document: only what code page 866 holds.
QString Storable(const QString& text) {
    return ui::ToEditorText(ui::FromEditorText(text).text);
}

}  // namespace

FindDialog::FindDialog(QPlainTextEdit* editor, QWidget* parent) : QDialog(parent), editor_(editor) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("&Найти:"), this), 0, 0);
    findEdit = new QLineEdit(this);
    findEdit->setMinimumWidth(280);
    grid->addWidget(findEdit, 0, 1);
    replaceLabel_ = new QLabel(QStringLiteral("&Заменить на:"), this);
    grid->addWidget(replaceLabel_, 1, 0);
    replaceEdit = new QLineEdit(this);
    grid->addWidget(replaceEdit, 1, 1);
    matchCase = new QCheckBox(QStringLiteral("С учётом &регистра"), this);
    backwards = new QCheckBox(QStringLiteral("&Вверх"), this);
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
    qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())->setBuddy(findEdit);
    replaceLabel_->setBuddy(replaceEdit);
    connect(findButton, &QPushButton::clicked, this, &FindDialog::FindNext);
    connect(replaceButton_, &QPushButton::clicked, this, &FindDialog::ReplaceOne);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindDialog::ReplaceAll);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
}

void FindDialog::ShowFor(bool replace) {
    setWindowTitle(replace ? QStringLiteral("Заменить") : QStringLiteral("Найти"));
    for (QWidget* w : std::initializer_list<QWidget*>{replaceLabel_, replaceEdit, replaceButton_,
                                                      replaceAllButton_})
        w->setVisible(replace);
    const QString selected = editor_->textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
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
    if (Pattern().isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (matchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (backwards->isChecked())
        flags |= QTextDocument::FindBackward;
    if (editor_->find(Pattern(), flags))
        return true;
    ui::ShowMessage(QStringLiteral("Не удается найти \"%1\".").arg(Pattern()),
                    ui::MessageIcon::Information);
    return false;
}

bool FindDialog::ReplaceOne() {
    QTextCursor cursor = editor_->textCursor();
    const Qt::CaseSensitivity cs = matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (cursor.hasSelection() && QString::compare(cursor.selectedText(), Pattern(), cs) == 0)
        cursor.insertText(Storable(replaceEdit->text()));
    return FindNext();
}

int FindDialog::ReplaceAll() {
    if (Pattern().isEmpty())
        return 0;
    QTextDocument::FindFlags flags;
    if (matchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    QTextDocument* doc = editor_->document();
    QTextCursor edit(doc);
    edit.beginEditBlock();
    int count = 0;
    for (QTextCursor found = doc->find(Pattern(), 0, flags); !found.isNull();
         found = doc->find(Pattern(), found, flags)) {
        found.insertText(Storable(replaceEdit->text()));
        ++count;
    }
    edit.endEditBlock();
    if (count > 0)
        emit replacedAll();
    ui::ShowMessage(QStringLiteral("Заменено: %1").arg(count), ui::MessageIcon::Information);
    return count;
}

}  // namespace tocvert
