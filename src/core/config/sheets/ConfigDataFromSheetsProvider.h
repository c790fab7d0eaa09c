/*
 * Turns an exported spreadsheet into a configuration record. The base class keeps the sheet,
 * either parsed from JSON text or passed in ready-made, and GetConfigData runs the derived class's
 * ParseSheet on it and wraps the result in a shared pointer. For the level list, LevelsListParser
 * does that step from the sheet's tabs.
 */
#pragma once

#include "core/config/IConfigDataProvider.h"
#include "core/config/LevelConfigData.h"
#include "core/config/sheets/GoogleSheetData.h"
#include "core/config/sheets/SheetParsers.h"
#include "core/config/sheets/SheetsDownload.h"
#include "core/utils/Exceptions.h"

#include <memory>
#include <string>

namespace Quarvel::Configs::GoogleSheets {

// A configuration record parsed from an exported spreadsheet, anew on every call.
template <typename T>
class AConfigDataFromSheetsProvider : public IConfigDataProvider<T> {
public:
    // Delegates to the constructor below, so the null check there covers a sheet parsed from text
    // too.
    explicit AConfigDataFromSheetsProvider(const std::string& sheetJson) : AConfigDataFromSheetsProvider(GoogleSheetData::FromJsonText(sheetJson)) {}
    explicit AConfigDataFromSheetsProvider(std::shared_ptr<GoogleSheetData> sheet_) : sheet(std::move(sheet_)) {
        // Tests the member, since the parameter sheet_ has been moved from and is null by now.
        if (!sheet) throw Core::Utils::ArgumentNullException("sheet");
    }

    std::shared_ptr<T> GetConfigData() override { return std::make_shared<T>(ParseSheet(*sheet)); }
    virtual T ParseSheet(const GoogleSheetData& data) = 0;

protected:
    std::shared_ptr<GoogleSheetData> sheet;
};

class LevelsListFromSheetsProvider final : public AConfigDataFromSheetsProvider<LevelsListConfigData> {
public:
    using AConfigDataFromSheetsProvider::AConfigDataFromSheetsProvider;
    // Downloads the level-list spreadsheet (LevelsListAsset::SheetsUrl) through the endpoint.
    explicit LevelsListFromSheetsProvider(const SheetsEndpoint& endpoint);

    // A new parser for each call, so no parser state carries over to the next.
    LevelsListConfigData ParseSheet(const GoogleSheetData& data) override { return LevelsListParser().Parse(data.sheets); }
};

} // namespace Quarvel::Configs::GoogleSheets
