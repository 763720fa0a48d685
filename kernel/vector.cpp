#include "vector.h"

template class Tvector<Thandle*>;
template class Tvector<unsigned long long>;
