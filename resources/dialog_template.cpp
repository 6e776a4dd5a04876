/*
 * Gathers the addresses of the dialog templates in one table, which the lookup by id searches and
 * the listing hands out whole. A new template is found only once its address is added here.
 */
#include "resources/dialog_template.h"

#include "resources/dialog_templates_internal.h"

#include <algorithm>

namespace {
const DialogTemplate* const kTemplates[] = {
    &kWelcomeTemplate,       &kNameProjectTemplate,   &kProjectTypeTemplate,   &kFinishTemplate,
    &kPageBuilderTemplate,   &kTextPageTemplate,      &kStyleTemplate,         &kHeaderPageTemplate,
    &kTitlePageTemplate,     &kPicturePageTemplate,   &kAdviceBuilderTemplate, &kAdviceTypeTemplate,
    &kAdviceStyleTemplate,   &kAdviceTitleTemplate,   &kAdviceHeaderTemplate,  &kAdvicePictureTemplate,
    &kAdviceCaptionTemplate, &kAdviceFinishTemplate,  &kAdviceTextTemplate,    &kCaptionTemplate,
    &kFootnoteTemplate,      &kBeforeStartTemplate,   &kPage1EmptyTemplate,    &kPage1PartialTemplate,
    &kPage1CompleteTemplate, &kPage2CompleteTemplate, &kPage2PartialTemplate,  &kPage2EmptyTemplate,
    &kPage3PartialTemplate,  &kPage3EmptyTemplate,    &kExitConfirmTemplate,   &kProjectDriveTemplate,
};
} // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  // The search is linear and reads id through each pointer, so the first entry wins if two share
  // an id.
  auto it = std::ranges::find(kTemplates, id, &DialogTemplate::id);
  return it == std::end(kTemplates) ? nullptr : *it;
}

std::span<const DialogTemplate* const> AllDialogTemplates() {
  // The span views the static table, so it stays valid for the whole run.
  return kTemplates;
}
