/*
 * Routes control creation through one replaceable process-wide factory.
 */
#include "platform/core/rich_edit_base.h"

#include <utility>

namespace {
RichEditFactory& Factory() {
  // Constructed on first use, so a factory can be installed even during static initialisation.
  static RichEditFactory factory;
  return factory;
}
} // namespace

RichEditFactory SetRichEditFactory(RichEditFactory factory) {
  return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<CRichEditBase> CreateRichEdit(std::uint32_t style, const RECT* rect, CWnd* parent,
                                              unsigned id) {
  return Factory() ? Factory()(style, rect, parent, id) : nullptr;
}
