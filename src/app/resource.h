/* Resource identifiers, shared by the resource script and the code. Guarded
   the old way: the resource compiler's preprocessor knows no #pragma once. */
#ifndef KESTRUNE_RESOURCE_H
#define KESTRUNE_RESOURCE_H

#define IDI_KESTRUNE 1

#endif /* KESTRUNE_RESOURCE_H */
