#pragma once

#include "wizard/wizard_page_index.h"

class CPropertyPage;

// Makes the page of the sheet at index; the caller owns it. An index
// outside the sheet gives null.
CPropertyPage* CreateWizardPage(int index);
