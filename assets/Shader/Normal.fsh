// The picture as it is.
#pragma plain
