// A recursive-descent evaluator over dual numbers: every value carries its derivatives with
// respect to a, b and c, so the propagation is exact to rounding.
#include "core/analysis/result_formula.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>

#include "core/analysis/rounding.h"
#include "core/settings/number_text.h"

namespace mirax {

namespace {

struct Dual {
    double v = 0.0;
    double d[3] = {0.0, 0.0, 0.0};
};

// f(x) with f' = slope at x: the chain rule for one-argument functions.
Dual Chain(const Dual& x, double value, double slope) {
    Dual r;
    r.v = value;
    for (int k = 0; k < 3; ++k)
        r.d[k] = slope * x.d[k];
    return r;
}

bool IsConstant(const Dual& x) {
    return x.d[0] == 0.0 && x.d[1] == 0.0 && x.d[2] == 0.0;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Characters before byte `pos` (UTF-8), so that positions match what the user sees.
int Column(const std::string& text, std::size_t pos) {
    int column = 0;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++column;
    }
    return column;
}

// The character at byte `pos` as a whole UTF-8 sequence.
std::string CharacterAt(const std::string& text, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(pos, end - pos);
}

class Parser {
  public:
    Parser(const std::string& text, const TFitParameters& fit, const ConstantSymbols& constants,
           int offset)
        : text_(text), fit_(fit), constants_(constants), offset_(offset) {}

    // The formula's value; `end` receives the byte where a complete formula stopped.
    bool Run(Dual& value, std::size_t& end) {
        SkipSpaces();
        if (pos_ >= text_.size())
            return Fail("Pusta formuła.");
        if (!Sum(value))
            return false;
        // Looking for an operator skipped the spaces after the last token; give them back.
        end = pos_;
        while (end > 0 && (text_[end - 1] == ' ' || text_[end - 1] == '\t'))
            --end;
        return true;
    }

    const std::string& Error() const { return error_; }

  private:
    bool Fail(const std::string& message) {
        if (error_.empty())
            error_ = message;
        return false;
    }

    std::string Where(std::size_t pos) const {
        return " w pozycji " + std::to_string(offset_ + Column(text_, pos) + 1) + ".";
    }

    void SkipSpaces() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }

