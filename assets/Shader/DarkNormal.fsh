// A hero who fights for the other side: darker, with a violet cast.
#pragma plain 168 148 194
