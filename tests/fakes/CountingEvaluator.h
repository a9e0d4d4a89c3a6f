#pragma once

#include <functional>
#include <string>

#include "evaluator/Evaluator.h"

// The program's evaluation, counted: a dialog given Function() evaluates through it.
struct CountingEvaluator {
    std::function<int(const std::string&, double*)> Function() {
        return [this](const std::string& question, double* value) {
            ++calls;
            return Evaluate(question, value);
        };
    }

    int calls = 0;
};
