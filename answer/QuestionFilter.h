#pragma once

#include <string>

// Reduces a question to what the evaluator understands: digits, brackets, '+', '-', '*', '/' and '.'.
// A lower-case 'x' is the multiplication sign people type and becomes '*'; every other character is
// deleted. start and end are the field's selection (byte positions); they follow the text and come back
// within it. One call per change of the question field.
void FilterQuestion(std::string& question, int& start, int& end);
