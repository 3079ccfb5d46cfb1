/*
 * Turns recipe files into WAV files, one per recipe, in the folder named first on the command
 * line. Each recipe is rendered, encoded and written before the next one is rendered. The first
 * exception ends the run with exit code 2, and sounds written before it stay in the folder.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "sounds/Render.h"
#include "sounds/Wav.h"

namespace Sounds {
namespace {

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw RecipeError(file + ": cannot be read");
    return (std::ostringstream() << in.rdbuf()).str();
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a late failure, such as a full disk, into the check; the destructor
    // would swallow it.
    if (!(out << bytes << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

void RenderAll(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::filesystem::create_directories(folder);
    std::set<std::string> names;
    for (const std::string& file : files) {
        for (const Recipe& recipe : ParseRecipes(file, ReadText(file))) {
            // The set spans all input files, because equal names would overwrite each other in the
            // shared folder.
            if (!names.insert(recipe.name).second)
                throw RecipeError(file + ": " + recipe.name + " exists already");
            const Signal signal = Render(recipe);
            if (signal.empty()) throw RecipeError(file + ": " + recipe.name + " is silent");
            Write(folder / (recipe.name + ".wav"), EncodeWav(signal));
        }
    }
}

}  // namespace
}  // namespace Sounds

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: moodshot-sounds OUTPUT_FOLDER RECIPE.json...\n";
        return 2;
    }
    try {
        Sounds::RenderAll(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
