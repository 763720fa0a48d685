// The process's working directory, without a fixed length limit.
#pragma once

class Ttext;

// "" when it cannot be read.
Ttext current_directory();
