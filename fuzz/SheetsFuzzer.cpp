// The importer's sheet readers: a spreadsheet export as JSON ('A' first) or CSV tabs ('B'
// first: each tab begins with a line "#tab <Name>"), then both sheet parsers and the assets they
// fill, as quarvel_import does. A bad sheet must end in an exception (the importer reports it
// and writes nothing), never in a crash.
#include "FuzzSupport.h"

#include "core/config/LevelsListAsset.h"
#include "core/config/NotificationsListAsset.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/config/sheets/GoogleSheetData.h"
#include "core/config/sheets/SheetParsers.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace G = Quarvel::Configs::GoogleSheets;

std::vector<G::GoogleSheetTabData> CsvTabs(std::string_view text) {
    std::vector<G::GoogleSheetTabData> tabs;
    constexpr std::string_view Marker = "#tab ";
    std::size_t at = text.find(Marker);
    while (at != std::string_view::npos) {
        const std::size_t nameEnd = std::min(text.find('\n', at), text.size());
        const std::string name(text.substr(at + Marker.size(), nameEnd - at - Marker.size()));
        const std::size_t bodyStart = std::min(nameEnd + 1, text.size());
        const std::size_t next = text.find(Marker, bodyStart);
        const auto body = text.substr(bodyStart, (next == std::string_view::npos ? text.size() : next) - bodyStart);
        tabs.push_back({name, G::CsvToTabItems(body, name)});
        at = next;
    }
    return tabs;
}

void ParseLevels(const std::vector<G::GoogleSheetTabData>& tabs) {
    try {
        const auto data = G::LevelsListParser().Parse(tabs);
        auto asset = std::make_shared<Quarvel::Configs::LevelsListAsset>();
        asset->SetConfigData(data);
        (void)asset->ToJson();
        (void)Quarvel::Core::Defs::LevelsDefs::FromConfigData(data);
    } catch (const std::exception& e) {
        (void)G::DescribeWithCauses(e);
    }
}

void ParseNotifications(const std::vector<G::GoogleSheetTabData>& tabs) {
    try {
        auto asset = std::make_shared<Quarvel::Configs::NotificationsListAsset>();
        asset->SetConfigData(G::NotificationsListParser().Parse(tabs));
        (void)asset->config->NotificationsDictionary();
        (void)asset->ToJson();
    } catch (const std::exception& e) {
        (void)G::DescribeWithCauses(e);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuarvelFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    QuarvelFuzz::FreshApplication();
    const auto [mode, text] = QuarvelFuzz::Select(QuarvelFuzz::Text(data, size), 2);
    std::vector<G::GoogleSheetTabData> tabs;
    try {
        if (mode == 0) tabs = G::GoogleSheetData::FromJsonText(text)->sheets;
        else tabs = CsvTabs(text);
    } catch (const std::invalid_argument&) {
        // The readers' own error for an export or a CSV text they cannot use.
        return 0;
    }
    ParseLevels(tabs);
    ParseNotifications(tabs);
    return 0;
}
