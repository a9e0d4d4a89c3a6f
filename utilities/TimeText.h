#pragma once

#include <string>
#include <string_view>

// The six numbers of an alarm time text "hh:mm:ss:dd:mm:yyyy", in the order they are written.
struct TimeTextFields {
    int hour;
    int minute;
    int second;
    int day;
    int month;
    int year;
};

// Both readers read each number as atoi does (blanks, a sign, digits up to the first other character; 0
// without digits), except that a number beyond the int range stops at its nearest end.

// Reads each field at its place in the 19-character text; a shorter text gives what is there of a field,
// 0 for one it lacks altogether.
TimeTextFields ReadTimeTextAtFixedPositions(std::string_view text);

// Reads the six numbers one after another, each from what follows the previous ":", whatever their
// widths; once no ":" is left every later number repeats the last one read.
TimeTextFields ReadTimeTextByColons(std::string_view text);

std::string WriteTimeText(const TimeTextFields& fields);
