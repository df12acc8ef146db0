// The input checks of the transformation dialogs, in the order they run.
#pragma once

#include <string>
#include <vector>

#include "dialogs/dialog_parts.h"

namespace mirax::ui {

struct SimpleTransformFields {
    bool column_chosen = false;
    bool function_chosen = false;
    std::string a, b, name, unit;
};

struct CombinationFields {
    bool u_chosen = false;
    bool v_chosen = false;
    bool function_chosen = false;
    std::string a, b, c, name, unit;
};

struct ParamsChangeFields {
    bool column_chosen = false;
    bool c_enabled = false;
    std::string a, b, c, name, unit;
};

struct DerivativeFields {
    bool x_chosen = false;
    bool fx_chosen = false;
    int method = -1;  // 0 difference quotient, 1 interpolating polynomial, -1 none
    std::string name, unit, name_x, unit_x;
};

std::vector<DialogIssue> CheckSimpleTransform(const SimpleTransformFields& fields);
std::vector<DialogIssue> CheckCombination(const CombinationFields& fields);
std::vector<DialogIssue> CheckParamsChange(const ParamsChangeFields& fields);
std::vector<DialogIssue> CheckDerivative(const DerivativeFields& fields);

// A coefficient typed as "deg" becomes the factor from degrees to radians.
std::string CoefficientText(const std::string& typed);

}  // namespace mirax::ui
