#include "high/High.h"
#include "high/Unlisted.h"
#include <vector>
