#include "wizard/tovel_main.h"

#include "resources/resource_ids.h"
#include "resources/string_table.h"

CTovelMain* g_sheet = nullptr;

CTovelMain::CTovelMain(QWidget* parent) : CPropertySheet(LoadResString(IDS_APP_TITLE), parent, 0) {}

CTovelMain::~CTovelMain() = default;
