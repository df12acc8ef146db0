// The sheet side of the transformation operations.
#include "core/sheet/transform_operations.h"

#include <algorithm>

#include "core/settings/number_text.h"
#include "core/sheet/transform_dialog_checks.h"
#include "core/sheet/transform_names.h"
#include "core/sheet/transformations.h"
#include "core/sheet/undo_history.h"

namespace mirax {

namespace {

double Coefficient(const std::string& text) {
    return PointTextToFloat(CoefficientText(text));
}

// Computes the rows of `column` that its first source has data for, then fits its width.
void ComputeColumn(TDataSheet& sheet, int column) {
    RecomputeColumn(sheet, column);
    sheet.RequestFitWidth(column);
}

// A new derived column: record, header, values.
void CreateColumn(TDataSheet& sheet, int column, const TransformRecord& record,
                  const std::string& name, const std::string& unit,
                  const std::string& default_format) {
    sheet.SetRecord(column, record);
    sheet.SetHeader(column, kHeaderTitle, HeaderText(sheet, column));
    sheet.SetHeader(column, kHeaderName, name);
    sheet.SetHeader(column, kHeaderUnit, unit);
    sheet.SetHeader(column, kHeaderFormat, default_format);
    ComputeColumn(sheet, column);
}

}  // namespace

TransformTargets FindTransformTarget(const TDataSheet& sheet) {
    TransformTargets targets;
    targets.first = sheet.FirstFreeColumn(1);
    if (targets.first == 0) {
        targets.problem =
            "Niestety, w arkuszu zabrakło pustych kolumn dla umieszczenia wyników "
            "przekształcenia. Wyczyść którąś kolumnę i spróbuj jeszcze raz.";
    }
    return targets;
}

TransformTargets FindDerivativeTargets(const TDataSheet& sheet) {
    TransformTargets targets;
    targets.first = sheet.FirstFreeColumn(1);
    targets.second = targets.first == 0 ? 0 : sheet.FirstFreeColumn(targets.first + 1);
    if (targets.second == 0) {
        targets.first = 0;
        targets.problem =
            "Niestety, w arkuszu zabrakło pustych kolumn dla umieszczenia wyników "
            "różniczkowania. Wyczyść którąś kolumnę i spróbuj jeszcze raz.";
    }
    return targets;
}

std::vector<int> ColumnsWithData(const TDataSheet& sheet) {
    std::vector<int> columns;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (sheet.HasData(c))
            columns.push_back(c);
    }
    return columns;
}

std::vector<int> ChangeableColumns(const TDataSheet& sheet) {
    std::vector<int> columns;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (sheet.HasData(c) && HasCoefficients(sheet.Record(c).code))
            columns.push_back(c);
    }
    return columns;
}

int PreselectedEntry(const std::vector<int>& columns, int preselected) {
    auto it = std::find(columns.begin(), columns.end(), preselected);
    if (preselected != 0 && it != columns.end())
        return static_cast<int>(it - columns.begin());
    return columns.size() == 1 ? 0 : -1;
}

FocusHint CreateRowMean(TDataSheet& sheet, const TransformTargets& targets,
                        const RowMeanRequest& request, const std::string& default_format) {
    SheetCommand command(sheet, "średnia wierszowa");
    std::vector<int> sources;
    for (int c : request.columns) {
        if (c >= 1 && c < sheet.ColCount())
            sources.push_back(c);
    }
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    TransformRecord record{kRowMeanCode, sources.empty() ? 0 : sources.front(), 0, 0.0, 0.0, 0.0};
    sheet.SetMeanSources(targets.first, std::move(sources));
    CreateColumn(sheet, targets.first, record, request.name, request.unit, default_format);
    return {targets.first};
}

FocusHint CreateSimpleTransform(TDataSheet& sheet, const TransformTargets& targets,
                                const SimpleTransformRequest& request,
                                const std::string& default_format) {
    SheetCommand command(sheet, "przekształcenie zmiennej");
    TransformRecord record{kFirstSimpleCode + request.function_index,
                           request.column,
                           0,
                           Coefficient(request.a),
                           Coefficient(request.b),
                           0.0};
    CreateColumn(sheet, targets.first, record, request.name, request.unit, default_format);
    return {targets.first};
}

FocusHint CreateCombination(TDataSheet& sheet, const TransformTargets& targets,
                            const CombinationRequest& request, const std::string& default_format) {
    SheetCommand command(sheet, "przekształcenie dwóch zmiennych");
    TransformRecord record{kFirstCombineCode + request.function_index,
                           request.column_u,
                           request.column_v,
                           Coefficient(request.a),
                           Coefficient(request.b),
                           Coefficient(request.c)};
    CreateColumn(sheet, targets.first, record, request.name, request.unit, default_format);
    return {targets.first};
}

FocusHint CreateDerivative(TDataSheet& sheet, const TransformTargets& targets,
                           const DerivativeRequest& request, const std::string& default_format) {
    SheetCommand command(sheet, "różniczkowanie");
    int derivative = targets.first;
    int code = kPolynomialCode;
    if (request.method_index == 0) {
        TransformRecord midpoint{kMidpointCode, request.column_x, 0, 0.0, 0.0, 0.0};
        CreateColumn(sheet, targets.first, midpoint, request.name_x, request.unit_x,
                     default_format);
        derivative = targets.second;
        code = kQuotientCode;
    }
    TransformRecord record{code, request.column_x, request.column_fx, 0.0, 0.0, 0.0};
    CreateColumn(sheet, derivative, record, request.name, request.unit, default_format);
    return {derivative};
}

FocusHint WriteTransformParams(TDataSheet& sheet, const ParamsChangeRequest& request) {
    SheetCommand command(sheet, "zmiana parametrów przekształcenia");
    const int column = request.column;
    TransformRecord record = sheet.Record(column);
    record.a = Coefficient(request.a);
    record.b = Coefficient(request.b);
    record.c = request.c_enabled ? Coefficient(request.c) : 0.0;
    sheet.SetRecord(column, record);
    sheet.SetHeader(column, kHeaderName, request.name);
    sheet.SetHeader(column, kHeaderUnit, request.unit);
    ComputeColumn(sheet, column);
    RecomputeDependants(sheet, column);
    return {column};
}

}  // namespace mirax
