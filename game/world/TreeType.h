#pragma once
// The kinds of crashable tree; each has its own animated sample model.
enum class TreeType { Tree_BJ = 0, Tree_HYP = 1, Tree_YZ = 2 };
