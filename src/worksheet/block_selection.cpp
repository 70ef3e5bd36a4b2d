#include "worksheet/block_selection.h"

BlockSelection& blockSelection()
{
    static BlockSelection selection;
    return selection;
}
