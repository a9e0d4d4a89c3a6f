#pragma once

// Where users report faults that the program tells them about.
inline constexpr char kSupportContact[] = "support@numivox.example";