    bool Peek(char c) {
        SkipSpaces();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    // A step whose value is not finite fails at the operator or function that made it.
    bool Finite(const Dual& x, std::size_t at, const char* what) {
        if (std::isfinite(x.v) && std::isfinite(x.d[0]) && std::isfinite(x.d[1]) &&
            std::isfinite(x.d[2])) {
            return true;
        }
        return Fail(std::string(what) + Where(at));
    }

    bool Sum(Dual& x) {
        if (!Product(x))
            return false;
        while (Peek('+') || Peek('-')) {
            const std::size_t at = pos_;
            const double sign = text_[pos_++] == '+' ? 1.0 : -1.0;
            Dual y;
            if (!Product(y))
                return false;
            x.v += sign * y.v;
            for (int k = 0; k < 3; ++k)
                x.d[k] += sign * y.d[k];
            if (!Finite(x, at, "Wynik nie jest liczbą skończoną"))
                return false;
        }
        return true;
    }

    bool Product(Dual& x) {
        if (!Unary(x))
            return false;
        while (Peek('*') || Peek('/')) {
            const std::size_t at = pos_;
            const bool divide = text_[pos_++] == '/';
            Dual y;
            if (!Unary(y))
                return false;
            Dual r;
            if (divide) {
                if (y.v == 0.0)
                    return Fail("Dzielenie przez zero" + Where(at));
                r.v = x.v / y.v;
                for (int k = 0; k < 3; ++k)
                    r.d[k] = (x.d[k] - r.v * y.d[k]) / y.v;
            } else {
                r.v = x.v * y.v;
                for (int k = 0; k < 3; ++k)
                    r.d[k] = x.d[k] * y.v + x.v * y.d[k];
            }
            x = r;
            if (!Finite(x, at, "Wynik nie jest liczbą skończoną"))
                return false;
        }
        return true;
    }

    // Every nesting (brackets, function arguments, signs, powers) passes through here; a
    // limit keeps a formula of a million "(" from exhausting the stack.
    bool Unary(Dual& x) {
        if (++depth_ > kMaxDepth)
            return Fail("Formuła zbyt głęboko zagnieżdżona" + Where(pos_));
        const bool ok = SignedPower(x);
        --depth_;
        return ok;
    }

    bool SignedPower(Dual& x) {
        if (Peek('-') || Peek('+')) {
            const bool negate = text_[pos_++] == '-';
            if (!Unary(x))
                return false;
            if (negate) {
                x.v = -x.v;
                for (double& d : x.d)
                    d = -d;
            }
            return true;
        }
        return Power(x);
    }

    bool Power(Dual& x) {
        if (!Primary(x))
            return false;
        if (!Peek('^'))
            return true;
        const std::size_t at = pos_++;
        Dual y;
        if (!Unary(y))  // right-associative: 2^3^2 = 2^9, and 2^-1 is allowed
            return false;
        Dual r;
        r.v = std::pow(x.v, y.v);
        if (IsConstant(y)) {
            // x^n: n x^(n-1) x', for negative x too when n is whole.
            const double slope = y.v == 0.0 ? 0.0 : y.v * std::pow(x.v, y.v - 1.0);
            r = Chain(x, r.v, slope);
        } else {
            if (!(x.v > 0.0))
                return Fail("Potęga o zmiennym wykładniku wymaga dodatniej podstawy" + Where(at));
            for (int k = 0; k < 3; ++k)
                r.d[k] = r.v * (y.d[k] * std::log(x.v) + y.v * x.d[k] / x.v);
        }
        x = r;
        return Finite(x, at, "Wynik nie jest liczbą skończoną");
    }

    bool Primary(Dual& x) {
        SkipSpaces();
        if (pos_ >= text_.size())
            return Fail("Formuła urywa się: oczekiwano liczby, symbolu lub „(”" + Where(pos_));
        const char c = text_[pos_];
        if (c == '(') {
            const std::size_t open = pos_++;
            if (!Sum(x))
                return false;
            if (!Peek(')'))
                return Fail("Brak nawiasu zamykającego „)” do „(”" + Where(open));
            ++pos_;
            return true;
        }
        if (IsDigit(c) || c == '.')
            return Number(x);
        if (IsLetter(c))
            return Name(x);
        return Fail("Nieoczekiwany znak „" + CharacterAt(text_, pos_) + "”" + Where(pos_));
    }

    bool Number(Dual& x) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_]))
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            while (pos_ < text_.size() && IsDigit(text_[pos_]))
                ++pos_;
        }
        // An exponent only when digits follow: "2e" leaves e, the elementary charge, to be
        // an error of its own instead of a half-read number.
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            std::size_t p = pos_ + 1;
            if (p < text_.size() && (text_[p] == '+' || text_[p] == '-'))
                ++p;
            if (p < text_.size() && IsDigit(text_[p])) {
                pos_ = p;
                while (pos_ < text_.size() && IsDigit(text_[pos_]))
                    ++pos_;
            }
        }
        const std::string digits = text_.substr(start, pos_ - start);
        if (digits == ".")
            return Fail("Niepoprawna liczba" + Where(start));
        x = Dual{};
        x.v = PointTextToFloat(digits);  // strtod would follow the user's locale
        return Finite(x, start, "Liczba poza zakresem");
    }

    bool Name(Dual& x) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_])))
            ++pos_;
        const std::string name = text_.substr(start, pos_ - start);
        if (Peek('('))
            return Function(name, start, x);
        x = Dual{};
        static const char* const kParameters[] = {"a", "b", "c"};
        for (int k = 0; k < fit_.count && k < 3; ++k) {
            if (name == kParameters[k]) {
                x.v = fit_.value[k];
                x.d[k] = 1.0;
                return true;
            }
        }
        if (const auto found = constants_.find(name); found != constants_.end()) {
            x.v = found->second;
            return true;
        }
        if (name == "pi") {
            x.v = std::numbers::pi;
            return true;
        }
        return Fail("Nieznany symbol „" + name + "”" + Where(start));
    }

    bool Function(const std::string& name, std::size_t start, Dual& x) {
        struct Known {
            const char* name;
            double (*value)(double);
            double (*slope)(double);  // derivative at x
            bool (*domain)(double);
        };
        static const Known kFunctions[] = {
            {"sqrt", [](double v) { return std::sqrt(v); },
             [](double v) { return 0.5 / std::sqrt(v); }, [](double v) { return v >= 0.0; }},
            {"exp", [](double v) { return std::exp(v); }, [](double v) { return std::exp(v); },
             nullptr},
            {"ln", [](double v) { return std::log(v); }, [](double v) { return 1.0 / v; },
             [](double v) { return v > 0.0; }},
            {"log", [](double v) { return std::log10(v); },
             [](double v) { return 1.0 / (v * std::numbers::ln10); },
             [](double v) { return v > 0.0; }},
            {"sin", [](double v) { return std::sin(v); }, [](double v) { return std::cos(v); },
             nullptr},
            {"cos", [](double v) { return std::cos(v); }, [](double v) { return -std::sin(v); },
             nullptr},
            {"tan", [](double v) { return std::tan(v); },
             [](double v) { return 1.0 / (std::cos(v) * std::cos(v)); }, nullptr},
            {"asin", [](double v) { return std::asin(v); },
             [](double v) { return 1.0 / std::sqrt(1.0 - v * v); },
             [](double v) { return v >= -1.0 && v <= 1.0; }},
            {"acos", [](double v) { return std::acos(v); },
             [](double v) { return -1.0 / std::sqrt(1.0 - v * v); },
             [](double v) { return v >= -1.0 && v <= 1.0; }},
            {"atan", [](double v) { return std::atan(v); },
             [](double v) { return 1.0 / (1.0 + v * v); }, nullptr},
            {"sinh", [](double v) { return std::sinh(v); }, [](double v) { return std::cosh(v); },
             nullptr},
            {"cosh", [](double v) { return std::cosh(v); }, [](double v) { return std::sinh(v); },
             nullptr},
            {"tanh", [](double v) { return std::tanh(v); },
             [](double v) { return 1.0 - std::tanh(v) * std::tanh(v); }, nullptr},
            {"abs", [](double v) { return std::fabs(v); },
             [](double v) { return v < 0.0 ? -1.0 : 1.0; }, nullptr},
        };
        const Known* known = nullptr;
        for (const Known& f : kFunctions) {
            if (name == f.name)
                known = &f;
        }
        if (!known)
            return Fail("Nieznana funkcja „" + name + "”" + Where(start));
        const std::size_t open = pos_++;  // at '('
        Dual argument;
        if (!Sum(argument))
            return false;
        if (!Peek(')'))
            return Fail("Brak nawiasu zamykającego „)” do „(”" + Where(open));
        ++pos_;
        if (known->domain && !known->domain(argument.v)) {
            return Fail("Argument funkcji " + name + " poza jej dziedziną" + Where(start));
        }
        x = Chain(argument, known->value(argument.v), known->slope(argument.v));
        if (IsConstant(argument))
            x = Chain(argument, x.v, 0.0);  // no 0 * inf from a slope at the domain's edge
        return Finite(x, start, ("Wynik funkcji " + name + " nie jest liczbą skończoną").c_str());
    }

    const std::string& text_;
    const TFitParameters& fit_;
    const ConstantSymbols& constants_;
    int offset_;
    static constexpr int kMaxDepth = 200;
    int depth_ = 0;
    std::size_t pos_ = 0;
    std::string error_;
};

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

