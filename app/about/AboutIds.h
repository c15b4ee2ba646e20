// Resource and control ids of the About box. The resource script uses the
// same names.
#pragma once

#define IDD_ABOUTBOX 100
#define IDC_FIRST_NOTICE 1000
#define IDC_SECOND_NOTICE 999
#define IDC_WEBSITE_LINK 1062
#define IDC_SUPPORT_LINK 1063
