// Input checks of the transformation dialogs.
#include "dialogs/morph_checks.h"

namespace mirax::ui {

namespace {

DialogIssue Refusal(const char* text) {
    return {DialogIssue::Kind::kRefusal, QString(text)};
}
DialogIssue Question(const char* text) {
    return {DialogIssue::Kind::kQuestion, QString(text)};
}

const char kNoUnit[] =
    "Nie podałeś jednostek nowej zmiennej!\nCzy na pewno nowa zmienna jest bezwymiarowa?";

// Appends the refusal when `failed`; returns whether the checks stop here.
bool Refuse(std::vector<DialogIssue>& issues, bool failed, const char* text) {
    if (failed)
        issues.push_back(Refusal(text));
    return failed;
}

}  // namespace

std::vector<DialogIssue> CheckSimpleTransform(const SimpleTransformFields& f) {
    std::vector<DialogIssue> issues;
    if (Refuse(issues, !f.column_chosen, "Nie wybrałeś zmiennej do przekształcenia!") ||
        Refuse(issues, !f.function_chosen, "Nie wybrałeś przekształcenia!") ||
        Refuse(issues, f.a.empty(), "Nie podałeś współczynnika A przekształcenia!") ||
        Refuse(issues, f.b.empty(), "Nie podałeś współczynnika B przekształcenia!") ||
        Refuse(issues, f.name.empty(), "Nie podałeś nazwy nowej zmiennej!")) {
        return issues;
    }
    if (f.unit.empty())
        issues.push_back(Question(kNoUnit));
    return issues;
}

std::vector<DialogIssue> CheckCombination(const CombinationFields& f) {
    std::vector<DialogIssue> issues;
    if (Refuse(issues, !f.u_chosen || !f.v_chosen, "Nie wybrałeś zmiennej do przekształcenia!") ||
        Refuse(issues, !f.function_chosen, "Nie wybrałeś przekształcenia!") ||
        Refuse(issues, f.a.empty(), "Nie podałeś współczynnika A przekształcenia!") ||
        Refuse(issues, f.b.empty(), "Nie podałeś współczynnika B przekształcenia!") ||
        Refuse(issues, f.c.empty(), "Nie podałeś współczynnika C przekształcenia!") ||
        Refuse(issues, f.name.empty(), "Nie podałeś nazwy nowej zmiennej!")) {
        return issues;
    }
    if (f.unit.empty())
        issues.push_back(Question(kNoUnit));
    return issues;
}

std::vector<DialogIssue> CheckParamsChange(const ParamsChangeFields& f) {
    std::vector<DialogIssue> issues;
    if (Refuse(issues, !f.column_chosen, "Nie wybrałeś żadnej zmiennej!") ||
        Refuse(issues, f.a.empty(), "Nie podałeś współczynnika A przekształcenia!") ||
        Refuse(issues, f.b.empty(), "Nie podałeś współczynnika B przekształcenia!") ||
        Refuse(issues, f.c_enabled && f.c.empty(),
               "Nie podałeś współczynnika C przekształcenia!") ||
        Refuse(issues, f.name.empty(), "Nie podałeś nazwy nowej zmiennej!")) {
        return issues;
    }
    if (f.unit.empty())
        issues.push_back(Question(kNoUnit));
    return issues;
}

std::vector<DialogIssue> CheckDerivative(const DerivativeFields& f) {
    std::vector<DialogIssue> issues;
    if (Refuse(issues, !f.x_chosen || !f.fx_chosen, "Nie wybrałeś zmiennej do różniczkowania!") ||
        Refuse(issues, f.method < 0, "Nie wybrałeś sposobu różniczkowania!") ||
        Refuse(issues, f.name.empty(), "Nie podałeś nazwy nowej zmiennej dF(x)/dx!")) {
        return issues;
    }
    if (f.unit.empty()) {
        issues.push_back(
            Question("Nie podałeś jednostek nowej zmiennej dF(x)/dx!\n"
                     "Czy na pewno nowa zmienna jest bezwymiarowa?"));
    }
    if (f.method != 0)
        return issues;
    if (Refuse(issues, f.name_x.empty(), "Nie podałeś nazwy nowej zmiennej x'!"))
        return issues;
    if (f.unit_x.empty()) {
        issues.push_back(
            Question("Nie podałeś jednostek nowej zmiennej x'!\n"
                     "Czy na pewno nowa zmienna jest bezwymiarowa?"));
    }
    return issues;
}

std::string CoefficientText(const std::string& typed) {
    return typed == "deg" ? "0,01745327" : typed;
}

}  // namespace mirax::ui
