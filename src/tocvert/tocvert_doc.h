#pragma once
// The document object: the two dictionaries the engine needs, for the whole run, and the
// conversion of one text with them.
#include <QObject>

#include "engine/document_kind_dictionary.h"
#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "store/lines.h"
#include "store/packed_lines.h"
#include "tocpanel/content_filter.h"
#include "tocvert/toc_list.h"

namespace tocvert {

class CTocvertDoc final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Converts lines in place; a document the engine refuses is reported and left as it was
    // (returns false). Window events are handled between the engine's passes.
    bool RunTocConversion(toc::Lines& lines);

    // The same conversion on the text packed as the editor keeps it, the way the open loads
    // it: the document is never held as a list of strings.
    bool ConvertForEditor(toc::PackedLines& lines);

    // Which levels the TOC panel lists; for the run of the program only.
    toc::CContentFilter filter;
    // The level filter's question for the TOC list.
    LevelShown levelShown = [this](int level) { return filter.Shows(level); };

    toc::CUpperCaseWordsDict upperWords;
    toc::DocumentKindDictionary kinds;
    // An opt-in extension: kept in the program's QSettings (uicommon/engine_settings.h).
    toc::EngineOptions engine;

private:
    template <typename Text>
    bool Convert(Text& lines);
};

}  // namespace tocvert
