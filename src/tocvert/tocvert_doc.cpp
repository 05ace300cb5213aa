#include "tocvert/tocvert_doc.h"

#include "engine/toc_recognizer.h"
#include "store/return_free_memory.h"
#include "uicommon/prompter.h"
#include "uicommon/pump_messages.h"

namespace tocvert {
namespace {

class WindowHost final : public toc::EngineHost {
public:
    // Between the passes: what a pass freed goes back to the system before the next one
    // builds, so that the open's peak is not the passes' leftovers stacked on the text.
    void Pump() override {
        toc::ReturnFreeMemory();
        ui::PumpMessages();
    }
    void ShowError(const std::string& text) override {
        refused = true;
        ui::ShowError(QString::fromStdString(text), ui::MessageIcon::Error);
    }
    bool refused = false;
};

}  // namespace

bool CTocvertDoc::RunTocConversion(toc::Lines& lines) {
    return Convert(lines);
}

bool CTocvertDoc::ConvertForEditor(toc::PackedLines& lines) {
    return Convert(lines);
}

template <typename Text>
bool CTocvertDoc::Convert(Text& lines) {
    WindowHost host;
    toc::TocRecognizer recognizer(upperWords, kinds, toc::EngineVariant::Convert, &host, engine);
    recognizer.Run(lines);
    return !host.refused;
}

}  // namespace tocvert
