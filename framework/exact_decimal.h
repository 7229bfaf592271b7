#pragma once
// Doubles to decimal text and back, exactly: every conversion works on the
// exact decimal value of the binary number (big whole numbers, no floating-
// point shortcut that could round twice), so the texts are the same on every
// platform and standard library, and no C locale is ever consulted.
//
// The functions answer as the floating-point overloads of std::to_chars and
// std::from_chars do, character for character: the core uses these instead,
// because not every standard library it is built with has those overloads.
#include <charconv>

namespace vm {

// The shortest text that reads back as x: fixed or scientific notation,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, x).
std::to_chars_result toChars(char* first, char* last, double x);

// x in scientific notation with `precision` digits after the point,
// correctly rounded (ties to even), as std::to_chars(first, last, x,
// std::chars_format::scientific, precision).
std::to_chars_result toScientific(char* first, char* last, double x, int precision);

// Reads a number as std::from_chars(first, last, value) does with
// std::chars_format::general: an optional '-', digits with an optional point
// and exponent, or inf, infinity, nan, nan(...); correctly rounded, ties to
// even. Out of range (overflow, or a number that is not zero rounding to
// zero): std::errc::result_out_of_range and `value` left as it was.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

}  // namespace vm
