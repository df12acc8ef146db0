// The transformation operations: room, names, the dialog, then the sheet.
#include "sheet/transform_commands.h"

#include "sheet/column_naming.h"

namespace mirax {

namespace {

bool HasRoom(const TransformTargets& targets, TransformDialogs& dialogs) {
    if (targets.problem.empty())
        return true;
    dialogs.ShowProblem(targets.problem);
    return false;
}

bool NameColumns(TDataSheet& sheet, TransformDialogs& dialogs) {
    return NameColumnsWithData(sheet, [&](int column) { return dialogs.AskColumnName(column); });
}

}  // namespace

std::optional<FocusHint> ApplySimpleTransform(TDataSheet& sheet, int preselected,
                                              const std::string& default_format,
                                              TransformDialogs& dialogs) {
    TransformTargets targets = FindTransformTarget(sheet);
    if (!HasRoom(targets, dialogs) || !NameColumns(sheet, dialogs))
        return std::nullopt;
    std::vector<int> columns = ColumnsWithData(sheet);
    if (columns.empty())
        return std::nullopt;
    std::optional<SimpleTransformRequest> request =
        dialogs.RunSimpleTransformDialog(sheet, columns, PreselectedEntry(columns, preselected));
    if (!request)
        return std::nullopt;
    return CreateSimpleTransform(sheet, targets, *request, default_format);
}

std::optional<FocusHint> ApplyCombination(TDataSheet& sheet, const std::string& default_format,
                                          TransformDialogs& dialogs) {
    TransformTargets targets = FindTransformTarget(sheet);
    if (!HasRoom(targets, dialogs) || !NameColumns(sheet, dialogs))
        return std::nullopt;
    std::vector<int> columns = ColumnsWithData(sheet);
    if (columns.empty())
        return std::nullopt;
    std::optional<CombinationRequest> request = dialogs.RunCombinationDialog(sheet, columns);
    if (!request)
        return std::nullopt;
    return CreateCombination(sheet, targets, *request, default_format);
}

std::optional<FocusHint> ApplyDerivative(TDataSheet& sheet, const std::string& default_format,
                                         TransformDialogs& dialogs) {
    TransformTargets targets = FindDerivativeTargets(sheet);
    if (!HasRoom(targets, dialogs) || !NameColumns(sheet, dialogs))
        return std::nullopt;
    std::vector<int> columns = ColumnsWithData(sheet);
    if (columns.empty())
        return std::nullopt;
    std::optional<DerivativeRequest> request = dialogs.RunDerivativeDialog(sheet, columns);
    if (!request)
        return std::nullopt;
    return CreateDerivative(sheet, targets, *request, default_format);
}

std::optional<FocusHint> ChangeTransformParams(TDataSheet& sheet, int preselected,
                                               TransformDialogs& dialogs) {
    if (!NameColumns(sheet, dialogs))
        return std::nullopt;
    std::vector<int> columns = ChangeableColumns(sheet);
    if (columns.empty())
        return std::nullopt;
    std::optional<ParamsChangeRequest> request =
        dialogs.RunParamsChangeDialog(sheet, columns, PreselectedEntry(columns, preselected));
    if (!request)
        return std::nullopt;
    return WriteTransformParams(sheet, *request);
}

}  // namespace mirax
