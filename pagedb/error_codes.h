#pragma once
// The run-time error codes that pagedb raises with RunError.

namespace pagedb {

// Term reader: each stops the parse of the current term (and a load at the current line).
inline constexpr int kErrDigitExpected = 1401;      // bad number, bad byte of a binary
inline constexpr int kErrRealExpected = 1402;
inline constexpr int kErrStringQuote = 1403;        // a string does not begin with a double quote
inline constexpr int kErrBadChar = 1404;
inline constexpr int kErrBracket = 1405;            // "[" or "]" missing in a list or binary;
                                                    // also terms nested deeper than the reader allows
inline constexpr int kErrListSeparator = 1406;      // neither "," nor "]" after a list element
inline constexpr int kErrUndeclaredFunctor = 1407;  // also an empty or blank line
inline constexpr int kErrOpenParen = 1408;          // "(" missing after a functor with arguments
inline constexpr int kErrArgSeparator = 1409;       // neither "," nor ")" after an argument
inline constexpr int kErrDollar = 1410;             // "$" missing before a binary
inline constexpr int kErrTilde = 1411;              // "~" missing before a handle
inline constexpr int kErrOutOfRange = 1031;         // an integer outside the range of its type

// Files: the Windows system error codes that the program's traps were written against, the
// same codes the platform layer raises for its own file calls.
inline constexpr int kErrFileNotFound = 2;
inline constexpr int kErrPathNotFound = 3;
inline constexpr int kErrAccessDenied = 5;
inline constexpr int kErrWriteFault = 29;
inline constexpr int kErrReadFault = 30;
inline constexpr int kErrDiskFull = 112;
inline constexpr int kErrFileTooLarge = 223;     // a file over the size its reader accepts

}  // namespace pagedb