TFormulaValue Propagate(const Dual& x, const TFitParameters& fit) {
    TFormulaValue result;
    double variance = 0.0;
    for (int i = 0; i < fit.count && i < 3; ++i) {
        for (int j = 0; j < fit.count && j < 3; ++j)
            variance += x.d[i] * fit.covariance[i][j] * x.d[j];
    }
    result.value = x.v + 0.0;
    // Rounding can leave a tiny negative variance for a fully correlated combination.
    result.uncertainty = std::sqrt(std::fmax(variance, 0.0));
    result.ok = std::isfinite(result.uncertainty);
    if (!result.ok)
        result.error = "Niepewność wyniku nie jest liczbą skończoną.";
    return result;
}

}  // namespace

TFormulaValue EvaluateFormula(const std::string& formula, const TFitParameters& fit,
                              const ConstantSymbols& constants, int offset) {
    Parser parser(formula, fit, constants, offset);
    Dual x;
    std::size_t end = 0;
    TFormulaValue result;
    if (!parser.Run(x, end)) {
        result.error = parser.Error();
        return result;
    }
    if (!Trim(formula.substr(end)).empty()) {
        result.error = "Nieoczekiwany znak „" + CharacterAt(formula, end) + "” w pozycji " +
                       std::to_string(offset + Column(formula, end) + 1) + ".";
        return result;
    }
    return Propagate(x, fit);
}

