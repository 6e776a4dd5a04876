#pragma once

// Position of a page in the wizard sheet, fixed by the order in which the
// start-up adds the pages. It does not follow the pupil's road.
enum WizardPageIndex : int {
  PAGE_WELCOME = 0,
  PAGE_NAME_PROJECT = 1,
  PAGE_PROJECT_TYPE = 2,
  PAGE_FINISH = 3,
  PAGE_BUILDER = 4,
  PAGE_TEXT = 5,
  PAGE_STYLE = 6,
  PAGE_HEADER = 7,
  PAGE_TITLE = 8,
  PAGE_PICTURE = 9,
  PAGE_BEFORE_START = 10,
  kWizardPageCount = 11,
};
