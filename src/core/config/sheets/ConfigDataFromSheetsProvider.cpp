/*
 * Downloads the level-list spreadsheet while the provider is being constructed and hands its JSON
 * text to the base class for parsing.
 */
#include "core/config/sheets/ConfigDataFromSheetsProvider.h"

#include "core/config/LevelsListAsset.h"

namespace Quarvel::Configs::GoogleSheets {

LevelsListFromSheetsProvider::LevelsListFromSheetsProvider(const SheetsEndpoint& endpoint)
    : AConfigDataFromSheetsProvider(JsonSheetSyncLoader(LevelsListAsset::SheetsUrl, endpoint).GetJson()) {}

} // namespace Quarvel::Configs::GoogleSheets
