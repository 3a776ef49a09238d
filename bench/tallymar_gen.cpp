// Writes a generated data folder: tallymar_gen <small|decade|stress> <folder>
#include <exception>
#include <filesystem>
#include <iostream>

#include "bench/DataGenerator.h"
#include "store/StoreState.h"

// Status 2 for a wrong argument count, 1 for any std::exception thrown while choosing the profile
// or writing the folder, 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tallymar_gen <small|decade|stress> <folder>\n";
        return 2;
    }
    try {
        const DataProfile profile = ProfileNamed(argv[1]);
        // Creates missing parent folders too; a folder that already exists is no error.
        std::filesystem::create_directories(argv[2]);
        WriteDataFolder(profile, argv[2]);
        // The counts are read from the two lists after WriteDataFolder returns.
        std::cout << profile.name << ": " << ActDescList.size() << " activities, " << InfoList.size()
                  << " day records in " << argv[2] << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tallymar_gen: " << error.what() << '\n';
        return 1;
    }
}
