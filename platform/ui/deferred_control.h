#pragma once

#include <functional>
#include <memory>
#include <utility>

// A control object made at its first use rather than with the page that
// holds it: every page is made as the program starts, and a rich-edit box
// costs milliseconds (a text layout, a font) that would all come before the
// first window is shown.
template <class Control> class CDeferredControl {
public:
  CDeferredControl() : m_make([] { return std::make_unique<Control>(); }) {}
  explicit CDeferredControl(std::function<std::unique_ptr<Control>()> make) : m_make(std::move(make)) {}
  CDeferredControl(const CDeferredControl&) = delete;
  CDeferredControl& operator=(const CDeferredControl&) = delete;

  Control* Get() { return Made(); }
  const Control* Get() const { return Made(); }
  Control& operator*() { return *Made(); }
  const Control& operator*() const { return *Made(); }
  Control* operator->() { return Made(); }
  const Control* operator->() const { return Made(); }

private:
  Control* Made() const {
    if (!m_control)
      m_control = m_make();
    return m_control.get();
  }

  std::function<std::unique_ptr<Control>()> m_make;
  mutable std::unique_ptr<Control> m_control;
};
