/*
 * Fixed numbers for the commands of Tocvert. Menus, the toolbar and key bindings refer to a
 * command by this number, and the ui standard commands are brought into the same namespace.
 */
#pragma once
// The numbers of Tocvert's commands, as menus, toolbar and keys know them.
#include "uicommon/standard_command_ids.h"

namespace tocvert {

using ui::kAbout;
using ui::kAppExit;
using ui::kFileOpen;
using ui::kFileSave;
using ui::kHelp;
using ui::kViewStatusBar;
using ui::kViewToolBar;

// All values here are distinct. A new command needs a number not used here or by the ui commands
// above, or two actions would answer to one number.
enum CommandId : int {
    kFileNew = 57600,
    kOpenFolder = 32772,
    kNextDocument = 32774,
    kDeleteFile = 32795,
    kFilePrint = 57607,
    kPrintPreview = 57609,
    kPrintSetup = 57606,
    kEditUndo = 57643,
    kEditRedo = 57644,
    kEditCut = 57635,
    kEditCopy = 57634,
    kEditPaste = 57637,
    kEditSelectAll = 57642,
    kEditFind = 57636,
    kEditRepeat = 57640,
    kEditReplace = 57641,
    kRefreshToc = 32789,
    kViewTocPanel = 32792,
    kInsertTocTag = 32796,
    kUpperCase = 32778,
    kLowerCase = 32779,
    kDeleteTocItems = 32781,
    kMakeBak = 32784,
    kAutoSave = 32786,
    kDocumentKindsDictionary = 32800,
    kUpperWordsDictionary = 32798,
    kOptions = 32793,
    kContextHelp = 57669,
    kHelpKey = 57670,
    kNextPane = 57680,
    kPrevPane = 57681,
};

}  // namespace tocvert
