/*
 * Builds the "О программе" dialog: the program's icon at 48 by 48 pixels beside the title text,
 * and a single OK button that accepts it.
 */
#include "tocscan/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "uicommon/caption_width.h"

namespace toc {

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("О программе"));
    // The title bar gets no context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/tocscan/tocscan.svg")).pixmap(48, 48));
    auto* text = new QLabel(QStringLiteral("<b>Tocscan</b><br>Поиск документов со старым "
                                           "оглавлением и без оглавления"),
                            this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take its layout's size and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Called once the layout is complete.
    ui::FitCaption(this);
}

}  // namespace toc
