// The records an EC2 check owns and copies with every clone: the material
// block and the member record.
#pragma once

#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Material.h"
