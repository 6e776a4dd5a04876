/*
 * Gives the templates external linkage: a const object at namespace scope is otherwise local to
 * its own file, so a template whose name is missing from these lists cannot be reached from
 * another file.
 */
#pragma once

#include "resources/dialog_template.h"

// Shared by the rows of the templates.
inline constexpr unsigned kTab = kStyleTabStop;

// The templates, defined in the dialog_templates_*.cpp files and listed by
// dialog_template.cpp.
extern const DialogTemplate kWelcomeTemplate, kNameProjectTemplate, kProjectTypeTemplate, kFinishTemplate,
    kPageBuilderTemplate, kTextPageTemplate, kStyleTemplate, kHeaderPageTemplate, kTitlePageTemplate,
    kPicturePageTemplate, kBeforeStartTemplate;
// A name listed here without a definition still compiles; the link fails only once something uses
// it.
extern const DialogTemplate kAdviceBuilderTemplate, kAdviceTypeTemplate, kAdviceStyleTemplate,
    kAdviceTitleTemplate, kAdviceHeaderTemplate, kAdvicePictureTemplate, kAdviceCaptionTemplate,
    kAdviceFinishTemplate, kAdviceTextTemplate;
extern const DialogTemplate kCaptionTemplate, kFootnoteTemplate, kPage1EmptyTemplate, kPage1PartialTemplate,
    kPage1CompleteTemplate, kPage2CompleteTemplate, kPage2PartialTemplate, kPage2EmptyTemplate,
    kPage3PartialTemplate, kPage3EmptyTemplate, kExitConfirmTemplate, kProjectDriveTemplate;
