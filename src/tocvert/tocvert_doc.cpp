#include "tocvert/tocvert_doc.h"

#include "engine/toc_recognizer.h"
#include "uicommon/prompter.h"
#include "uicommon/pump_messages.h"

namespace tocvert {
namespace {

class WindowHost final : public toc::EngineHost {
public:
    void Pump() override { ui::PumpMessages(); }
    void ShowError(const std::string& text) override {
        refused = true;
        ui::ShowError(QString::fromStdString(text), ui::MessageIcon::Error);
    }
    bool refused = false;
};

}  // namespace

bool CTocvertDoc::RunTocConversion(toc::Lines& lines) {
    WindowHost host;
    toc::TocRecognizer recognizer(upperWords, kinds, toc::EngineVariant::Convert, &host, engine);
    recognizer.Run(lines);
    return !host.refused;
}

}  // namespace tocvert
