#pragma once

// Result codes of every evaluator stage; 2 is not used.
inline constexpr int EVAL_OK = 0;
inline constexpr int EVAL_ERR_SYNTAX = 1;
inline constexpr int EVAL_ERR_TOKEN = 3;
inline constexpr int EVAL_ERR_FAILED = 4;
