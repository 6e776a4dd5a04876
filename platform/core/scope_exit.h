#pragma once

#include <utility>

// Runs a function when the scope ends, on every path out of it: releases a
// handle or closes the clipboard when a step between throws or returns.
template <class Function> class ScopeExit {
public:
  explicit ScopeExit(Function function) : m_function(std::move(function)) {}
  ~ScopeExit() { m_function(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  Function m_function;
};
