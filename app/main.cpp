#include "app/Talmo.h"

int main(int argc, char** argv)
{
    return Talmo(argc, argv);
}