TResult EvaluateResult(const std::string& definition, const TFitParameters& fit,
                       const ConstantSymbols& constants) {
    TResult result;
    const std::size_t equals = definition.find('=');
    if (equals == std::string::npos) {
        result.error = "Brak znaku „=” między nazwą wyniku a formułą.";
        return result;
    }
    result.name = Trim(definition.substr(0, equals));
    if (result.name.empty()) {
        result.error = "Brak nazwy wyniku przed „=”.";
        return result;
    }
    const std::string formula = definition.substr(equals + 1);
    const int offset = Column(definition, equals + 1);
    Parser parser(formula, fit, constants, offset);
    Dual x;
    std::size_t end = 0;
    if (!parser.Run(x, end)) {
        result.error = parser.Error();
        return result;
    }
    // What follows the complete formula after a space is its unit, "[m/s^2]" or "m/s^2".
    // A unit begins with a letter, a bracket, '%' or a character beyond ASCII (Ω, °, μ).
    std::string rest = formula.substr(end);
    const bool spaced = !rest.empty() && (rest[0] == ' ' || rest[0] == '\t');
    rest = Trim(rest);
    const auto unit_start = [](unsigned char c) {
        return IsLetter(static_cast<char>(c)) || c == '[' || c == '(' || c == '%' || c >= 0x80;
    };
    if (!rest.empty() && (!spaced || !unit_start(static_cast<unsigned char>(rest[0])))) {
        end = formula.find_first_not_of(" \t", end);
        result.error = "Nieoczekiwany znak „" + CharacterAt(formula, end) + "” w pozycji " +
                       std::to_string(offset + Column(formula, end) + 1) + ".";
        return result;
    }
    if (rest.size() >= 2 && rest.front() == '[' && rest.back() == ']')
        rest = Trim(rest.substr(1, rest.size() - 2));
    result.unit = rest;
    result.value = Propagate(x, fit);
    if (!result.value.ok) {
        result.error = result.value.error;
        return result;
    }
    const RoundedTexts rounded =
        RoundedWithUncertaintyTexts(result.value.value, result.value.uncertainty);
    result.text = result.name + " = ( " + rounded.value + " +/- " + rounded.uncertainty + " )";
    if (!result.unit.empty())
        result.text += " " + result.unit;
    result.ok = true;
    return result;
}

}  // namespace mirax
