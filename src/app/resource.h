/* Resource identifiers, shared by the resource script and the code. Guarded
   the old way: the resource compiler's preprocessor knows no #pragma once. */
#ifndef KESTRUNE_RESOURCE_H
#define KESTRUNE_RESOURCE_H

#define IDI_KESTRUNE 1

/* The About box's dialog template; its window class, which tells it from the
   system's message boxes (#32770); its controls. "了解" is IDOK. */
#define IDD_ABOUT 100
#define KESTRUNE_ABOUT_CLASS "KestruneAbout"
#define IDC_ABOUT_COMMAND1_0 300
#define IDC_ABOUT_LABEL1_0 310 /* Label1(i) is 310 + i */
#define IDC_ABOUT_LABEL1_1 311
#define IDC_ABOUT_LABEL1_2 312
#define IDC_ABOUT_LABEL1_3 313
#define IDC_ABOUT_PICTURE1 320

#endif /* KESTRUNE_RESOURCE_H */
