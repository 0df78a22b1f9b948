/* The program's identity, in one place. The resource script builds the
   version data from it; the program reads that data back at run time, so no
   other file repeats these values. Plain C preprocessor: the resource
   compiler reads it too, and since its preprocessor knows no #pragma but
   code_page, the header is guarded the old way. */
#ifndef KESTRUNE_IDENTITY_H
#define KESTRUNE_IDENTITY_H

#define KESTRUNE_VERSION_MAJOR 1
#define KESTRUNE_VERSION_MINOR 31
#define KESTRUNE_VERSION_BUILD 0
#define KESTRUNE_VERSION_REVISION 17
#define KESTRUNE_VERSION_TEXT "1.31.0.17"

#define KESTRUNE_PRODUCT_NAME "Kestrune"
#define KESTRUNE_TITLE "Kestrune"
#define KESTRUNE_COMMENTS "File Kestrune Tool"
#define KESTRUNE_COMPANY_NAME "Copyright (C) 2026 The Kestrune Authors"
#define KESTRUNE_EXE_FILE_NAME "KESTRUNE.EXE"

/* The author's contact address, shown in the About box and copied from it.
   A documentation domain: mail to it goes nowhere. */
#define KESTRUNE_CONTACT_ADDRESS "kestrune@example.org"

#endif /* KESTRUNE_IDENTITY_H */
